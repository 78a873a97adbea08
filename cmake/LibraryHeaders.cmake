# Each library's headers are reached only through the library itself: a target sees the
# headers of the libraries it links and no others, so an include across the layering fails to
# build. The include style stays "chart/wheel.h" and "platform/core/bitmap.h": the library
# gets an include root of its own in the build tree that holds one symbolic link, named like
# its folder, to its folder in the sources.
#
# farbkreis_library_headers(<target> <folder> [FILES <header>...]): <folder> is relative to the
# project root. With FILES the root holds links to those headers of the folder only, for a
# library that shares its folder with others. Either way the root is returned in
# <target>_INCLUDE_ROOT, for headers generated into it.
function(farbkreis_library_headers target folder)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(ARG_FILES)
    # A link to the whole folder, left from an earlier configure, must not take the files.
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(MAKE_DIRECTORY ${link})
    foreach(header IN LISTS ARG_FILES)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${link}/${header} SYMBOLIC)
    endforeach()
  else()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  set(${target}_INCLUDE_ROOT ${root} PARENT_SCOPE)
endfunction()

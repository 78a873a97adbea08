# Each library's headers are reached only through the library itself: a target sees the
# headers of the libraries it links and no others, so an include across the layering fails to
# build. The include style stays "chart/wheel.h" and "platform/core/bitmap.h": the library
# gets an include root of its own in the build tree that holds one symbolic link, named like
# its folder, to its folder in the sources.
#
# farbkreis_library_headers(<target> <folder>): <folder> is relative to the project root.
function(farbkreis_library_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

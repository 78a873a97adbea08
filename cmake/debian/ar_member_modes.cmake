# Run by cpack on each package it has written. CPack writes the package's three parts to disk
# before it joins them into the .deb, so their modes in the archive's member headers follow
# the builder's umask; Debian's own tool writes 0644 for each. Rewrite the headers' mode
# fields to 100644 in place: the rest of the package stays byte for byte as it is.
set(mode_field "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" size)
  file(READ "${package}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${package}: not an ar archive")
  endif()
  # Each member: a 60-byte header of text fields (name 16, time 12, owner 6, group 6,
  # mode 8, size 10, end mark 2), then its data, padded to an even length.
  set(header_at 8)
  while(header_at LESS size)
    file(READ "${package}" header OFFSET ${header_at} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${header_at}")
    endif()
    if(NOT mode STREQUAL mode_field)
      math(EXPR mode_at "${header_at} + 40")
      file(WRITE "${package}.mode" "${mode_field}")
      execute_process(
        COMMAND dd "of=${package}" bs=1 seek=${mode_at} count=8 conv=notrunc status=none
        INPUT_FILE "${package}.mode"
        COMMAND_ERROR_IS_FATAL ANY)
      file(REMOVE "${package}.mode")
    endif()
    math(EXPR header_at "${header_at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()

# The window's captions and keys as the manual page names them, read from app/captions.h when
# CMake configures the build. CMake reads them itself, not a program of the build: a cross build
# makes the page without running anything it compiled.
#
# farbkreis_manual_captions(<header> <name>...): for each caption <name> of <header> (kExitButton,
# say), written on one line as `constexpr QStringView <name> = u"...";`, sets in the caller's
# scope
#   MAN_<name>      the caption as shown (its '&' taken out), in roff: "-" written "\-"
#   MAN_<name>_ARG  the same as one argument of a roff macro: in quotes where it has a blank
#   MAN_<name>_KEY  the letter after its '&', upper case: the control's key (only with a '&')
# A caption that is missing or not written so stops the configuration, rather than leave a gap
# in the page.
function(farbkreis_manual_captions header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines ENCODING UTF-8 REGEX "^constexpr QStringView k[A-Za-z0-9]+ = u\"")
  foreach(name IN LISTS ARGN)
    set(caption "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^constexpr QStringView ${name} = u\"([^\"\\\\]*)\";$")
        set(caption "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(caption STREQUAL "")
      message(FATAL_ERROR "${header} has no caption ${name} on one line, as the manual page "
                          "reads it: constexpr QStringView ${name} = u\"...\";")
    endif()
    string(FIND "${caption}" "&" accelerator)
    if(accelerator GREATER_EQUAL 0)
      math(EXPR accelerator "${accelerator} + 1")
      string(SUBSTRING "${caption}" ${accelerator} 1 key)
      string(TOUPPER "${key}" key)
      set(MAN_${name}_KEY "${key}" PARENT_SCOPE)
    endif()
    string(REPLACE "&" "" shown "${caption}")
    string(REPLACE "-" "\\-" shown "${shown}")
    set(MAN_${name} "${shown}" PARENT_SCOPE)
    if(shown MATCHES " ")
      set(MAN_${name}_ARG "\"${shown}\"" PARENT_SCOPE)
    else()
      set(MAN_${name}_ARG "${shown}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

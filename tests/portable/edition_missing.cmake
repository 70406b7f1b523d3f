# Whether a build that defines no edition stops at once with the edition switch's message: compiles
# a file of the edition-built code with none of PELMORA_EDITION_JAPANESE and PELMORA_EDITION_ENGLISH
# defined, and requires it to fail with that message as its one error, not with a later one of a
# name that the missing edition left undeclared.
# Variables:
#   COMPILER  the tree's C++ compiler (KIND cxx) or its resource compiler (KIND rc)
#   FLAGS     for cxx, the flags the tree compiles with, its target's among them, as one
#             command-line text
#   KIND      cxx: a file that only includes the header SOURCE; rc: the resource script SOURCE
#   INCLUDES  the include folders of the library that builds the file, separated by ","
#   SOURCE    for cxx, the header as the sources name it ("editions/build_edition.h"); for rc, the
#             resource script's path
#   WORK      a folder for the files
set(message "no edition: define PELMORA_EDITION_JAPANESE or PELMORA_EDITION_ENGLISH")

string(REPLACE "," ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(KIND STREQUAL "cxx")
  file(WRITE ${WORK}/includes_header.cpp "#include \"${SOURCE}\"\n")
  separate_arguments(flags UNIX_COMMAND "${FLAGS}")
  set(command ${COMPILER} ${flags} -std=c++17 -fsyntax-only ${includes} ${WORK}/includes_header.cpp)
elseif(KIND STREQUAL "rc")
  set(command ${COMPILER} -O coff ${includes} ${SOURCE} ${WORK}/script.res)
else()
  message(FATAL_ERROR "KIND is cxx or rc, not '${KIND}'")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)

if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled without an edition:\n${output}")
endif()
# Every error the compiler reports, each on a line of the GNU form FILE:LINE[:COLUMN]: error: ...,
# which GCC, clang and windres's preprocessor write; quotes of the source line, notes and
# summaries do not have it. The one error must be the switch's: its message's own text.
string(REGEX MATCHALL "[^\n]*:[0-9]+(:[0-9]+)?: (fatal )?error: [^\n]*" errors "${output}")
list(LENGTH errors error_count)
string(FIND "${errors}" "${message}" at)
if(NOT error_count EQUAL 1 OR at LESS 0)
  message(FATAL_ERROR "${SOURCE} without an edition: not the one error \"${message}\":\n${output}")
endif()

# Whether a library's own sources reach one of the project's headers: compiles, for the tree's own
# target and with its flags, a file that only includes the header, with the library's include
# folders, and requires it to compile when the library links the header's library; and when it
# does not, a file that stops only if the compiler finds the header (__has_include, which every
# C++17 compiler has), so that the verdict is the compiler's exit status, not its wording.
# Variables:
#   COMPILER  the tree's C++ compiler
#   FLAGS     the flags the tree compiles with, its target's among them, as one command-line text
#   LIBRARY   the library, for the messages
#   INCLUDES  its include folders, separated by ","
#   HEADER    the header, as the sources name it ("duredu/duredu.h")
#   REACHES   ON when the library must reach it, OFF when it must not
#   WORK      a folder for the file
string(REPLACE "," ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(reached "${LIBRARY} reaches ${HEADER}")
if(REACHES)
  file(WRITE ${WORK}/includes_header.cpp "#include \"${HEADER}\"\n")
else()
  file(WRITE ${WORK}/includes_header.cpp
       "#if __has_include(\"${HEADER}\")\n#error \"${reached}\"\n#endif\n")
endif()
execute_process(COMMAND ${COMPILER} ${flags} -std=c++17 -fsyntax-only ${includes}
                        ${WORK}/includes_header.cpp
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(REACHES)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${LIBRARY} does not reach ${HEADER}:\n${output}")
  endif()
elseif(NOT status EQUAL 0)
  string(FIND "${output}" "${reached}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "${reached}, though it does not link its library")
  endif()
  message(FATAL_ERROR "${LIBRARY}: the check of ${HEADER} failed to compile:\n${output}")
endif()

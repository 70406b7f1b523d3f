# Whether a library's own sources reach one of the project's headers: compiles a file that only
# includes the header, with the library's include folders, and requires it to compile when the
# library links the header's library, and else to fail for that header and nothing else.
# Variables:
#   COMPILER  the tree's C++ compiler
#   LIBRARY   the library, for the messages
#   INCLUDES  its include folders, separated by ","
#   HEADER    the header, as the sources name it ("duredu/duredu.h")
#   REACHES   ON when the library must reach it, OFF when it must not
#   WORK      a folder for the file
string(REPLACE "," ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/includes_header.cpp "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++17 -fsyntax-only ${includes}
                        ${WORK}/includes_header.cpp
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(REACHES)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${LIBRARY} does not reach ${HEADER}:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} reaches ${HEADER}, though it does not link its library")
elseif(NOT output MATCHES "fatal error: ${HEADER}: No such file or directory")
  message(FATAL_ERROR "${LIBRARY}: ${HEADER} failed to compile for another reason:\n${output}")
endif()

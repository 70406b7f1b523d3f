# The decimal text rules on a Windows target against the native build, string for string: runs
# the native tree's decimal_corpus_bits and this tree's (under Wine) on the fuzz targets' seeds
# and requires the same lines. Variables:
#   NATIVE        the native decimal_corpus_bits
#   WINE_RUN      this tree's wine-run
#   TARGET        this tree's decimal_corpus_bits.exe
#   FOLDERS       the seed folders, separated by ","
#   WORK          a folder for the two outputs
string(REPLACE "," ";" folders "${FOLDERS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${NATIVE} ${folders} OUTPUT_FILE ${WORK}/native.txt RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the native run ended with ${status}")
endif()
execute_process(COMMAND ${WINE_RUN} ${TARGET} ${folders} OUTPUT_FILE ${WORK}/target.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Windows run ended with ${status}")
endif()
file(STRINGS ${WORK}/native.txt native)
file(STRINGS ${WORK}/target.txt target)
list(LENGTH native count)
if(count LESS 300)
  message(FATAL_ERROR "the native run converted only ${count} strings")
endif()
if(NOT native STREQUAL target)
  foreach(line IN LISTS native)
    if(NOT line IN_LIST target)
      message(SEND_ERROR "native: ${line}")
    endif()
  endforeach()
  foreach(line IN LISTS target)
    if(NOT line IN_LIST native)
      message(SEND_ERROR "target: ${line}")
    endif()
  endforeach()
  message(FATAL_ERROR "the Windows build converts strings otherwise than the native one")
endif()
message(STATUS "${count} strings, the same bits on both")

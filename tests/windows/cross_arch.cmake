# Runs vertex_bits of the 32-bit tree on its DLL, then vertex_bits of the 64-bit tree on its own,
# which compares the two files case by case. Both run in the 64-bit tree's win64 prefix, which runs
# 32-bit programs as 64-bit Windows does. Variables:
#   WINE_RUN, WINE_RUN32  the 64-bit tree's wine-run, and its wine-run32 for the 32-bit program
#   BITS32, BIN32         the 32-bit tree's vertex_bits.exe and the folder of its DLLs
#   BITS64, BIN64         the same of the 64-bit tree
#   DLL, WORK             the plug-in DLL's file name, and a folder for the two files
#   PIECE                 K/N: the piece of the parameter sets both runs take (vertex_bits --piece)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${WINE_RUN32} ${BITS32} ${DLL} ${WORK}/win32.txt --piece ${PIECE}
                WORKING_DIRECTORY ${BIN32}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the 32-bit run ended with ${status}")
endif()
execute_process(COMMAND ${WINE_RUN} ${BITS64} ${DLL} ${WORK}/x64.txt --piece ${PIECE}
                        --against ${WORK}/win32.txt
                WORKING_DIRECTORY ${BIN64} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the 64-bit run ended with ${status}: see the cases above")
endif()

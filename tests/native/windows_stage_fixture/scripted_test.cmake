# A scripted test in miniature: runs PROGRAM through WINE_RUN and fails when it fails.
execute_process(COMMAND ${WINE_RUN} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "ran ${PROGRAM}\n")
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, saying '${output}'")
endif()

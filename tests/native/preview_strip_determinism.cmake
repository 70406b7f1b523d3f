# Draws the preview strip twice more and requires the same bytes each time, and the same bytes as
# the strip that the build packed: the generator depends on nothing but its source and its font.
# cmake -DGENERATOR=... -DFONT=... -DBUILT=preview-strip.bmp -DWORK=dir -P preview_strip_determinism.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${GENERATOR} ${FONT} ${WORK}/run${run}.bmp ${WORK}/run${run}.png
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of the generator failed: ${result}")
  endif()
endforeach()
foreach(pair "run1.bmp;run2.bmp" "run1.png;run2.png")
  list(GET pair 0 first)
  list(GET pair 1 second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${first} ${WORK}/${second}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "two runs of the generator gave different files: ${first}, ${second}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1.bmp ${BUILT}
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "a new run differs from the build's strip ${BUILT}")
endif()
message(STATUS "the preview strip came out byte for byte the same in three runs")

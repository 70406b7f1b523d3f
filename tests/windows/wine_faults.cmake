# A program under Wine ended from outside: by a signal to its Windows process, and by the loss of
# its lane's Wine server. Each must fail at once with a line naming the cause, never pass or be
# taken for a time-out (wine_faults_test.sh).
foreach(case IN ITEMS killed_program lost_lane_server)
  add_test(NAME wine_faults_${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_faults_test.sh
                   ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_CURRENT_BINARY_DIR}/wine-faults-${case}
                   ${case})
endforeach()

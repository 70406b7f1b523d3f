# The Windows trees' launchers under Wine (rig/wine/wine-run.in), the lanes their tests run in, and
# how a test that starts a 32-bit program is reported where the machine cannot run one: skipped,
# never passed. rig/wine/README.md tells the whole.
set(PELMORA_WINE_RUN_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/wine-run.in)
# The scripts the launchers and the lanes' tests run: the display, the lanes and their session.
set(PELMORA_WINE_DIR ${CMAKE_CURRENT_LIST_DIR})
# The start of the skip line, which a launcher of 32-bit programs prints, starting nothing, where
# they cannot run; rig/wine/runs-32bit.sh writes it, and says what it starts with.
execute_process(COMMAND bash ${PELMORA_WINE_DIR}/runs-32bit.sh --skip-line-start
                OUTPUT_VARIABLE PELMORA_SKIPPED_32BIT_LINE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE skip_line_status)
if(NOT skip_line_status EQUAL 0 OR PELMORA_SKIPPED_32BIT_LINE STREQUAL "")
  message(FATAL_ERROR "rig/wine/runs-32bit.sh --skip-line-start gave no text (${skip_line_status})")
endif()

# Writes the launcher `file`, which runs programs in the Wine prefix `prefix` of `winearch`
# (win32 or win64) with the loader `loader`; with `starts_32bit` true it is a launcher of 32-bit
# programs, which reads `answer` (rig/wine/runs-32bit.sh or a stand-in) first. With LANES `dir` it
# runs in the lane its test was handed, whose display and prefix the Windows stage keeps in
# `dir`/ID; with LANE_DISPLAY_ONLY too it takes only the lane's display and keeps `prefix`.
function(pelmora_write_wine_run file prefix winearch loader starts_32bit answer)
  cmake_parse_arguments(PARSE_ARGV 6 arg "LANE_DISPLAY_ONLY" "LANES" "")
  set(PELMORA_WINEPREFIX ${prefix})
  set(PELMORA_WINEARCH ${winearch})
  set(PELMORA_WINELOADER ${loader})
  if(starts_32bit)
    set(PELMORA_STARTS_32BIT 1)
  else()
    set(PELMORA_STARTS_32BIT 0)
  endif()
  set(PELMORA_RUNS_32BIT ${answer})
  set(PELMORA_PROGRAM_TIMEOUT ${PELMORA_TEST_TIMEOUT})
  set(PELMORA_LANES "${arg_LANES}")
  if(arg_LANE_DISPLAY_ONLY)
    set(PELMORA_LANE_DISPLAY_ONLY 1)
  else()
    set(PELMORA_LANE_DISPLAY_ONLY 0)
  endif()
  configure_file(${PELMORA_WINE_RUN_TEMPLATE} ${file} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endfunction()

# Every test of the current folder is reported skipped when its output holds the launcher's line:
# only a test that starts a 32-bit program can print it, and only where none can run. (A test
# must start its 32-bit programs after everything else it checks, or stand apart from the rest.)
function(pelmora_skip_where_32bit_cannot_run)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES SKIP_REGULAR_EXPRESSION "${PELMORA_SKIPPED_32BIT_LINE}")
  endif()
endfunction()

# Every test of the current folder that asks for no lanes of its own runs in one lane: CTest hands
# it a lane that no other test holds meanwhile, from the lanes the Windows stage lists in its
# resource spec file, so that as many tests run at once as there are lanes (and -j allows), and
# no test's window meets another's. Run by hand, without that file, CTest hands out no lanes:
# then the test wine_lanes_start, which every test requires, starts them first, each program
# takes a free one itself, and wine_lanes_stop stops them last (rig/wine/wine-session.sh). The first
# folder of a tree that runs its tests in lanes adds those two tests.
function(pelmora_run_in_lanes)
  get_property(fixture_added GLOBAL PROPERTY PELMORA_LANES_FIXTURE_ADDED)
  if(NOT fixture_added)
    add_test(NAME wine_lanes_start
             COMMAND bash ${PELMORA_WINE_DIR}/wine-session.sh start-by-hand ${PROJECT_BINARY_DIR})
    add_test(NAME wine_lanes_stop
             COMMAND bash ${PELMORA_WINE_DIR}/wine-session.sh stop-by-hand ${PROJECT_BINARY_DIR})
    set_tests_properties(wine_lanes_start PROPERTIES FIXTURES_SETUP wine_lanes)
    set_tests_properties(wine_lanes_stop PROPERTIES FIXTURES_CLEANUP wine_lanes)
    set_property(GLOBAL PROPERTY PELMORA_LANES_FIXTURE_ADDED ON)
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(test MATCHES "^wine_lanes_")
      continue()
    endif()
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine_lanes)
    get_test_property(${test} RESOURCE_GROUPS groups)
    if(NOT groups)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "lanes:1")
    endif()
  endforeach()
endfunction()

# The Windows trees' launchers under Wine (cmake/wine-run.in), and how a test that starts a 32-bit
# program is reported where the machine cannot run one: skipped, never passed.
set(PELMORA_WINE_RUN_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/wine-run.in)
# The line a launcher of 32-bit programs prints, and starts nothing, where they cannot run.
set(PELMORA_SKIPPED_32BIT_LINE "wine-run: skipped: ")

# Writes the launcher `file`, which runs programs in the Wine prefix `prefix` of `winearch`
# (win32 or win64) with the loader `loader`; with `starts_32bit` true it is a launcher of 32-bit
# programs, which asks `probe` (tools/probe-32bit.sh or a stand-in) first.
function(pelmora_write_wine_run file prefix winearch loader starts_32bit probe)
  set(PELMORA_WINEPREFIX ${prefix})
  set(PELMORA_WINEARCH ${winearch})
  set(PELMORA_WINELOADER ${loader})
  if(starts_32bit)
    set(PELMORA_STARTS_32BIT 1)
  else()
    set(PELMORA_STARTS_32BIT 0)
  endif()
  set(PELMORA_PROBE_32BIT ${probe})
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

# One run of the main job (tools/main.sh) with given options, without its build: the script runs
# from a folder of its own whose rig/scripts/install-packages.sh and rig/scripts/release.sh only note
# that they were called, and whose build/ holds the native tree and this 64-bit tree as they are.
# The run must end with the given exit status and print the given line; a refused option must be
# followed by the usage and build nothing, and a run that builds must install the packages first. Of
# the build's output only its step lines may show, all of it when it fails.
# Variables:
#   SOURCE                  the source tree (tools/main.sh and its table of options
#                           tools/main-options.txt, rig/wine/virtual-display.sh,
#                           rig/wine/display.sh and rig/wine/wine-facts.sh, and the facts it
#                           reads, the curve families, the fields' first texts, the dialog's
#                           labels and the editions' locales: src/editions/facts.txt and its reader
#                           rig/scripts/facts.sh)
#   NATIVE_TREE, WIN64_TREE the native and the 64-bit build tree
#   ARGS                    the options, as shell words ('' for an empty text)
#   STATUS                  the exit status the run must end with
#   LINE                    a line the run must print, on its output or its errors; {WORK}
#                           stands for WORK
#   BUILD_FAILS             when true, the build step fails
#   PROBE                   yes or no: the answer of the folder's rig/wine/probe-32bit.sh, whether the
#                           machine runs 32-bit programs, as its rig/wine/runs-32bit.sh reads it;
#                           empty: the source tree's probe asks it
#   BUILDS_NOTHING          when true, the run must build nothing and say nothing on its errors
#   LOCALE                  the locale the run is started in (LANG and LC_ALL), or empty: the
#                           test's own
#   OUT                     how out/ is before the run, or empty: absent.
#                           file: out/ is a file; the run must build nothing and leave it as it was.
#                           folder_log: out/ holds the last run's OBJ file, and a folder where
#                           build.log goes; the run must leave both as they were, and nothing of
#                           its own in out/
#   WORK                    a folder for the run
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tools ${WORK}/rig/wine ${WORK}/rig/scripts ${WORK}/src/editions ${WORK}/build)
file(COPY ${SOURCE}/tools/main.sh ${SOURCE}/tools/main-options.txt DESTINATION ${WORK}/tools)
file(COPY ${SOURCE}/rig/wine/virtual-display.sh ${SOURCE}/rig/wine/display.sh ${SOURCE}/rig/wine/runs-32bit.sh
          ${SOURCE}/rig/wine/probe-32bit.sh ${SOURCE}/rig/wine/wine-facts.sh DESTINATION ${WORK}/rig/wine)
file(COPY ${SOURCE}/src/editions/facts.txt DESTINATION ${WORK}/src/editions)
file(COPY ${SOURCE}/rig/scripts/facts.sh DESTINATION ${WORK}/rig/scripts)
if(PROBE STREQUAL "yes")
  file(WRITE ${WORK}/rig/wine/probe-32bit.sh "echo '32-bit programs: yes: as this test says'\n")
elseif(PROBE STREQUAL "no")
  file(WRITE ${WORK}/rig/wine/probe-32bit.sh
       "echo '32-bit programs: no: no 32-bit programs, as this test says'\nexit 3\n")
endif()
string(REPLACE "{WORK}" "${WORK}" LINE "${LINE}")
set(build_status 0)
if(BUILD_FAILS)
  set(build_status 3)
endif()
file(WRITE ${WORK}/rig/scripts/install-packages.sh "touch '${WORK}/packages-ran'\n")
file(WRITE ${WORK}/rig/scripts/release.sh
     "[ -e '${WORK}/packages-ran' ] && touch '${WORK}/release-ran'\n"
     "echo 'step: the one step'\necho 'a build line'\n"
     "echo 'a build message' >&2\nexit ${build_status}\n")
file(CREATE_LINK ${NATIVE_TREE} ${WORK}/build/native SYMBOLIC)
file(CREATE_LINK ${WIN64_TREE} ${WORK}/build/win64 SYMBOLIC)

set(last_obj "the last run's OBJ file\n")
if(OUT STREQUAL "file")
  file(WRITE ${WORK}/out "not a folder\n")
elseif(OUT STREQUAL "folder_log")
  file(MAKE_DIRECTORY ${WORK}/out/build.log)
  file(WRITE ${WORK}/out/spiral-english.obj "${last_obj}")
elseif(NOT "${OUT}" STREQUAL "")
  message(FATAL_ERROR "OUT is '${OUT}', not file or folder_log")
endif()
set(locale)
if(LOCALE)
  set(locale LANG=${LOCALE} LC_ALL=${LOCALE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${locale} bash -c "bash tools/main.sh ${ARGS}"
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(said "--- output:\n${output}--- errors:\n${errors}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "main.sh ${ARGS} ended with ${status}, not ${STATUS}\n${said}")
endif()
string(FIND "${output}${errors}" "${LINE}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "main.sh ${ARGS} did not say '${LINE}'\n${said}")
endif()
# Whether out/ holds anything of the run's own beside what it held before.
function(out_holds_the_runs result)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${WORK}/out ${WORK}/out/* ${WORK}/out/.*)
  list(REMOVE_ITEM entries build.log spiral-english.obj)
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()
if(OUT STREQUAL "file")
  file(READ ${WORK}/out kept)
  if(EXISTS ${WORK}/packages-ran OR EXISTS ${WORK}/release-ran OR NOT kept STREQUAL "not a folder\n")
    message(FATAL_ERROR "main.sh ${ARGS} built, or changed the file out\n${said}")
  endif()
elseif(OUT STREQUAL "folder_log")
  file(READ ${WORK}/out/spiral-english.obj kept)
  out_holds_the_runs(left)
  if(NOT IS_DIRECTORY ${WORK}/out/build.log OR NOT kept STREQUAL last_obj OR left)
    message(FATAL_ERROR "main.sh ${ARGS} did not leave the last run's out/ as it was "
                        "(beside it: '${left}')\n${said}")
  endif()
elseif(STATUS EQUAL 2)
  # A refused option: its line first, then the usage, and nothing built or run; a machine that
  # cannot run the 32-bit host: one line alone.
  if(PROBE STREQUAL "no")
    if(NOT errors MATCHES "^main\\.sh: [^\n]*\n$")
      message(FATAL_ERROR "main.sh ${ARGS}: not one line alone\n${said}")
    endif()
  elseif(NOT errors MATCHES "^main\\.sh: [^\n]*\nusage:\n  bash tools/main\\.sh \\[--arch")
    message(FATAL_ERROR "main.sh ${ARGS}: not one line, then the usage\n${said}")
  endif()
  if(EXISTS ${WORK}/packages-ran OR EXISTS ${WORK}/release-ran OR
     EXISTS ${WORK}/out OR NOT output STREQUAL "")
    message(FATAL_ERROR "main.sh ${ARGS} went on after refusing an option\n${said}")
  endif()
elseif(BUILDS_NOTHING)
  if(EXISTS ${WORK}/packages-ran OR EXISTS ${WORK}/release-ran OR
     EXISTS ${WORK}/out OR NOT errors STREQUAL "")
    message(FATAL_ERROR "main.sh ${ARGS} built or complained\n${said}")
  endif()
elseif(NOT EXISTS ${WORK}/release-ran)
  message(FATAL_ERROR "main.sh ${ARGS} ran the stand-in host without installing the packages and "
                      "building first\n${said}")
else()
  # The build: its step line, and the rest of its output only in its log, unless it failed.
  string(FIND "${output}" "\n  the one step\n" step_at)
  string(FIND "${output}${errors}" "a build line" line_at)
  string(FIND "${output}${errors}" "a build message" message_at)
  file(READ ${WORK}/out/build.log log)
  if(step_at LESS 0 OR NOT log MATCHES "a build line" OR NOT log MATCHES "a build message")
    message(FATAL_ERROR "main.sh ${ARGS}: no step line, or a log without the build's output\n${said}")
  endif()
  if(BUILD_FAILS AND (line_at LESS 0 OR message_at LESS 0))
    message(FATAL_ERROR "main.sh ${ARGS}: a failed build without its whole log\n${said}")
  elseif(NOT BUILD_FAILS AND (line_at GREATER_EQUAL 0 OR message_at GREATER_EQUAL 0))
    message(FATAL_ERROR "main.sh ${ARGS}: the build's output beyond its step lines\n${said}")
  endif()
endif()
if(NOT STATUS EQUAL 0 AND NOT errors MATCHES "(^|\n)main\\.sh: [^\n]+\n")
  message(FATAL_ERROR "main.sh ${ARGS} ended with ${status} without a line saying why\n${said}")
endif()

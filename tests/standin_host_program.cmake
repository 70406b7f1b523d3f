# Runs standin-host.exe on a plug-in DLL under Wine as a person would, then checks on the build
# machine what it wrote. Variables:
#   WINE_RUN, HOST, BIN   the build's wine-run, standin-host.exe and the folder of the DLLs
#   DLL, EDITION          the plug-in DLL's file name and its edition (english, japanese)
#   VALUES                the dialog's values as name=value pairs joined by commas (family=7,a=2),
#                         typed into the dialog before OK; empty for the defaults
#   ENDING                the last action (ok, cancel, ...)
#   STATUS                the exit status the run must end with
#   CHECKER, WORK         the native files checker, and a folder for the run's files
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "," ";" values "${VALUES}")
execute_process(
  COMMAND ${WINE_RUN} ${HOST} ${DLL} --obj ${WORK}/spiral.obj --png ${WORK}/dialog.png ${values}
          ${ENDING}
  WORKING_DIRECTORY ${BIN}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "standin-host ended with ${status}, not ${STATUS}")
endif()
# The plug-in runs in the floating-point state a Windows process starts with.
if(NOT report MATCHES "\nx87 control: +0x027F\r?\n")
  message(FATAL_ERROR "the stand-in host does not run with the x87 control word 0x027F")
endif()

if(NOT STATUS EQUAL 0)
  # The command added nothing: no OBJ file, but the dialog as it was before the last action.
  if(EXISTS ${WORK}/spiral.obj)
    message(FATAL_ERROR "an OBJ file was written although nothing was added")
  endif()
  set(check_args --obj /dev/null --png ${WORK}/dialog.png --gtest_filter=*Png*)
else()
  set(check_args --obj ${WORK}/spiral.obj --png ${WORK}/dialog.png --edition ${EDITION})
  foreach(pair IN LISTS values)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    list(APPEND check_args --${name} ${value})
  endforeach()
endif()
execute_process(COMMAND ${CHECKER} ${check_args} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the files of the run do not check out")
endif()

# Runs standin-host.exe on a plug-in DLL under Wine as a person would, then checks on the build
# machine what it wrote. Variables:
#   WINE_RUN, HOST, BIN   the build's wine-run, standin-host.exe and the folder of the DLLs
#   DLL, EDITION          the plug-in DLL's file name and its edition (english, japanese); an
#                         empty DLL is EDITION_DLL, the edition's, and {WIN32_BIN} in it stands
#                         for WIN32_BIN, the 32-bit tree's bin folder
#   VALUES                the dialog's values as name=value pairs joined by commas (family=7,a=2),
#                         typed into the dialog before OK, and any other words of the command
#                         line; empty for the defaults. {N*T} in it stands for text T N times
#   ENDING                the last action (ok, cancel, ...); empty for none
#   STATUS                the exit status the run must end with; 2 is a run the host refuses,
#                         of which only LINE is checked
#   LINE                  a line the report (its output and its messages) must hold;
#                         {LAST_FAMILY} in it stands for LAST_FAMILY, the last family's number
#   CODE_PAGE             the ANSI code page of the Windows it runs as: 932 (Japanese) or 1252
#                         (Western), under LOCALE_932 or LOCALE_1252
#   CHECKER, WORK         the native files checker, and a folder for the run's files
if(DLL STREQUAL "")
  set(DLL ${EDITION_DLL})
endif()
string(REPLACE "{WIN32_BIN}" "${WIN32_BIN}" DLL "${DLL}")
string(REPLACE "{LAST_FAMILY}" "${LAST_FAMILY}" LINE "${LINE}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "," ";" values "${VALUES}")
while(values MATCHES "{([0-9]+)\\*([^}]*)}")
  string(REPEAT "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} repeated)
  string(REPLACE "${CMAKE_MATCH_0}" "${repeated}" values "${values}")
endwhile()
if(NOT DEFINED LOCALE_${CODE_PAGE})
  message(FATAL_ERROR "no locale known for code page '${CODE_PAGE}'")
endif()
set(locale ${LOCALE_${CODE_PAGE}})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale} ${WINE_RUN} ${HOST} ${DLL} --obj
          ${WORK}/spiral.obj --png ${WORK}/dialog.png ${values} ${ENDING}
  WORKING_DIRECTORY ${BIN}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
message("${report}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "standin-host ended with ${status}, not ${STATUS}")
endif()
string(FIND "${report}" "${LINE}" at)
if(at LESS 0)
  message(FATAL_ERROR "the report does not hold the line '${LINE}'")
endif()
if(STATUS EQUAL 2)
  return()
endif()
# The report shows the menu entry as the modeller would, decoded by the run's code page: the
# Japanese edition's Shift-JIS 渦巻き (89 51 8A AA 82 AB) reads as itself only on 932.
if(EDITION STREQUAL "english")
  set(menu_text "Duredu")
elseif(CODE_PAGE STREQUAL "932")
  set(menu_text "渦巻き")
else()
  set(menu_text "‰QŠª‚«")
endif()
if(NOT report MATCHES "\nmenu text 0: +${menu_text}\r?\n")
  message(FATAL_ERROR "the report does not show the menu entry as '${menu_text}'")
endif()
if(NOT report MATCHES "\nANSI code page: +${CODE_PAGE},")
  message(FATAL_ERROR "the stand-in host does not run on code page ${CODE_PAGE}")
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

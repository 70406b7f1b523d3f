# The OBJ file of a main job's run as another program reads it: standin-host.exe runs the create
# command as the main job does and reports the object in its document; Assimp (an OBJ reader
# written elsewhere) then reads the file, and must find as many vertices and line faces and the
# same bounds. Variables:
#   WINE_RUN, HOST, BIN, DLL   the build's wine-run, standin-host.exe, the DLLs' folder, the DLL
#   VALUES                     the dialog's values as name=value pairs joined by commas
#   ASSIMP                     the assimp command
#   WORK                       a folder for the run's file
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "," ";" values "${VALUES}")
execute_process(COMMAND ${WINE_RUN} ${HOST} ${DLL} --obj ${WORK}/spiral.obj ${values} ok
                WORKING_DIRECTORY ${BIN} RESULT_VARIABLE status OUTPUT_VARIABLE host_report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "standin-host ended with ${status}:\n${host_report}")
endif()
set(point "\\(([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\\)")
if(NOT host_report MATCHES "new object: +([0-9]+) vertices, ([0-9]+) faces")
  message(FATAL_ERROR "standin-host did not report the new object:\n${host_report}")
endif()
set(vertices ${CMAKE_MATCH_1})
set(faces ${CMAKE_MATCH_2})
if(NOT host_report MATCHES "bounds: +${point} to ${point}")
  message(FATAL_ERROR "standin-host did not report the object's bounds:\n${host_report}")
endif()
set(least "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
set(most "${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}")
if(vertices LESS 2)
  message(FATAL_ERROR "the run made ${vertices} vertices: no spiral to compare")
endif()

execute_process(COMMAND ${ASSIMP} info ${WORK}/spiral.obj RESULT_VARIABLE read
                OUTPUT_VARIABLE assimp_report ERROR_VARIABLE assimp_errors)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "assimp does not read the OBJ file:\n${assimp_report}${assimp_errors}")
endif()
# One mesh of lines only, as many vertices and faces, the same bounds (both printed with "%f").
set(expected
    "Meshes: +1\n" "Vertices: +${vertices}\n" "Faces: +${faces}\n" "Primitive Types: +lines\n"
    "Minimum point +\\(${least}\\)" "Maximum point +\\(${most}\\)")
foreach(line IN LISTS expected)
  if(NOT assimp_report MATCHES "${line}")
    message(FATAL_ERROR "assimp's reading lacks '${line}' (the host's object: ${vertices} "
                        "vertices, ${faces} faces, (${least}) to (${most})):\n${assimp_report}")
  endif()
endforeach()
message(STATUS "assimp read ${vertices} vertices and ${faces} line faces from (${least}) to (${most})")

# The release ZIP as a user gets it, of the trees that run the test: packed first, as
# rig/scripts/release.sh packs out/'s, from the DLLs of the two Windows trees and the texts of the
# native tree, with the same packer and checksum tool; then checked: the checksum file matches, the ZIP unpacks into the one
# folder Pelmora-<version> holding exactly the four DLLs and the three texts, the texts are UTF-8
# with a byte-order mark and CR LF line ends, the DLLs carry their version resource and no debug
# information, and each DLL taken from the ZIP runs one create command with the dialog's initial
# values in the stand-in host of its architecture: the 65-vertex spiral. The DLLs of one
# architecture run per test, so that a machine that cannot run 32-bit programs reports the Win32
# half skipped and still checks the rest. Variables:
#   ZIP                     the release ZIP to pack and check, in a folder of its own, which the
#                           packing empties; its checksum file is ZIP.sha256
#   WIN32_TREE, NATIVE_TREE the 32-bit and the native tree whose DLLs and texts it holds (the
#                           x64 DLLs are WIN64_TREE's)
#   SOURCE_DATE_EPOCH       the trees' time, the ZIP's entries' time
#   SOURCE                  the source tree (the LICENSE the ZIP's copy is made from)
#   WORK                    a folder for the unpacked files and the runs
#   RUN                     the architecture whose DLLs run: Win32 or x64
#   JAPANESE_LOCALE         the locale the Japanese DLLs run in, as on a Japanese Windows
#   WINE_RUN32, HOST32      a wine-run that runs 32-bit programs, and the 32-bit standin-host.exe
#   WIN64_TREE              the 64-bit tree, whose wine-run and bin/standin-host.exe run the x64 DLLs
#   CHECKER                 the native files checker (standin_host_files_test)
#   VERSION_CHECKER         the native version resource reader (version_resource_file_test)
get_filename_component(zip_name ${ZIP} NAME)
get_filename_component(zip_folder ${ZIP} DIRECTORY)
string(REGEX REPLACE "^(Pelmora-.*)-windows\\.zip$" "\\1" top "${zip_name}")
# The files of the ZIP, below its one top folder.
set(release_files LICENSE README-en.txt README-ja.txt Win32/PelmoraEnglish.dll
                  Win32/PelmoraJapanese.dll x64/PelmoraEnglish.dll x64/PelmoraJapanese.dll)

file(REMOVE_RECURSE ${zip_folder})
set(staging ${zip_folder}/${top})
foreach(install "${WIN32_TREE}|${staging}/Win32|plugin" "${WIN64_TREE}|${staging}/x64|plugin"
                "${NATIVE_TREE}|${staging}|texts")
  string(REPLACE "|" ";" install "${install}")
  list(GET install 0 tree)
  list(GET install 1 prefix)
  list(GET install 2 component)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${tree} --prefix ${prefix} --component
                          ${component} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${component} files of ${tree} do not install: ${error}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH} python3
                        ${SOURCE}/rig/shipped-bytes/pack_zip.py ${ZIP} ${staging} ${top}
                        ${release_files}
                RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the trees' files do not pack into ${zip_name}: ${error}")
endif()
execute_process(COMMAND sha256sum ${zip_name} WORKING_DIRECTORY ${zip_folder}
                OUTPUT_FILE ${ZIP}.sha256 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sha256sum of ${zip_name} failed")
endif()

file(READ ${ZIP}.sha256 checksum_line)
file(SHA256 ${ZIP} checksum)
if(NOT checksum_line STREQUAL "${checksum}  ${zip_name}\n")
  message(FATAL_ERROR "the checksum file says '${checksum_line}', the ZIP's SHA-256 is ${checksum}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK}/unpacked
                RESULT_VARIABLE unpack_status)
if(NOT unpack_status EQUAL 0)
  message(FATAL_ERROR "the ZIP does not unpack")
endif()
# One folder at the top, named by the ZIP's version, and in it the release's files.
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE ${WORK}/unpacked ${WORK}/unpacked/*)
if(NOT top_entries STREQUAL top OR NOT IS_DIRECTORY ${WORK}/unpacked/${top})
  message(FATAL_ERROR "the ZIP unpacks into '${top_entries}', not into the one folder '${top}'")
endif()
file(GLOB_RECURSE entries RELATIVE ${WORK}/unpacked ${WORK}/unpacked/*)
list(SORT entries)
set(expected)
foreach(file IN LISTS release_files)
  list(APPEND expected ${top}/${file})
endforeach()
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "the ZIP holds '${entries}', not '${expected}'")
endif()
# Everything below reads the release's folder.
set(unpacked ${WORK}/unpacked/${top})

# How often `pattern` (bytes as "xx;" each) stands in `bytes`, into `count`.
function(count_bytes bytes pattern count)
  string(LENGTH "${bytes}" all)
  string(REPLACE "${pattern}" "" rest "${bytes}")
  string(LENGTH "${rest}" left)
  string(LENGTH "${pattern}" size)
  math(EXPR found "(${all} - ${left}) / ${size}")
  set(${count} ${found} PARENT_SCOPE)
endfunction()

# The texts: a byte-order mark, valid UTF-8, every line ended by CR LF, and what they must say.
foreach(text README-en.txt README-ja.txt LICENSE)
  set(path ${unpacked}/${text})
  file(READ ${path} head LIMIT 3 HEX)
  if(NOT head STREQUAL "efbbbf")
    message(FATAL_ERROR "${text} does not begin with the UTF-8 byte-order mark")
  endif()
  execute_process(COMMAND iconv -f UTF-8 -t UTF-16LE ${path} OUTPUT_QUIET ERROR_QUIET
                  RESULT_VARIABLE valid)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "${text} is not valid UTF-8")
  endif()
  # Byte by byte, as two hexadecimal digits each: file(READ) as text would drop the CRs.
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1;" bytes "${bytes}")
  count_bytes("${bytes}" "0a;" line_feed_count)
  count_bytes("${bytes}" "0d;" return_count)
  count_bytes("${bytes}" "0d;0a;" line_end_count)
  string(REGEX MATCH "0d;0a;$" ending "${bytes}")
  if(line_feed_count LESS 10 OR NOT line_end_count EQUAL line_feed_count
     OR NOT return_count EQUAL line_feed_count OR NOT ending)
    message(FATAL_ERROR "${text}: ${line_feed_count} line feeds, ${return_count} carriage returns, "
                        "${line_end_count} CR LF pairs; every line must end in CR LF")
  endif()
  file(READ ${path} content)
  set(${text}_content "${content}")
endforeach()
# (Read as text, without the CRs.)
file(READ ${SOURCE}/LICENSE license)
string(FIND "${LICENSE_content}" "${license}" at)
string(LENGTH "${LICENSE_content}" length)
string(LENGTH "${license}" source_length)
math(EXPR expected_length "${source_length} + 3")
if(NOT at EQUAL 3 OR NOT length EQUAL expected_length)
  message(FATAL_ERROR "the ZIP's LICENSE is not the source tree's")
endif()
string(REGEX MATCH "^...Pelmora ([0-9.]+)" heading "${README-en.txt_content}")
if(NOT zip_name STREQUAL "Pelmora-${CMAKE_MATCH_1}-windows.zip")
  message(FATAL_ERROR "README-en.txt is of version '${CMAKE_MATCH_1}', the ZIP is ${zip_name}")
endif()
foreach(text README-en.txt README-ja.txt)
  foreach(needed "Win32\\PelmoraJapanese.dll" "x64\\PelmoraEnglish.dll" "Plugins\\Create"
                 "Pelmora ${CMAKE_MATCH_1}" "Copyright (C) 2026 The Pelmora Authors"
                 "12  " "Special 8" "オリジナル8" "渦巻き")
    string(FIND "${${text}_content}" "${needed}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${text} does not say '${needed}'")
    endif()
  endforeach()
endforeach()

# The DLLs: the version resource of their edition beside the plug-in's own resources, no debug
# sections (their names would stand in the stripped symbol table's strings), the right machine.
set(dlls)
foreach(arch Win32 x64)
  foreach(dll PelmoraEnglish.dll PelmoraJapanese.dll)
    set(path ${unpacked}/${arch}/${dll})
    list(APPEND dlls ${path})
    file(STRINGS ${path} debug_names REGEX "\\.debug_")
    if(debug_names)
      message(FATAL_ERROR "${arch}/${dll} carries debug information: ${debug_names}")
    endif()
    file(READ ${path} pe_offset OFFSET 60 LIMIT 4 HEX)
    string(SUBSTRING ${pe_offset} 0 2 low)
    string(SUBSTRING ${pe_offset} 2 2 high)
    math(EXPR machine_offset "0x${high}${low} + 4")
    file(READ ${path} machine OFFSET ${machine_offset} LIMIT 2 HEX)
    if((arch STREQUAL "Win32" AND NOT machine STREQUAL "4c01")
       OR (arch STREQUAL "x64" AND NOT machine STREQUAL "6486"))
      message(FATAL_ERROR "${arch}/${dll} is for machine ${machine}")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND ${VERSION_CHECKER} ${dlls} RESULT_VARIABLE versions)
if(NOT versions EQUAL 0)
  message(FATAL_ERROR "the version resources of the ZIP's DLLs do not check out")
endif()

# One create command of each DLL of RUN from the ZIP, in the host of its architecture.
if(RUN STREQUAL "Win32")
  set(runs "Win32|${WINE_RUN32}|${HOST32}")
elseif(RUN STREQUAL "x64")
  set(runs "x64|${WIN64_TREE}/wine-run|${WIN64_TREE}/bin/standin-host.exe")
else()
  message(FATAL_ERROR "RUN is '${RUN}', not Win32 or x64")
endif()
foreach(run IN LISTS runs)
  string(REPLACE "|" ";" run "${run}")
  list(GET run 0 arch)
  list(GET run 1 wine_run)
  list(GET run 2 host)
  foreach(edition english japanese)
    if(edition STREQUAL "japanese")
      set(dll PelmoraJapanese.dll)
      set(locale LANG=${JAPANESE_LOCALE} LC_ALL=${JAPANESE_LOCALE})
    else()
      set(dll PelmoraEnglish.dll)
      set(locale)
    endif()
    set(obj ${WORK}/${arch}-${edition}.obj)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${locale} ${wine_run} ${host} ${dll} --obj ${obj} ok
                    WORKING_DIRECTORY ${unpacked}/${arch} RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${arch}/${dll} in the stand-in host ended with ${status}:\n${output}")
    endif()
    string(FIND "${output}" "(65 vertices, 64 line faces)" at)
    if(at LESS 0)
      message(FATAL_ERROR "${arch}/${dll} did not make the 65-vertex spiral:\n${output}")
    endif()
    execute_process(COMMAND ${CHECKER} --obj ${obj} --edition ${edition}
                    RESULT_VARIABLE checked)
    if(NOT checked EQUAL 0)
      message(FATAL_ERROR "the spiral of ${arch}/${dll} is not the initial values' spiral")
    endif()
  endforeach()
endforeach()

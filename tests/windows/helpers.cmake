# What tests/windows/CMakeLists.txt makes its tests with, one helper a kind of test, so that the
# file is lists: each helper adds the links, the modules a program loads, the entries of each
# edition in its locale, the pieces that a long test is split into, and leaves out what the tree
# cannot run. On tests/helpers.cmake.

# pelmora_tree_has(variable requirement...): into `variable`, ON when this tree meets every
# requirement, OFF when not:
#   win32, x64         the tree's architecture;
#   win32_tree         the 64-bit tree, told where the 32-bit tree is (PELMORA_WIN32_BUILD_DIR);
#   English, Japanese  the tree builds that edition's DLL.
# Any other word stops the configuration.
function(pelmora_tree_has variable)
  set(has ON)
  foreach(requirement IN LISTS ARGN)
    if(requirement MATCHES "^(win32|x64)$")
      if(NOT PELMORA_ARCH STREQUAL requirement)
        set(has OFF)
      endif()
    elseif(requirement STREQUAL "win32_tree")
      if(NOT PELMORA_ARCH STREQUAL "x64" OR NOT PELMORA_WIN32_BUILD_DIR)
        set(has OFF)
      endif()
    elseif(requirement MATCHES "^(English|Japanese)$")
      if(NOT requirement IN_LIST PELMORA_EDITIONS)
        set(has OFF)
      endif()
    else()
      message(FATAL_ERROR "a test requires '${requirement}', which is no requirement: write win32, "
                          "x64, win32_tree, English or Japanese")
    endif()
  endforeach()
  set(${variable} ${has} PARENT_SCOPE)
endfunction()

# pelmora_entry_cases(variable pieces text...): into `variable`, the cases that the texts (a
# test's name, its filter or definitions) stand for, each "Edition|piece": with {edition} or
# {Edition} in them, one a built edition; with {piece}, one a piece from 0 to `pieces` - 1, for
# each edition. A field is empty where the texts name neither. {piece} without a count of pieces
# stops the configuration.
function(pelmora_entry_cases variable pieces)
  string(JOIN " " text ${ARGN})
  set(cases "|")
  if(text MATCHES "{[Ee]dition}")
    list(TRANSFORM PELMORA_EDITIONS APPEND "|" OUTPUT_VARIABLE cases)
  endif()
  if(text MATCHES "{piece}")
    if(NOT pieces MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "'${text}' names {piece}, and PIECES gives no count of pieces")
    endif()
    math(EXPR last "${pieces} - 1")
    set(by_piece)
    foreach(case IN LISTS cases)
      foreach(piece RANGE ${last})
        list(APPEND by_piece "${case}${piece}")
      endforeach()
    endforeach()
    set(cases ${by_piece})
  endif()
  set(${variable} "${cases}" PARENT_SCOPE)
endfunction()

# pelmora_fill_entry(variable text case pieces): into `variable`, `text` with the case's values
# (pelmora_entry_cases): {Edition} the edition's name (English), {edition} the name that tests
# and targets write (english), {piece} the piece and {pieces} the count of pieces.
function(pelmora_fill_entry variable text case pieces)
  pelmora_read_row("${case}" edition piece)
  set(name "")
  if(NOT edition STREQUAL "")
    pelmora_edition_names(${edition} name)
  endif()
  string(REPLACE "{Edition}" "${edition}" text "${text}")
  string(REPLACE "{edition}" "${name}" text "${text}")
  string(REPLACE "{piece}" "${piece}" text "${text}")
  string(REPLACE "{pieces}" "${pieces}" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# pelmora_windows_test(program source... [HOST] [LINKS target...] [LOADS module...]
#                      [DEFINES definition...] [INCLUDES folder...] [REQUIRES requirement...]
#                      [PIECES count] [RUNS "test|cases"...]):
# the GoogleTest program `program` (pelmora_test_program), and its CTest entries, where the tree
# meets the requirements (pelmora_tree_has).
#   HOST      it is a host program (pelmora_host_program GTEST);
#   LINKS     the libraries it links, besides those;
#   LOADS     the modules it loads, built before it: targets, or PLUGINS for every edition's DLL;
#   DEFINES   its compile definitions; INCLUDES, folders of the build tree it includes from;
#   RUNS      its CTest entries, each the entry's name and the cases it runs (a gtest_filter, or
#             nothing for all of them); by default one entry, named as the program, that runs all.
#             {edition} or {Edition} makes an entry a built edition, run in the edition's locale,
#             and {piece} an entry a piece, PIECES of them (pelmora_fill_entry).
function(pelmora_windows_test program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HOST" "PIECES"
                        "LINKS;LOADS;DEFINES;INCLUDES;REQUIRES;RUNS")
  pelmora_tree_has(has ${arg_REQUIRES})
  if(NOT has)
    return()
  endif()
  if(arg_HOST)
    pelmora_host_program(${program} GTEST ${arg_UNPARSED_ARGUMENTS})
  else()
    pelmora_test_program(${program} ${arg_UNPARSED_ARGUMENTS})
  endif()
  target_link_libraries(${program} PRIVATE ${arg_LINKS})
  target_compile_definitions(${program} PRIVATE ${arg_DEFINES})
  target_include_directories(${program} PRIVATE ${arg_INCLUDES})
  list(TRANSFORM arg_LOADS REPLACE "^PLUGINS$" "${PELMORA_PLUGIN_TARGETS}")
  if(arg_LOADS)
    add_dependencies(${program} ${arg_LOADS})
  endif()
  if(NOT arg_RUNS)
    set(arg_RUNS "${program}|")
  endif()
  foreach(entry IN LISTS arg_RUNS)
    pelmora_read_row("${entry}" test cases)
    pelmora_entry_cases(entry_cases "${arg_PIECES}" "${test}" "${cases}")
    foreach(case IN LISTS entry_cases)
      pelmora_fill_entry(name "${test}" "${case}" "${arg_PIECES}")
      pelmora_fill_entry(filter "${cases}" "${case}" "${arg_PIECES}")
      if(filter STREQUAL "")
        add_test(NAME ${name} COMMAND ${program} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
      else()
        add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter}
                 WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
      endif()
      pelmora_read_row("${case}" edition piece)
      pelmora_run_in_edition_locale(${name} "${edition}")
    endforeach()
  endforeach()
endfunction()

# pelmora_parameter_dialog_tests(table program_source shared_source...): the parameter dialog's
# test programs, one a row of the table file `table` (its header row says what a row holds) of an
# edition the tree builds. Each links the edition's dialog procedure and resources (not the shipped
# DLL) and the stand-in host's driver, opens the dialog itself, and reads the template back from
# the edition's DLL. The shared sources, its tests and their support, are compiled once for all
# the programs (parameter_dialog_cases); `program_source`, compiled for each, gives them the
# program's row (tests/windows/dialog_program.h). Its entry runs it all, and with a θ code page
# the entry <program>_theta_other_code_page runs the θ label's test once more; each runs on its
# code page, which the program finds in PELMORA_ANSI_CODE_PAGE. A manifest of the common controls
# of version 6 is the stand-in host's; of 0, none, so that the window system's own controls make
# the dialog.
function(pelmora_parameter_dialog_tests table program_source)
  pelmora_table_file(rows columns ${table})
  list(JOIN columns "|" header)
  if(NOT header STREQUAL "program|edition|common_controls|code_page|theta_code_page")
    message(FATAL_ERROR "${table}: its header row is '${header}', and the dialog's programs read "
                        "'program|edition|common_controls|code_page|theta_code_page': write that")
  endif()
  foreach(row IN LISTS rows)
    pelmora_read_row("${row}" ${columns})
    pelmora_tree_has(has ${edition})
    if(NOT has)
      continue()
    endif()
    pelmora_edition_names(${edition} name)
    if(NOT TARGET parameter_dialog_cases)
      # The dialog procedure's headers are every edition's; its edition's definition is left out.
      add_library(parameter_dialog_cases OBJECT ${ARGN})
      target_include_directories(
        parameter_dialog_cases PRIVATE
        $<TARGET_PROPERTY:pelmora_dialog_${name},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(parameter_dialog_cases PRIVATE
                                 PELMORA_PREVIEW_STRIP_BMP="Z:${PELMORA_PREVIEW_STRIP_BMP}")
      target_link_libraries(parameter_dialog_cases PRIVATE gtest pelmora_windows_test_support
                                                           pelmora_confirm_fields pelmora_editions
                                                           standin_dialog_driver)
    endif()
    pelmora_add_test(${program} ${program_source})
    target_compile_definitions(${program} PRIVATE PELMORA_PLUGIN_DLL="Pelmora${edition}.dll"
                               PELMORA_COMMON_CONTROLS=${common_controls})
    target_link_libraries(${program} PRIVATE parameter_dialog_cases pelmora_windows_test_support
                                             pelmora_dialog_${name} standin_dialog_driver)
    add_dependencies(${program} pelmora_${name})
    if(common_controls STREQUAL "6")
      target_link_libraries(${program} PRIVATE standin_host_manifest)
    elseif(NOT common_controls STREQUAL "0")
      message(FATAL_ERROR "${table}: ${program} asks for the common controls of version "
                          "'${common_controls}': write 6 (the manifest's) or 0 (none)")
    endif()
    set(entries "${program}|${code_page}")
    if(NOT theta_code_page STREQUAL "")
      add_test(NAME ${program}_theta_other_code_page
               COMMAND ${program} --gtest_filter=ParameterDialog.TheThetaLabel*
               WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
      list(APPEND entries "${program}_theta_other_code_page|${theta_code_page}")
    endif()
    foreach(entry IN LISTS entries)
      pelmora_read_row("${entry}" test test_code_page)
      pelmora_run_on_code_page(${test} ${test_code_page})
    endforeach()
  endforeach()
endfunction()

# pelmora_windows_script_test(test script [REQUIRES requirement...] [PIECES count]
#                             ARGS -DVARIABLE=VALUE...): the script test `test`
# (pelmora_add_script_test) where the tree meets the requirements; {edition}, {Edition}, {piece}
# and {pieces} in `test` and the definitions make one test an edition, run in its locale, and a
# piece, as pelmora_windows_test's entries.
function(pelmora_windows_script_test test script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PIECES" "REQUIRES;ARGS")
  pelmora_tree_has(has ${arg_REQUIRES})
  if(NOT has)
    return()
  endif()
  pelmora_entry_cases(cases "${arg_PIECES}" "${test}" ${arg_ARGS})
  foreach(case IN LISTS cases)
    pelmora_fill_entry(name "${test}" "${case}" "${arg_PIECES}")
    set(definitions)
    foreach(definition IN LISTS arg_ARGS)
      pelmora_fill_entry(definition "${definition}" "${case}" "${arg_PIECES}")
      list(APPEND definitions "${definition}")
    endforeach()
    pelmora_add_script_test(${name} ${script} ${definitions})
    pelmora_read_row("${case}" edition piece)
    pelmora_run_in_edition_locale(${name} "${edition}")
  endforeach()
endfunction()

# pelmora_fill_row(variable text column...): into `variable`, `text` with {column} replaced by the
# row's value of the column, the caller's variable row.<column>, a semicolon of it written
# $<SEMICOLON> so as not to split a command; for the column `edition`, {Edition} by the value
# (English) and {edition} by the name tests write (english).
function(pelmora_fill_row variable text)
  foreach(column IN LISTS ARGN)
    string(REPLACE ";" "$<SEMICOLON>" value "${row.${column}}")
    if(column STREQUAL "edition")
      pelmora_edition_names(${value} name)
      string(REPLACE "{Edition}" "${value}" text "${text}")
      string(REPLACE "{edition}" "${name}" text "${text}")
    else()
      string(REPLACE "{${column}}" "${value}" text "${text}")
    endif()
  endforeach()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# pelmora_table_script_tests(table test script [REQUIRES requirement...] [IN_EDITION_LOCALE]
#                            ARGS -DVARIABLE=VALUE...): one script test a row of the table file
# `table`, where the tree meets the requirements. In `test` and the definitions, {column} stands
# for the row's value of the column that the header row names so; of a column `edition`, {Edition}
# stands for the value (English) and {edition} for the name tests write (english), and the row's
# test is made only where the tree builds that edition, run in its locale with IN_EDITION_LOCALE.
# A column `requires` names no placeholder: its value, empty or requirements apart by spaces, is
# what the tree must have for the row's test (pelmora_tree_has). A placeholder that names no
# column, and another column that no placeholder names, stop the configuration.
function(pelmora_table_script_tests table test script)
  cmake_parse_arguments(PARSE_ARGV 3 arg "IN_EDITION_LOCALE" "" "REQUIRES;ARGS")
  pelmora_tree_has(has ${arg_REQUIRES})
  if(NOT has)
    return()
  endif()
  pelmora_table_file(rows columns ${table})
  string(JOIN " " template "${test}" ${arg_ARGS})
  string(REGEX MATCHALL "{[A-Za-z_0-9]+}" placeholders "${template}")
  foreach(placeholder IN LISTS placeholders)
    string(REGEX REPLACE "^{(.*)}$" "\\1" column "${placeholder}")
    if(column STREQUAL "Edition")
      set(column edition)
    endif()
    if(NOT column IN_LIST columns)
      message(FATAL_ERROR "${table}: the tests name {${column}}, which is no column of the "
                          "header row '${columns}'")
    endif()
  endforeach()
  foreach(column IN LISTS columns)
    if(column STREQUAL "requires")
      continue()
    endif()
    if(NOT "{${column}}" IN_LIST placeholders
       AND NOT (column STREQUAL "edition" AND "{Edition}" IN_LIST placeholders))
      message(FATAL_ERROR "${table}: the column '${column}' of its header row is used by no "
                          "test: name it {${column}} in the test or its definitions")
    endif()
  endforeach()
  # The row's values in variables of their own, row.<column>, apart from this function's.
  list(TRANSFORM columns PREPEND "row." OUTPUT_VARIABLE row_variables)
  set(texts "${test}" ${arg_ARGS})
  foreach(row IN LISTS rows)
    pelmora_read_row("${row}" ${row_variables})
    if("edition" IN_LIST columns)
      pelmora_tree_has(has ${row.edition})
      if(NOT has)
        continue()
      endif()
    endif()
    if("requires" IN_LIST columns)
      separate_arguments(requirements UNIX_COMMAND "${row.requires}")
      pelmora_tree_has(has ${requirements})
      if(NOT has)
        continue()
      endif()
    endif()
    set(filled)
    foreach(text IN LISTS texts)
      pelmora_fill_row(text "${text}" ${columns})
      list(APPEND filled "${text}")
    endforeach()
    list(POP_FRONT filled name)
    pelmora_add_script_test(${name} ${script} ${filled})
    if(arg_IN_EDITION_LOCALE)
      pelmora_run_in_edition_locale(${name} ${row.edition})
    endif()
  endforeach()
endfunction()

# pelmora_shell_test(test script [REQUIRES requirement...] [LANES count] [OWN_PREFIX]
#                    ARGS argument...):
# the test `test` runs the bash script `script` of this folder with the arguments, where the tree
# meets the requirements. LANES gives it that many lanes of the tree at once, in place of one.
# OWN_PREFIX gives it a Wine prefix of its own in the test's folder of the build tree, with a
# launcher of the tree's kind on its lane's display: {own_wine_run} and {own_prefix} in the
# arguments stand for the two.
function(pelmora_shell_test test script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "OWN_PREFIX" "LANES" "REQUIRES;ARGS")
  pelmora_tree_has(has ${arg_REQUIRES})
  if(NOT has)
    return()
  endif()
  set(arguments ${arg_ARGS})
  if(arg_OWN_PREFIX)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${test})
    set(starts_32bit OFF)
    if(PELMORA_ARCH STREQUAL "win32")
      set(starts_32bit ON)
    endif()
    pelmora_write_wine_run(${work}/wine-run ${work}/wineprefix ${PELMORA_WINEARCH}
                           ${PELMORA_WINELOADER} ${starts_32bit} ${PELMORA_32BIT_ANSWER}
                           LANES ${PELMORA_LANES} LANE_DISPLAY_ONLY)
    list(TRANSFORM arguments REPLACE "{own_wine_run}" "${work}/wine-run")
    list(TRANSFORM arguments REPLACE "{own_prefix}" "${work}/wineprefix")
  endif()
  add_test(NAME ${test} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${arguments})
  if(arg_LANES)
    set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "${arg_LANES},lanes:1")
  endif()
endfunction()

# pelmora_main_job_runs(table): the main job's tests, one a row of the table file `table` (its
# opening says what a row holds), in the 64-bit tree that builds the English edition: each runs
# tools/main.sh without its build against this tree's DLLs and host (main_job.cmake). A row's
# placeholders are filled from the facts: {FAMILY_COUNT}, {LAST_FAMILY}, {TURNS_LABEL} and
# {DIVISIONS_LABEL}. A row that is no run stops the configuration.
function(pelmora_main_job_runs table)
  pelmora_tree_has(has x64 English)
  if(NOT has)
    return()
  endif()
  pelmora_table_file(runs columns ${table})
  list(JOIN columns "|" header)
  if(NOT header STREQUAL "name|options|status|flag|line")
    message(FATAL_ERROR "${table}: its header row is '${header}', and the main job's runs read "
                        "'name|options|status|flag|line': write that")
  endif()
  foreach(run IN LISTS runs)
    pelmora_read_row("${run}" ${columns})
    if(NOT name MATCHES "^[a-z0-9_]+$" OR NOT status MATCHES "^[0-9]+$" OR line STREQUAL "")
      message(FATAL_ERROR "${table}: '${run}' is no run")
    endif()
    string(REPLACE "{FAMILY_COUNT}" "${family_count}" options "${options}")
    string(REPLACE "{FAMILY_COUNT}" "${family_count}" line "${line}")
    string(REPLACE "{LAST_FAMILY}" "${last_family}" line "${line}")
    string(REPLACE "{TURNS_LABEL}" "${PELMORA_ENGLISH_DIALOG_TURNS_LABEL}" line "${line}")
    string(REPLACE "{DIVISIONS_LABEL}" "${PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL}" line "${line}")
    # A semicolon of the line would split the test's command.
    string(REPLACE ";" "$<SEMICOLON>" line "${line}")
    set(build_fails OFF)
    set(builds_nothing OFF)
    set(probe "")
    set(locale "")
    set(out "")
    if(flag MATCHES "^[a-z][a-z]_[A-Z][A-Z]\\.UTF-8$")
      set(locale ${flag})
    elseif(flag STREQUAL "out_is_a_file")
      set(out file)
    elseif(flag STREQUAL "log_is_a_folder")
      set(out folder_log)
    elseif(flag STREQUAL "fails")
      set(build_fails ON)
    elseif(flag STREQUAL "builds-nothing")
      set(builds_nothing ON)
    elseif(flag STREQUAL "runs_32bit")
      set(probe yes)
    elseif(flag STREQUAL "no_32bit")
      set(probe no)
    elseif(NOT flag STREQUAL "")
      message(FATAL_ERROR "${table}: main job run ${name}: '${flag}' is no flag")
    endif()
    pelmora_add_script_test(
      main_job_${name} main_job.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
      -DNATIVE_TREE=${PELMORA_NATIVE_BUILD_DIR} -DWIN64_TREE=${PROJECT_BINARY_DIR} -DARGS=${options}
      -DSTATUS=${status} -DLINE=${line} -DBUILD_FAILS=${build_fails}
      -DBUILDS_NOTHING=${builds_nothing} -DPROBE=${probe} -DLOCALE=${locale} -DOUT=${out})
    if(NOT status EQUAL 2 AND NOT builds_nothing)
      pelmora_run_in_edition_locale(main_job_${name} English)
    endif()
  endforeach()
endfunction()

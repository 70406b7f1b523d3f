# What the tests' folders build their tests with, one helper for each kind: a GoogleTest program,
# a program that plays the modeller, a test driven by a CMake script, and a table of cases with
# its row reader; the locale of a code page and of an edition; and what each folder ends with.

# The locale a Windows test runs in to meet an ANSI code page, as on a Windows of that code page:
# 932 (Japanese) under the Japanese edition's locale, 1252 (Western) under the English edition's:
# JAPANESE_LOCALE and ENGLISH_LOCALE of src/editions/facts.txt.
set(PELMORA_CODE_PAGE_932_LOCALE ${PELMORA_JAPANESE_LOCALE})
set(PELMORA_CODE_PAGE_1252_LOCALE ${PELMORA_ENGLISH_LOCALE})

# pelmora_code_page_environment(variable code_page): into `variable`, the environment entries of a
# test that runs on ANSI code page `code_page` (932 or 1252). Any other code page stops the
# configuration.
function(pelmora_code_page_environment variable code_page)
  if(NOT DEFINED PELMORA_CODE_PAGE_${code_page}_LOCALE)
    message(FATAL_ERROR "no locale is known for ANSI code page '${code_page}': write 932 or 1252")
  endif()
  set(locale ${PELMORA_CODE_PAGE_${code_page}_LOCALE})
  set(${variable} "LANG=${locale};LC_ALL=${locale}" PARENT_SCOPE)
endfunction()

# pelmora_run_on_code_page(test code_page): the test runs on ANSI code page `code_page`, in its
# locale, and is told which in PELMORA_ANSI_CODE_PAGE, so that it can require that Wine gave it.
function(pelmora_run_on_code_page test code_page)
  pelmora_code_page_environment(environment ${code_page})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
                       "${environment};PELMORA_ANSI_CODE_PAGE=${code_page}")
endfunction()

# pelmora_run_in_edition_locale(test edition): the test runs in its edition's locale: the Japanese
# edition's on code page 932, as on a Japanese Windows; the English edition's in the tree's own.
function(pelmora_run_in_edition_locale test edition)
  if(edition STREQUAL "Japanese")
    pelmora_code_page_environment(environment 932)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# pelmora_test_program(name source...): a GoogleTest program with the headers every test shares,
# told the editions built (PELMORA_BUILDS_<EDITION>).
function(pelmora_test_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE gtest_main pelmora_test_support)
  target_compile_definitions(${name} PRIVATE ${PELMORA_EDITION_DEFINITIONS})
endfunction()

# pelmora_add_test(name source...): a GoogleTest program and the test of its name, which runs all
# of it in the tree's bin folder (under Wine in a Windows tree).
function(pelmora_add_test name)
  pelmora_test_program(${name} ${ARGN})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# pelmora_host_program(name [GTEST] source...): a Windows program that is the host of the plug-in
# DLLs, as a modeller is: it links the stand-in host's program side (standin_link_host_program);
# the generator and the dialog's resource identifiers, to check what the DLLs make; and it is
# built after the DLLs, which it loads from the tree's bin folder. With GTEST it is a GoogleTest
# program with the Windows tests' headers.
function(pelmora_host_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "" "")
  if(arg_GTEST)
    pelmora_test_program(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE pelmora_windows_test_support)
  else()
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  endif()
  standin_link_host_program(${name})
  add_dependencies(${name} ${PELMORA_PLUGIN_TARGETS})
endfunction()

# pelmora_add_script_test(name script [-DVARIABLE=VALUE...]): the test `name` runs the CMake
# script `script` of the current folder with the definitions given, and WORK, a folder of the
# test's own in the build tree. A semicolon in a value must be written $<SEMICOLON>.
function(pelmora_add_script_test name script)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} ${ARGN} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/${script})
endfunction()

# pelmora_read_row(row field...): the row of a table of cases, its values separated by "|", into
# the variables named `field`..., in order; the last takes the rest of the row, "|" and all. A
# row of fewer values stops the configuration.
function(pelmora_read_row row)
  set(rest "${row}")
  list(LENGTH ARGN count)
  math(EXPR last "${count} - 1")
  set(index 0)
  foreach(field IN LISTS ARGN)
    if(index EQUAL last)
      set(${field} "${rest}" PARENT_SCOPE)
    else()
      string(FIND "${rest}" "|" at)
      if(at LESS 0)
        message(FATAL_ERROR "the row '${row}' holds no value for ${field}: a row holds ${ARGN}")
      endif()
      string(SUBSTRING "${rest}" 0 ${at} value)
      set(${field} "${value}" PARENT_SCOPE)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${rest}" ${at} -1 rest)
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# pelmora_table_file(rows columns file): the table of cases in the file `file` of the current
# folder: into `columns`, the names of its columns, and into `rows` its rows, one a line, for
# pelmora_read_row (pelmora_read_row("${row}" ${columns}) sets a variable a column). Lines that
# start with # and empty lines are not rows. The first row is the header: the columns' names,
# separated by "|" as the values are, each a lower-case name (turns, code_page) given once; a file
# without one stops the configuration. A change of the file configures again.
function(pelmora_table_file rows columns file)
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} lines ENCODING UTF-8)
  set(names)
  set(kept)
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT names)
      if(NOT line MATCHES "^[a-z][a-z0-9_]*(\\|[a-z][a-z0-9_]*)*$")
        message(FATAL_ERROR "${path}: its first row, '${line}', is no header row: the first row "
                            "names the columns, as name|edition|values")
      endif()
      string(REPLACE "|" ";" names "${line}")
      list(REMOVE_DUPLICATES names)
      string(REPLACE "|" ";" given "${line}")
      if(NOT names STREQUAL given)
        message(FATAL_ERROR "${path}: its header row '${line}' names a column twice")
      endif()
    else()
      # A semicolon of the row stays in it.
      string(REPLACE ";" "\\;" line "${line}")
      list(APPEND kept "${line}")
    endif()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${path}: no header row: the first row names the columns, as "
                        "name|edition|values")
  endif()
  set(${columns} "${names}" PARENT_SCOPE)
  set(${rows} "${kept}" PARENT_SCOPE)
endfunction()

# Each test folder ends with this. Every test of the folder ends at its time limit, a minute past
# the one of each of its Windows programs (PELMORA_TEST_TIMEOUT), and its programs know its name,
# which a launcher that ends one at that limit writes down for the Windows stage's last line. In a
# Windows tree, its tests that start a 32-bit program are reported skipped where none can run, and
# every test runs in a lane (rig/wine/wine_run.cmake).
function(pelmora_finish_tests)
  if(WIN32)
    pelmora_skip_where_32bit_cannot_run()
    pelmora_run_in_lanes()
  endif()
  math(EXPR limit "${PELMORA_TEST_TIMEOUT} + 60")
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "PELMORA_TEST_NAME=${test}")
  endforeach()
endfunction()

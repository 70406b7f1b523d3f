# What the tests' folders build their tests with, one helper for each kind: a GoogleTest program,
# a program that plays the modeller, a test driven by a CMake script, and a table of cases with
# its row reader; and what each folder ends with.

# The locale a Windows test of the Japanese edition runs in, as on a Japanese Windows: code page
# 932.
set(PELMORA_JAPANESE_LOCALE "LANG=ja_JP.UTF-8;LC_ALL=ja_JP.UTF-8")

# pelmora_run_in_edition_locale(test edition): the test runs in its edition's locale: the Japanese
# edition's in PELMORA_JAPANESE_LOCALE, the English edition's in the tree's own.
function(pelmora_run_in_edition_locale test edition)
  if(edition STREQUAL "Japanese")
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${PELMORA_JAPANESE_LOCALE}")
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
# DLLs, as a modeller is. It links the stand-in host's exports, its host side and dialog driver,
# and its manifest (the common controls of version 6); the generator and the dialog's resource
# identifiers, to check what the DLLs make; and it is built after the DLLs, which it loads from
# the tree's bin folder. With GTEST it is a GoogleTest program with the Windows tests' headers.
function(pelmora_host_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "" "")
  if(arg_GTEST)
    pelmora_test_program(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE pelmora_windows_test_support)
  else()
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  endif()
  target_link_libraries(${name} PRIVATE pelmora_duredu pelmora_parameter_fields standin_host_program
                                        standin_dialog_driver standin_host_exports
                                        standin_host_manifest)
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

# pelmora_table_file(rows file): into `rows`, the rows of the table of cases in the file `file` of
# the current folder, one a line, for pelmora_read_row; lines that start with # and empty lines
# are not rows. A change of the file configures again.
function(pelmora_table_file rows file)
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} lines ENCODING UTF-8)
  set(kept)
  foreach(line IN LISTS lines)
    if(NOT line STREQUAL "" AND NOT line MATCHES "^#")
      # A semicolon of the row stays in it.
      string(REPLACE ";" "\\;" line "${line}")
      list(APPEND kept "${line}")
    endif()
  endforeach()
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

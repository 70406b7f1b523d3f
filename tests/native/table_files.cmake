# The rules of the tests' table files (tests/helpers.cmake, tests/windows/helpers.cmake): the
# first row names the columns, a row's values are read by them, the last taking the rest of the
# row; a file without its header row, or one naming a column twice, stops the configuration with
# a line that says so; the tests of a table refuse a placeholder that names no column and a
# column that they do not use. Each case configures the project of table_files/ on one of its
# tables. Variables: SOURCE, the source tree; WORK, a folder for the configurations.
file(REMOVE_RECURSE ${WORK})

# expect(case table mode placeholders status text): configuring with TABLE=table, MODE=mode and
# PLACEHOLDERS (columns joined by commas) ends with `status` (0 or 1), its output, or the test
# file it wrote, holding `text`.
function(expect case table mode placeholders status text)
  string(REPLACE "," ";" placeholders "${placeholders}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/native/table_files -B ${WORK}/${case}
            -DSOURCE=${SOURCE} -DTABLE=${table} -DMODE=${mode} "-DPLACEHOLDERS=${placeholders}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(EXISTS ${WORK}/${case}/CTestTestfile.cmake)
    file(READ ${WORK}/${case}/CTestTestfile.cmake tests)
    string(APPEND output "${tests}")
  endif()
  if(NOT result EQUAL status)
    message(SEND_ERROR "${case}: configuring ended with ${result}, not ${status}:\n${output}")
  endif()
  # CMake breaks the lines of its error messages; the text is looked for with every break undone.
  string(REGEX REPLACE "\n *" " " joined "${output}")
  string(FIND "${joined}" "${text}" at)
  if(at LESS 0)
    message(SEND_ERROR "${case}: the output lacks '${text}':\n${output}")
  endif()
endfunction()

expect(columns rows.txt rows "" 0 "columns: name;value")
expect(plain_row rows.txt rows "" 0 "row: name=[plain] value=[text]")
expect(empty_value rows.txt rows "" 0 "row: name=[empty] value=[]")
expect(semicolon_kept rows.txt rows "" 0 "row: name=[semicolon] value=[a;b]")
expect(last_takes_the_rest rows.txt rows "" 0 "row: name=[bar_in_the_last] value=[x|y]")
expect(no_header no_header.txt rows "" 1
       "its first row, 'english_defaults|English|', is no header row")
expect(column_twice twice.txt rows "" 1 "its header row 'name|value|name' names a column twice")
expect(tests_made rows.txt tests "name,value" 0
       "tests: row_bar_in_the_last;row_empty;row_plain;row_semicolon")
expect(test_of_a_row rows.txt tests "name,value" 0
       "add_test([=[row_plain]=] \"${CMAKE_COMMAND}\" \"-Dname=plain\" \"-Dvalue=text\"")
# A semicolon of a value stays in its one argument.
expect(semicolon_in_a_command rows.txt tests "name,value" 0 "\"-Dvalue=a;b\" \"-DWORK=")
expect(placeholder_of_no_column rows.txt tests "name,value,valeu" 1
       "the tests name {valeu}, which is no column of the header row")
expect(column_unused rows.txt tests "name" 1
       "the column 'value' of its header row is used by no test")

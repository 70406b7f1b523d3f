# The release texts' writer refuses a template that spells a dialog label itself, and fills in
# the label where the template names it by its placeholder, so that a renamed label cannot stay
# behind in the texts. Each case is a one-line template, whether it is refused, and a text that
# the writer's errors (refused) or the written text (accepted) must hold. Variables:
#   WRITER                  the release-texts program
#   ENGLISH_TURNS           the English edition's label of the turns field, as the build has it
#   JAPANESE_DIVISIONS      the Japanese edition's label of the divisions field
#   WORK                    a folder for the templates and the texts written
# (The new rules of variable references, so that "@ENGLISH_TURNS@" stays as it is written.)
cmake_policy(SET CMP0053 NEW)
set(cases
    "a negative ${ENGLISH_TURNS} with|refused|  ${ENGLISH_TURNS}\n"
    "(${ENGLISH_TURNS})|refused|  ${ENGLISH_TURNS}\n"
    "${JAPANESE_DIVISIONS}が 0 のとき|refused|  ${JAPANESE_DIVISIONS}\n"
    "x${ENGLISH_TURNS}, ${ENGLISH_TURNS}s|accepted|x${ENGLISH_TURNS}, ${ENGLISH_TURNS}s"
    "a negative @ENGLISH_TURNS@ with|accepted|a negative ${ENGLISH_TURNS} with"
    "@JAPANESE_DIVISIONS@が 0 のとき|accepted|${JAPANESE_DIVISIONS}が 0 のとき")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 line)
  list(GET case 1 verdict)
  list(GET case 2 expected)
  math(EXPR index "${index} + 1")
  set(template ${WORK}/case-${index}.in)
  file(WRITE ${template} "${line}\n")
  execute_process(COMMAND ${WRITER} ${template} ${WORK}/case-${index}.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(verdict STREQUAL "refused")
    string(FIND "${errors}" "${expected}" at)
    if(status EQUAL 0 OR at LESS 0)
      message(FATAL_ERROR "'${line}': ended with ${status}, not refused naming '${expected}':\n"
                          "${errors}")
    endif()
  else()
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "'${line}': refused (${status}):\n${errors}")
    endif()
    file(READ ${WORK}/case-${index}.txt written)
    string(FIND "${written}" "${expected}" at)
    if(at LESS 0)
      message(FATAL_ERROR "'${line}': the text written, '${written}', lacks '${expected}'")
    endif()
  endif()
endforeach()

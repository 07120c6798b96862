# Runs the comment filter on a header that holds each kind of comment and compares the result
# with the expected text, line for line. Arguments (-D): FILTER, INPUT, EXPECTED.

find_program(AWK NAMES awk mawk gawk REQUIRED)
execute_process(COMMAND ${AWK} -f ${FILTER} ${INPUT} RESULT_VARIABLE result
                OUTPUT_VARIABLE filtered ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The filter failed: ${error}")
endif()
file(READ ${EXPECTED} expected)
if(NOT filtered STREQUAL expected)
  message(FATAL_ERROR "The filter wrote\n${filtered}\ninstead of\n${expected}")
endif()

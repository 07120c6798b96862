# Runs the documentation check on the fixture headers, where some classes carry a comment
# and some do not: the check must fail and name exactly the classes without one.
# Arguments (-D): DOXYGEN, DOXYFILE, CHECK (check-docs.cmake), FIXTURE, OUTPUT.

execute_process(COMMAND ${CMAKE_COMMAND} -DDOXYGEN=${DOXYGEN} -DDOXYFILE=${DOXYFILE}
                -DOUTPUT=${OUTPUT} -DINPUT=${FIXTURE} -DSTRICT=ON -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed headers with undocumented classes:\n${out}")
endif()

file(READ ${OUTPUT}/undocumented.txt listed)
set(undocumented lx::TUncommented lx::TSeparated lx::TSeparated::TNestedUncommented)
# Documented, or private and so no part of the interface.
set(not_named lx::TCommented lx::TFileDescribed lx::TSeparated::TNestedCommented
    lx::TSeparated::TPrivateUncommented)
foreach(class ${undocumented})
  if(NOT listed MATCHES ": ${class}\n")
    message(FATAL_ERROR "The check did not name ${class}:\n${listed}")
  endif()
endforeach()
foreach(class ${not_named})
  if(listed MATCHES ": ${class}\n")
    message(FATAL_ERROR "The check named ${class}, which has a comment or is private:\n${listed}")
  endif()
endforeach()

# Runs Doxygen and lists the public classes it found without a description of their own.
# Arguments (-D): DOXYGEN (the program), DOXYFILE (the project's settings), OUTPUT (the folder
# to write into), INPUT (optional: other input than the settings name), STRICT (ON: an
# undocumented class is an error; otherwise a warning). The list is also written to
# OUTPUT/undocumented.txt, one "file:line: class" a line.

if(NOT DOXYGEN)
  message(FATAL_ERROR "Doxygen is not installed (scripts/install-deps installs it)")
endif()
find_program(AWK NAMES awk mawk gawk REQUIRED)
file(MAKE_DIRECTORY ${OUTPUT})
set(settings "@INCLUDE = \"${DOXYFILE}\"\n")
string(APPEND settings "OUTPUT_DIRECTORY = \"${OUTPUT}\"\n")
string(APPEND settings "WARN_LOGFILE = \"${OUTPUT}/warnings.log\"\n")
# The XML output is what the check reads: Doxygen's own warning skips a class that has a
# documented nested class.
string(APPEND settings "GENERATE_XML = YES\nXML_PROGRAMLISTING = NO\n")
if(INPUT)
  string(APPEND settings "INPUT = \"${INPUT}\"\nUSE_MDFILE_AS_MAINPAGE =\n")
endif()
file(WRITE ${OUTPUT}/Doxyfile.run ${settings})
file(REMOVE_RECURSE ${OUTPUT}/xml ${OUTPUT}/warnings.log)

execute_process(COMMAND ${DOXYGEN} ${OUTPUT}/Doxyfile.run WORKING_DIRECTORY ${OUTPUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Doxygen failed (${result}):\n${out}")
endif()

file(GLOB compounds ${OUTPUT}/xml/class*.xml ${OUTPUT}/xml/struct*.xml ${OUTPUT}/xml/union*.xml)
set(undocumented "")
if(compounds)
  execute_process(COMMAND ${AWK} -f ${CMAKE_CURRENT_LIST_DIR}/undocumented-classes.awk ${compounds}
                  RESULT_VARIABLE result OUTPUT_VARIABLE undocumented ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Reading Doxygen's XML failed: ${error}")
  endif()
endif()
file(WRITE ${OUTPUT}/undocumented.txt "${undocumented}")
if(undocumented)
  string(REGEX MATCHALL "\n" lines "${undocumented}")
  list(LENGTH lines count)
  set(text "${count} public classes have no description (a comment directly above them):\n")
  if(STRICT)
    message(FATAL_ERROR "${text}${undocumented}")
  endif()
  message(WARNING "${text}${undocumented}")
endif()
message(STATUS "Documentation written to ${OUTPUT}/html")

# cmake -DTOOL=name [-DARGS=a;b] -DFILE=path [-DNO_OUTPUT_ON_STDERR=ON] -P validate.cmake
# Runs TOOL ARGS FILE and fails on a non-zero status (or, with
# NO_OUTPUT_ON_STDERR, on any message); a missing tool fails the check, since
# ./build.sh test installs every tool the tests use.
find_program(_tool ${TOOL})
if(NOT _tool)
  message(FATAL_ERROR "${TOOL} is not installed, ${FILE} was not checked (./build.sh test installs it)")
endif()
execute_process(COMMAND ${_tool} ${ARGS} ${FILE}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
# The tool's findings (a formatter's output is the page itself: not shown).
if(NO_OUTPUT_ON_STDERR)
  message("${TOOL} ${FILE}:\n${_err}")
else()
  message("${TOOL} ${FILE}:\n${_out}${_err}")
endif()
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed with status ${_status}")
endif()
if(NO_OUTPUT_ON_STDERR AND NOT _err STREQUAL "")
  message(FATAL_ERROR "${TOOL} gave warnings")
endif()

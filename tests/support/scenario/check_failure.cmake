# Runs a scenario that must fail: exit code 1 and an error output matching PATTERN.
# cmake -DRUNNER=program -DSCRIPT=file -DPATTERN=regex -P check_failure.cmake
execute_process(COMMAND ${RUNNER} ${SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the scenario should fail with exit code 1, got ${result}\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "${PATTERN}")
  message(FATAL_ERROR "the errors do not match \"${PATTERN}\":\n${errors}")
endif()
message(STATUS "failed as expected:\n${errors}")

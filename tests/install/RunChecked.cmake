# Runs a program and checks both its exit status and its output (stdout and stderr together).
# cmake "-DCOMMAND=prog|arg|..." -DSTATUS=N -DOUTPUT=regex -P RunChecked.cmake
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, wanted ${STATUS}:\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${output}")
endif()
message(STATUS "exit status ${status} and output as wanted")

# Writes what `wedding --help` prints into a file, so the installed documentation
# is the binary's own usage text. Run as: cmake -DBINARY=... -DOUTPUT=... -P WriteHelp.cmake
execute_process(COMMAND ${BINARY} --help OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BINARY} --help failed: ${result}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})

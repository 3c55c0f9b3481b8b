# Builds the Debian package into OUTPUT_DIR with CPack and runs lintian on
# it; any error or warning fails. Run by CTest with -D BUILD_DIR, OUTPUT_DIR
# and LINTIAN.

file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${OUTPUT_DIR}"
                        --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()
file(GLOB package "${OUTPUT_DIR}/*.deb")
list(LENGTH package count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUTPUT_DIR}, found: ${package}")
endif()

# Informational tags are shown too, so that they can be read in the log.
execute_process(COMMAND "${LINTIAN}" --info --display-info --fail-on error,warning "${package}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
message("${report}")
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds errors or warnings in ${package}\n${errors}")
endif()

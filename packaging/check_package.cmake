# Builds the Debian package into OUTPUT_DIR with CPack, checks what it
# depends on and runs lintian on it; any error or warning fails. Run by CTest with -D BUILD_DIR, OUTPUT_DIR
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

# What the package needs to run: the toolkit (found by dpkg-shlibdeps from
# the libraries the program links), Qt's translations and its Wayland plugin.
execute_process(COMMAND dpkg-deb --field "${package}" Depends
                RESULT_VARIABLE status OUTPUT_VARIABLE depends ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${package}: ${errors}")
endif()
message("Depends: ${depends}")
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n qt6-wayland)
    if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
        message(FATAL_ERROR "${package} does not depend on ${needed}: ${depends}")
    endif()
endforeach()

# Informational tags are shown too, so that they can be read in the log.
execute_process(COMMAND "${LINTIAN}" --info --display-info --fail-on error,warning "${package}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
message("${report}")
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds errors or warnings in ${package}\n${errors}")
endif()

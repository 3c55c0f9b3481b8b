# Installs the build into a scratch prefix and checks what a desktop relies on:
# every file in its place, launcher, icon and metainfo naming one another, the
# icon renditions at their sizes, and one version in binary, metainfo and
# manual page and changelog, and the window class the launcher expects. Run by
# CTest with -D BUILD_DIR, PREFIX, APP_ID, ICON_SIZES, VERSION, BINDIR,
# DATADIR, MANDIR, DOCDIR, MAN_SOURCE, CHANGELOG and WM_CLASS (ICON_SIZES
# comma-separated).

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

function(require_file path)
    if(NOT EXISTS "${path}")
        fail("not installed: ${path}")
    endif()
endfunction()

function(require_match text regex what)
    if(NOT text MATCHES "${regex}")
        fail("${what}: no match for ${regex}")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    fail("cmake --install failed: ${status}")
endif()

set(binary "${PREFIX}/${BINDIR}/stelovir")
set(desktop "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
set(icons "${PREFIX}/${DATADIR}/icons/hicolor")
foreach(path "${binary}" "${desktop}" "${metainfo}" "${icons}/scalable/apps/${APP_ID}.svg"
             "${PREFIX}/${DOCDIR}/copyright"
             "${PREFIX}/${DATADIR}/stelovir/flightgear/addon-metadata.xml"
             "${PREFIX}/${DATADIR}/stelovir/flightgear/FGData/Protocol/stelovir.xml")
    require_file("${path}")
endforeach()
file(GLOB man_page "${PREFIX}/${MANDIR}/man1/stelovir.1" "${PREFIX}/${MANDIR}/man1/stelovir.1.gz")
if(NOT man_page)
    fail("not installed: ${PREFIX}/${MANDIR}/man1/stelovir.1[.gz]")
endif()
file(GLOB changelog "${PREFIX}/${DOCDIR}/changelog" "${PREFIX}/${DOCDIR}/changelog.gz")
if(NOT changelog)
    fail("not installed: ${PREFIX}/${DOCDIR}/changelog[.gz]")
endif()

# A PNG's width and height are the two big-endian words after the IHDR tag.
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
    set(png "${icons}/${size}x${size}/apps/${APP_ID}.png")
    require_file("${png}")
    file(READ "${png}" header OFFSET 12 LIMIT 12 HEX)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" expected "${expected}")
    string(LENGTH "${expected}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    string(TOLOWER "49484452${zeros}${expected}${zeros}${expected}" wanted)
    if(NOT header STREQUAL wanted)
        fail("${png}: not a ${size}x${size} PNG (header ${header})")
    endif()
endforeach()

file(READ "${desktop}" desktop_text)
require_match("${desktop_text}" "\nIcon=${APP_ID}\n" "${desktop}")
require_match("${desktop_text}" "\nExec=stelovir\n" "${desktop}")
require_match("${desktop_text}" "\nStartupWMClass=${WM_CLASS}\n" "${desktop}")

# Every file that names the home page or the contact has them filled in.
foreach(path "${metainfo}" "${PREFIX}/${DOCDIR}/copyright")
    file(READ "${path}" text)
    if(text MATCHES "@[A-Z_]+@")
        fail("${path}: ${CMAKE_MATCH_0} is not filled in")
    endif()
endforeach()

file(READ "${metainfo}" metainfo_text)
require_match("${metainfo_text}" "<id>${APP_ID}</id>" "${metainfo}")
require_match("${metainfo_text}" "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>"
              "${metainfo}")
require_match("${metainfo_text}" "<binary>stelovir</binary>" "${metainfo}")
# The newest release comes first and must be this version.
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo_text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("${metainfo}: newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()

file(STRINGS "${CHANGELOG}" newest LIMIT_COUNT 1)
require_match("${newest}" "^stelovir \\(${VERSION}\\) " "${CHANGELOG}")

file(STRINGS "${MAN_SOURCE}" title REGEX "^\\.TH ")
require_match("${title}" "\"stelovir ${VERSION}\"" "${MAN_SOURCE}")

execute_process(COMMAND "${binary}" --version RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "stelovir ${VERSION}\n")
    fail("${binary} --version: status ${status}, output '${output}'")
endif()

# The English translation of the interface: translations/stelovir_en.ts, its
# source texts the Russian ones collected from every source file. The build
# compiles it and embeds it in the program (src/language/); the target
# update_translations refreshes it from the sources (then translate what it
# marks unfinished), and the test test_translations fails while it is stale
# or unfinished.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(STELOVIR_TS_FILE ${PROJECT_SOURCE_DIR}/translations/stelovir_en.ts)
file(GLOB_RECURSE STELOVIR_TRANSLATED_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/web/src/*.cpp ${PROJECT_SOURCE_DIR}/web/src/*.h)
# No line numbers, so that an edit elsewhere in a file leaves the file as it
# is; no texts the sources no longer have; the core's own mark read as Qt's.
set(STELOVIR_LUPDATE_OPTIONS
    -locations none
    -no-obsolete
    -tr-function-alias QT_TRANSLATE_NOOP+=STELOVIR_TRANSLATABLE)

# The built code hardened as Debian builds its own packages: fortified
# library calls, a strong stack protector, a position-independent
# executable, control-flow protection (CET: indirect branch tracking and a
# shadow stack where the processor has them), and relocations resolved at
# start and then made read-only (-z relro -z now).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
    add_compile_options(-fcf-protection=full)
    # The linker marks a program as protected only when every object says so,
    # and the C library's start-up files of Debian 12 say nothing: the mark
    # is set outright, as all of our own code is built protected.
    add_link_options(LINKER:-z,ibt LINKER:-z,shstk)
endif()
# Fortification needs the optimiser, so a Debug build goes without.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Every library of ours is static: the installed program needs no RUNPATH
# (qt_standard_project_setup would add $ORIGIN ones).
set(CMAKE_INSTALL_RPATH "")

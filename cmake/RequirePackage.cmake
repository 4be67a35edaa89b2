# What the tests and benchmarks need beyond the game itself. When something is
# missing, configuration stops with a message naming the Debian package that
# provides it, so that no test is ever left out quietly; the play preset
# (BUILD_TESTING off) needs none of it.

# Stops the configuration: WHAT is missing, and PACKAGE provides it.
function(quorvels_missing_package package what)
    message(FATAL_ERROR
            "${what} is missing: install the Debian package ${package} "
            "(tools/install-deps.sh test installs all that the tests need), or configure "
            "with the play preset to build the game alone")
endfunction()

# Stops the configuration unless PROGRAM, which a test runs, is on the PATH.
function(quorvels_require_program program package)
    find_program(QUORVELS_PROGRAM_${program} ${program})
    if(NOT QUORVELS_PROGRAM_${program})
        quorvels_missing_package(${package} "The program ${program}, which the tests run,")
    endif()
endfunction()

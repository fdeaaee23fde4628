# calcsolver_add_test(NAME SOURCES... LIBS...): one GoogleTest executable, registered with ctest.
# Every test runs headless: Qt uses the offscreen platform. A test that hangs (a scan that
# never ends, a box nobody answers) fails after ten minutes instead of stalling the run.
include(GoogleTest)

# A cross-build finds no GoogleTest for its target; it builds Debian's copy of the sources
# (package googletest) with the project's compiler instead.
set(CALCSOLVER_GTEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built when no GoogleTest for the target is installed")
find_package(GTest QUIET)
if(NOT GTest_FOUND)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${CALCSOLVER_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # It makes the GTest:: names itself; its code is not held to this project's warnings.
    set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES
        COMPILE_WARNING_AS_ERROR OFF)
endif()

function(calcsolver_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(CMAKE_CROSSCOMPILING)
        # One start of the emulator per executable, not one per test case: starting a
        # Windows program under Wine costs far more than most of its tests.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    else()
        gtest_discover_tests(${name}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# calcsolver_add_test(NAME SOURCES... LIBS...): one GoogleTest executable, registered with ctest.
# Every test runs headless: Qt uses the offscreen platform. A test that hangs (a scan that
# never ends, a box nobody answers) fails after ten minutes instead of stalling the run.
include(GoogleTest)
find_package(GTest REQUIRED)

function(calcsolver_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60)
endfunction()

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

if(CMAKE_CROSSCOMPILING AND WIN32 AND CALCSOLVER_QT)
    set(folders "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        get_filename_component(folder "${path}" DIRECTORY)
        get_filename_component(folder "${folder}" REALPATH)
        list(APPEND folders "${folder}")
    endforeach()
    string(REPLACE ";" ":" CALCSOLVER_WINDOWS_DLL_FOLDERS "${folders}")
endif()

function(calcsolver_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(CMAKE_CROSSCOMPILING AND "calcsolver_uitest" IN_LIST T_LIBS)
        # The window's tests draw on Wine's desktop, with Qt's and the C++ runtime's DLLs on
        # Wine's search path; one at a time, as windows of two programs on one desktop would
        # take the focus from each other.
        add_test(NAME ${name}
            COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/wine_ui_test.sh
                "${CALCSOLVER_WINDOWS_DLL_FOLDERS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}"
                $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
    elseif(CMAKE_CROSSCOMPILING)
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

# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX threads variant, which
# has std::thread) and runs the built programs and tests under Wine:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake
# scripts/windows.sh does this, with CALCSOLVER_WINDOWS_PREFIX naming the folder of GMP and
# MPFR built for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Libraries and headers come from the target's folders, never the build machine's; programs
# (code generators) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${CALCSOLVER_WINDOWS_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALCSOLVER_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program stands alone: the C++ runtime and the threads library are linked in, so an
# .exe needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(CALCSOLVER_WINE wine)
if(CALCSOLVER_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CALCSOLVER_WINE})
endif()

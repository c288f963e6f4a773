# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads:
# C++ threads and Qt need them), on a Linux machine:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for Windows> -DQT_HOST_PATH=/usr
#
# Libraries, headers and CMake packages are looked for only in MinGW's own
# tree and in the prefixes given by CMAKE_PREFIX_PATH (the Qt for Windows),
# never in the host's /usr; programs (moc, rcc, windres) come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PELAGRUM_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELAGRUM_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELAGRUM_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PELAGRUM_MINGW_TRIPLE}-windres)
set(CMAKE_OBJDUMP ${PELAGRUM_MINGW_TRIPLE}-objdump)

# The prefixes are roots too: a path given in CMAKE_PREFIX_PATH is then
# searched as it is, not re-rooted under MinGW's tree. This also holds when
# Pelagrum is built inside another project with add_subdirectory.
set(CMAKE_FIND_ROOT_PATH /usr/${PELAGRUM_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross-built programs run under Wine (ctest, try_run).
find_program(PELAGRUM_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PELAGRUM_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PELAGRUM_WINE64})
endif()

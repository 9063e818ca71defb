# 64-bit Windows, with Debian's MinGW-w64 g++ in its POSIX-threads variant
# (g++-mingw-w64-x86-64-posix), named as such: the unversioned name follows an
# alternative that may point at the win32-threads one. Its programs run under
# Wine (packages wine and wine64), in a prefix of the build tree's own, so that
# ~/.wine is never used.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

# Headers and libraries come from the target's own tree, never the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Every program is linked static, so that it needs no DLL of MinGW-w64's
# runtime beside it (a program that misses one exits at once, and says nothing).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CILINDRO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CILINDRO_WINEPREFIX} WINEDEBUG=-all wine)

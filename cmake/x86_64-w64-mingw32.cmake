# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit Windows, with Debian's MinGW-w64 g++ in its POSIX-threads variant, named as such: the
# unversioned name follows an alternative that may point at the win32-threads one. Its programs
# run under Wine.
set(cilindro_target win64)
set(cilindro_target_macros "defined(_WIN64) && defined(__x86_64__) && defined(__MINGW64__)")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Static, since a program that misses a DLL of MinGW-w64's runtime exits at once, saying nothing;
# without the link's time in the PE header, so that the same sources give the same program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Wine runs in the build tree's own prefix, home (which it must leave empty: the user's is never
# written) and caches, without winemenubuilder or the downloads of Mono and Gecko. It reads Unix
# paths in the locale's character set: in the POSIX locale, a letter outside ASCII would name
# another file to Windows.
set(CILINDRO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CILINDRO_WINE_HOME ${CMAKE_BINARY_DIR}/wine-home)
set(CILINDRO_WINE_ENVIRONMENT WINEPREFIX=${CILINDRO_WINEPREFIX} HOME=${CILINDRO_WINE_HOME}
    XDG_CONFIG_HOME=${CILINDRO_WINE_HOME}/.config XDG_DATA_HOME=${CILINDRO_WINE_HOME}/.local/share
    XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/wine-cache WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d LC_ALL=C.UTF-8)
# Every Wine process runs unrandomized (inherited from setarch). Debian's Wine has no preloader to
# reserve Windows' fixed addresses, and Linux starts a heap at random up to 1 GiB past the program:
# wine64 ends near 0x7d004000, so about one start in ten thousand had its heap over 0x7ffe0000,
# where Windows maps its shared user data, and exited 1, saying nothing (WINEDEBUG=-all silences it).
set(CILINDRO_WINE_LAUNCHER setarch --addr-no-randomize)
# The Windows programs run through the emulator; tests/cmake/wine.cmake runs Wine's own through it.
set(CILINDRO_WINE_COMMAND ${CILINDRO_WINE_LAUNCHER} env ${CILINDRO_WINE_ENVIRONMENT})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CILINDRO_WINE_COMMAND} wine)

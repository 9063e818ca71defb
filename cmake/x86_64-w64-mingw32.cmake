# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit Windows, with Debian's MinGW-w64 g++ in its POSIX-threads variant
# (g++-mingw-w64-x86-64-posix), named as such: the unversioned name follows an
# alternative that may point at the win32-threads one. Its programs run under
# Wine (packages wine and wine64).
#
# The target, as the preset check knows it: its name, as CILINDRO_EXPECT_TARGET
# names it, and the compiler's predefined macros that tell it.
set(cilindro_target win64)
set(cilindro_target_macros "defined(_WIN64) && defined(__x86_64__) && defined(__MINGW64__)")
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
# runtime beside it (a program that misses one exits at once, and says nothing),
# and without the link's time in its PE header, so that the same sources give
# the same program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Wine runs in an environment of the build tree's own: its prefix, a home
# that it must leave empty, so that the user's home is never written, and a
# folder for the caches of the libraries it uses (fontconfig's, where the
# system has none). Its desktop integration (menu entries and file types, which
# winemenubuilder writes into the home) is off, and so are the downloads of
# Mono and Gecko, which no test needs. Wine reads the Unix paths in the
# locale's character set: in the POSIX locale, a path with a letter outside
# ASCII would name another file to Windows. It runs in C.UTF-8, which every
# Debian system has.
set(CILINDRO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CILINDRO_WINE_HOME ${CMAKE_BINARY_DIR}/wine-home)
set(CILINDRO_WINE_ENVIRONMENT WINEPREFIX=${CILINDRO_WINEPREFIX} HOME=${CILINDRO_WINE_HOME}
    XDG_CONFIG_HOME=${CILINDRO_WINE_HOME}/.config XDG_DATA_HOME=${CILINDRO_WINE_HOME}/.local/share
    XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/wine-cache WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d LC_ALL=C.UTF-8)
# Wine's processes run with their addresses unrandomized (setarch's
# --addr-no-randomize, which each process that Wine starts inherits): the
# Windows programs, and Wine's own programs that make the prefix and serve it.
# Debian's Wine has no preloader to reserve Windows' fixed addresses before
# anything else is mapped, and Linux starts a program's heap at random up to
# 1 GiB past its end. The loader, wine64, ends near 0x7d004000: about one start
# in ten thousand found its heap over 0x7ffe0000, where each Windows process
# maps its shared user data, and ended at once with status 1, saying nothing
# ("failed to map the shared user data" is an err: message, which WINEDEBUG=-all
# silences). Unrandomized, the heap starts right after the loader, far below.
set(CILINDRO_WINE_LAUNCHER setarch --addr-no-randomize)
# The one way a program runs in Wine's environment, unrandomized: the Windows
# programs, through the emulator, which is this command and wine, and Wine's
# own (wineboot, wineserver), which tests/cmake/wine.cmake runs through it.
set(CILINDRO_WINE_COMMAND ${CILINDRO_WINE_LAUNCHER} env ${CILINDRO_WINE_ENVIRONMENT})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CILINDRO_WINE_COMMAND} wine)

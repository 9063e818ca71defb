# 32-bit x86, Debian's i386, built on x86-64 with the host's g++ and its
# multilib (g++-multilib). Libraries come from Debian's multiarch layout, such
# as GoogleTest from libgtest-dev:i386 and libgmock-dev:i386.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

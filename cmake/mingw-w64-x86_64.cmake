# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix thread model: the win32
# one has no std::mutex or std::thread). Libraries, headers and packages are looked up only in
# the mingw root and in the prefixes given (Qt for Windows), never on the Linux host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quadrel_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quadrel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quadrel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quadrel_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${quadrel_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

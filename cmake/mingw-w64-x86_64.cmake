# Cross-building the Windows editor on Debian with mingw-w64 (g++-mingw-w64-x86-64).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Programs are 64-bit (Debian's wine64 runs those only) and carry libgcc and libstdc++ inside
# them, so kvn-model-editor.exe needs no DLL beside it. Tests run under Wine. The compilers
# are the POSIX-threads flavour: GoogleTest needs std::mutex, which the win32 flavour lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KVN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KVN_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KVN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# scripts/build-windows passes the Wine it found (scripts/deps: kvn_find_wine); otherwise the
# PATH, then Debian's place for the 64-bit loader when the wine wrapper package is absent.
find_program(KVN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KVN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KVN_WINE})
endif()

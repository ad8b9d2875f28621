# GoogleTest for the Windows tests, built with the cross compiler from Debian's googletest
# source package (the prebuilt libgtest-dev is for Linux only).
set(KVN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
# GoogleTest's own code is not held to the editor's warning rules.
add_subdirectory(${KVN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()
# Its own build defines the GTest:: names the tests link.

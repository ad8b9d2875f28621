
# fmdtool check over 10,000 generated files beside cat of the same files; it runs the real
# fmdtool and writes its files with the core's formatter.
if(TARGET fmdtool)
  add_executable(bench_fmdtool_check ${CMAKE_CURRENT_SOURCE_DIR}/fmdtool_check.cpp)
  target_link_libraries(bench_fmdtool_check PRIVATE kvn_fake_platform kvn_core
                        benchmark::benchmark)
  target_compile_definitions(bench_fmdtool_check PRIVATE KVN_FMDTOOL="$<TARGET_FILE:fmdtool>")
  add_dependencies(bench_fmdtool_check fmdtool)
endif()

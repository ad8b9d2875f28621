
# fmdtool check over 10,000 generated files beside cat of the same files; it runs the real
# fmdtool and writes its files with the core's formatter.
if(TARGET fmdtool)
  add_executable(bench_fmdtool_check ${CMAKE_CURRENT_SOURCE_DIR}/fmdtool_check.cpp)
  target_link_libraries(bench_fmdtool_check PRIVATE kvn_fake_platform kvn_core
                        benchmark::benchmark)
  # The one-file floor, linked as fmdtool is, so that both starts load the same libraries.
  add_executable(bench_raw_read_probe ${CMAKE_CURRENT_SOURCE_DIR}/raw_read_probe.cpp)
  get_target_property(fmdtool_link_options fmdtool LINK_OPTIONS)
  if(fmdtool_link_options)
    target_link_options(bench_raw_read_probe PRIVATE ${fmdtool_link_options})
  endif()
  target_compile_definitions(bench_fmdtool_check PRIVATE KVN_FMDTOOL="$<TARGET_FILE:fmdtool>"
                             KVN_RAW_READ="$<TARGET_FILE:bench_raw_read_probe>")
  add_dependencies(bench_fmdtool_check fmdtool bench_raw_read_probe)
endif()

# The start-up benchmark runs two programs of its own: the editor quitting after its first
# complete paint, and a bare Qt window with a menu bar to compare it with.
set(KVN_BENCH_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(kvn_startup_probe OBJECT ${KVN_BENCH_DIR}/startup_probe.cpp)
target_link_libraries(kvn_startup_probe PUBLIC Qt6::Core Qt6::Widgets)

add_executable(bench_editor_first_paint ${KVN_BENCH_DIR}/editor_first_paint.cpp)
target_link_libraries(bench_editor_first_paint PRIVATE kvn_startup_probe kvn_qt kvn_core)

add_executable(bench_bare_qt_window ${KVN_BENCH_DIR}/bare_qt_window.cpp)
target_link_libraries(bench_bare_qt_window PRIVATE kvn_startup_probe Qt6::Widgets)
set_target_properties(bench_bare_qt_window PROPERTIES AUTOMOC ON)

if(TARGET bench_qt_startup)
  add_dependencies(bench_qt_startup bench_editor_first_paint bench_bare_qt_window)
  target_compile_definitions(bench_qt_startup PRIVATE
    KVN_EDITOR_PROBE="$<TARGET_FILE:bench_editor_first_paint>"
    KVN_BARE_WINDOW="$<TARGET_FILE:bench_bare_qt_window>")
endif()

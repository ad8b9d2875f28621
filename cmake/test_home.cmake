# Every editor a test starts keeps its recovery files and its recent-files list in a folder of
# the build's own, one for each test, never in the user's home: running the tests leaves the
# user's state and settings as they were, and one test's left recovery file is never offered
# to another test's editor. Called at the end of each CMakeLists.txt that adds such tests (a
# test's properties can be set only from the folder that added it).
function(kvn_give_tests_a_home)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set(home "${CMAKE_BINARY_DIR}/test-home/${test}")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      "XDG_STATE_HOME=${home}/state" "XDG_CONFIG_HOME=${home}/config")
  endforeach()
endfunction()

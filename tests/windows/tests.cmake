# What only the Windows build shows: the pages with the Windows platform, in
# real windows (scripts/windows --test runs them under Wine with a display).
add_executable(pelagrum_windows_tests ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp)
target_link_libraries(pelagrum_windows_tests PRIVATE pelagrum_gui_test_support pelagrum_fit_check)
pelagrum_program_settings(pelagrum_windows_tests)
gtest_discover_tests(pelagrum_windows_tests DISCOVERY_TIMEOUT 60
  DISCOVERY_MODE ${PELAGRUM_DISCOVERY_MODE}
  EXTRA_ARGS -platform windows
  PROPERTIES TIMEOUT 180 LABELS windows)

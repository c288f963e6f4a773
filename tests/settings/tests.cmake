# The inputs remembered between runs and the settings window, through real
# settings files in a throwaway folder of each test.
pelagrum_gui_test(pelagrum_settings_tests ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp)

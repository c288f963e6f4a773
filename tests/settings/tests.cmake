# The inputs remembered between runs, the settings file and the settings
# window, through real settings files in a throwaway folder of each test.
pelagrum_gui_test(pelagrum_settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/products_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test_support.cpp)
# The list of every key a full save has written (EveryKeyEverSavedIsReadByThisVersion).
target_compile_definitions(pelagrum_settings_tests PRIVATE
  PELAGRUM_SAVED_KEYS="${CMAKE_CURRENT_LIST_DIR}/saved_keys.txt")

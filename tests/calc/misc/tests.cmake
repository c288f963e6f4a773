# The tests of this section.
pelagrum_calc_test(pelagrum_misc_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
)
pelagrum_gui_test(pelagrum_misc_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/electricity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater_page_test.cpp
)

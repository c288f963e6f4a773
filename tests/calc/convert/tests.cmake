# The tests of this section.
pelagrum_calc_test(pelagrum_convert_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity_test.cpp
)
pelagrum_gui_test(pelagrum_convert_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/converters_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/salinity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_page_test.h
)

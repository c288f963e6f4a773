pelagrum_calc_test(pelagrum_chemistry_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
)
pelagrum_gui_test(pelagrum_chemistry_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page_test.cpp
)

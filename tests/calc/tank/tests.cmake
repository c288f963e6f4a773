# The tests of this section.
pelagrum_calc_test(pelagrum_tank_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes_test.cpp
)
pelagrum_gui_test(pelagrum_tank_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate_page_test.cpp
)

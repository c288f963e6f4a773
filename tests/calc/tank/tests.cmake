# The computations of this section.
pelagrum_calc_test(pelagrum_tank_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_change_test.cpp
)

# The computations of this section.
pelagrum_calc_test(pelagrum_convert_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/specific_gravity_test.cpp
)

# The computations of this section.
pelagrum_calc_test(pelagrum_misc_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
)

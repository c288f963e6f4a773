# The computations of this section.
pelagrum_calc_test(pelagrum_chemistry_calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/computations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_consumption_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ph_scales_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carbonate_system_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ammonia_oxygen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_dose_test.cpp
)

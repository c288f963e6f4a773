# The pages of this section, each built alone.
pelagrum_page_test(pelagrum_chemistry_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/consumption_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carbonate_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ammonia_oxygen_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_dose_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_store_test.cpp
)

# The pages of this section, each built alone.
pelagrum_page_test(pelagrum_convert_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/converters_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/salinity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gravity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_page_test.h
)

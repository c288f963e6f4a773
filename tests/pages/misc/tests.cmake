# The pages of this section, each built alone.
pelagrum_page_test(pelagrum_misc_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/electricity_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater_page_test.cpp
)

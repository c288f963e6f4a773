# The pages of this section, each built alone.
pelagrum_page_test(pelagrum_tank_page_tests
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_change_page_test.cpp
)

# The pages of the Aquarium section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_change_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes_page.cpp
)

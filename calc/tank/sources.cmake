# Sources of this section: computations first, then the pages.
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes.cpp
)
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_section.cpp
)

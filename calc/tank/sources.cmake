# The computations of this section (standard library only).
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tank_volume.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_thickness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/substrate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tank_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_change.cpp
)

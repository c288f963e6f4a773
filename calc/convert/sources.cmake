# The computations of this section (standard library only).
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hydrometer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seawater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/specific_gravity.cpp
)

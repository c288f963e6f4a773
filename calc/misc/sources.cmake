# The computations of this section (standard library only).
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/electricity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater.cpp
)

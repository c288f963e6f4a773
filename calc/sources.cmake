# The number rules, then the computations of each section (standard library only).
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/format_fixed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fp_fault.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/chemistry/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tank/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/misc/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/convert/sources.cmake)

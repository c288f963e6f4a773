# Sources of this section: computations first, then the pages.
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hydrometer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seawater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity.cpp
)
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/converters_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/salinity_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_section.cpp
)

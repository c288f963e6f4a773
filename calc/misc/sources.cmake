# Sources of this section: computations first, then the pages.
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/electricity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater.cpp
)
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/electricity_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/misc_section.cpp
)

# Sources of this section: computations first, then the pages.
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium.cpp
)
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chemistry_section.cpp
)

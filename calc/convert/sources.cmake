# Sources of this section: computations first, then the pages.
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/convert_section.cpp
)

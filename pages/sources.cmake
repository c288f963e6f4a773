# The page engine and the table of sections, then the pages of each section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sections.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/chemistry/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tank/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/misc/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/convert/sources.cmake)

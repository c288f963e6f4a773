# The pages of the Conversion section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/converters_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/salinity_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conductivity_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gravity_page.cpp
)

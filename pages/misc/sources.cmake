# The pages of the Miscellaneous section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/electricity_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/heater_page.cpp
)

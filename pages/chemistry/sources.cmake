# The pages of the Chemistry section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/consumption_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carbonate_page.cpp
)

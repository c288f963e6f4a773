# Sources of this section: computations first, then the pages.
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_consumption.cpp
)
target_sources(pelagrum_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chemistry_section.cpp
)

# The computations of this section (standard library only).
target_sources(pelagrum_calc PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_consumption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ph_scales.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carbonate_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ammonia_oxygen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_dose.cpp
)

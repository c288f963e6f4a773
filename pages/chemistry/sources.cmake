# The pages of the Chemistry section.
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balling_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buffer_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrients_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnesium_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/consumption_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carbonate_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ammonia_oxygen_page.cpp
)
target_sources(pelagrum_pages PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/product_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/products_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/products_form.h
  ${CMAKE_CURRENT_LIST_DIR}/product_dose_page.cpp
)
# The products that come with the program (product_store.h).
qt_add_resources(pelagrum_pages pelagrum_products PREFIX /products
  BASE ${CMAKE_CURRENT_LIST_DIR} FILES ${CMAKE_CURRENT_LIST_DIR}/products.json)

# The widgets and the page builder.
target_sources(pelagrum_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/click_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/money_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numeric_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ruled_line_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shadow_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spin_button.cpp
)

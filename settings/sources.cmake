# The settings: the program's settings file, the inputs it remembers, and the settings window.
target_sources(pelagrum_settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/interface_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_aliases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remembered_inputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_form.cpp
)

# The shell: start-up, the main window and its parts, the About window, and the resources.
target_sources(pelagrum_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/banner_rotator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_switcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stepped_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../resources/pelagrum.qrc
)

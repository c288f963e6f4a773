# The maker's site: links opened in the browser, downloads, the new-version
# window; on Windows the browser comes from the registry (win/).
target_sources(pelagrum_online PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/new_version_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/site.cpp
)
if(WIN32)
  target_sources(pelagrum_online PRIVATE ${CMAKE_CURRENT_LIST_DIR}/win/windows_browser.cpp)
endif()

# The web site on 127.0.0.1 and the files of the stand-in programs, for the
# offscreen tests here and the tests under an X server.
add_library(pelagrum_http_test_server STATIC
  ${CMAKE_CURRENT_LIST_DIR}/http_test_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stand_in_files.cpp
)
set_target_properties(pelagrum_http_test_server PROPERTIES AUTOMOC ON)
target_link_libraries(pelagrum_http_test_server PUBLIC pelagrum_test_files Qt6::Network GTest::gtest)
target_include_directories(pelagrum_http_test_server PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(pelagrum_http_test_server PRIVATE ${PELAGRUM_WARNINGS})

add_library(pelagrum_online_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/online_test_support.cpp)
target_link_libraries(pelagrum_online_test_support PUBLIC pelagrum_gui_test_support
  pelagrum_http_test_server)
target_compile_options(pelagrum_online_test_support PRIVATE ${PELAGRUM_WARNINGS})

pelagrum_gui_test(pelagrum_online_tests
  ${CMAKE_CURRENT_LIST_DIR}/online_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/download_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/banner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/version_test.cpp
)
target_link_libraries(pelagrum_online_tests PRIVATE pelagrum_online_test_support)

# On Windows the window tests open links through the registry's http command:
# a stand-in browser beside the tests records what it receives.
if(WIN32)
  add_executable(pelagrum_standin_browser ${CMAKE_CURRENT_LIST_DIR}/win/standin_browser.cpp)
  target_link_options(pelagrum_standin_browser PRIVATE -municode)
  target_link_libraries(pelagrum_standin_browser PRIVATE shell32)
  add_dependencies(pelagrum_online_tests pelagrum_standin_browser)
endif()

# The Windows way of opening links, built with MinGW and run under Wine.
find_program(PELAGRUM_MINGW_CXX x86_64-w64-mingw32-g++)
if(UNIX AND PELAGRUM_MINGW_CXX AND EXISTS /usr/lib/wine/wine64)
  add_test(NAME WindowsBrowser.UnderWine
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/win/run_under_wine.sh ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(WindowsBrowser.UnderWine PROPERTIES TIMEOUT 300)
else()
  message(STATUS "Pelagrum: MinGW or Wine is missing: the Windows browser test is left out")
endif()

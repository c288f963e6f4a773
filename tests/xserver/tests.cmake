# Tests under a real X server: each test program starts Xvfb and the openbox
# window manager of its own (xserver_main.cpp) and runs the program's windows
# on the xcb platform. Needs xvfb, openbox, xdg-utils, desktop-file-utils and
# the XCB development files (XTEST included).
find_program(PELAGRUM_XVFB Xvfb)
find_program(PELAGRUM_OPENBOX openbox)
find_program(PELAGRUM_XDG_OPEN xdg-open)
find_program(PELAGRUM_UPDATE_DESKTOP_DATABASE update-desktop-database)
find_package(X11)
if(PELAGRUM_XVFB AND PELAGRUM_OPENBOX AND PELAGRUM_XDG_OPEN AND PELAGRUM_UPDATE_DESKTOP_DATABASE
   AND X11_xcb_FOUND AND X11_xcb_xtest_FOUND)
  add_library(pelagrum_xserver_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/xserver_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x_desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_test.cpp
  )
  set_target_properties(pelagrum_xserver_test_support PROPERTIES AUTOMOC ON)
  target_link_libraries(pelagrum_xserver_test_support PUBLIC
    pelagrum_gui pelagrum_http_test_server Qt6::Test GTest::gtest X11::xcb X11::xcb_xtest)
  target_include_directories(pelagrum_xserver_test_support PUBLIC
    ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
  target_compile_options(pelagrum_xserver_test_support PRIVATE ${PELAGRUM_WARNINGS})
  target_compile_definitions(pelagrum_xserver_test_support PRIVATE
    PELAGRUM_XVFB="${PELAGRUM_XVFB}" PELAGRUM_OPENBOX="${PELAGRUM_OPENBOX}"
    PELAGRUM_UPDATE_DESKTOP_DATABASE="${PELAGRUM_UPDATE_DESKTOP_DATABASE}")

  add_executable(pelagrum_xserver_tests
    ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/links_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
  )
  target_link_libraries(pelagrum_xserver_tests PRIVATE pelagrum_xserver_test_support pelagrum_fit_check)
  pelagrum_program_settings(pelagrum_xserver_tests)
  target_compile_definitions(pelagrum_xserver_tests PRIVATE
    PELAGRUM_PROGRAM="$<TARGET_FILE:pelagrum>"
    PELAGRUM_ICONS="${PROJECT_SOURCE_DIR}/packaging/icons")
  add_dependencies(pelagrum_xserver_tests pelagrum)
  set(xserver_test_properties TIMEOUT 180 LABELS xserver)
  if(PELAGRUM_SANITIZE)
    # The xcb platform's keyboard library trips AddressSanitizer's strict
    # string checks (see asan.supp).
    list(APPEND xserver_test_properties ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append::suppressions=${CMAKE_CURRENT_LIST_DIR}/asan.supp")
  endif()
  gtest_discover_tests(pelagrum_xserver_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ${xserver_test_properties})
  # The window on a netbook's screen, with and without a task bar.
  gtest_discover_tests(pelagrum_xserver_tests DISCOVERY_TIMEOUT 60
    TEST_PREFIX Screen1024x600. TEST_FILTER "Screen.*"
    PROPERTIES ${xserver_test_properties} ENVIRONMENT PELAGRUM_TEST_SCREEN=1024x600)
else()
  message(STATUS "Pelagrum: Xvfb, openbox, xdg-utils, desktop-file-utils or the XCB XTEST files are missing: the X-server tests are left out")
endif()

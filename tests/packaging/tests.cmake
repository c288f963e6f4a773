# The install tree and its desktop files (needs desktop-file-utils and appstream).
add_test(NAME Packaging.InstallTree
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${PROJECT_BINARY_DIR} ${PELAGRUM_APP_ID} ${PROJECT_VERSION})

# The install tree and its desktop files (needs desktop-file-utils and appstream).
add_test(NAME Packaging.InstallTree
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${PROJECT_BINARY_DIR} ${PELAGRUM_APP_ID} ${PROJECT_VERSION})
# scripts/windows --dry-run lists what it would change on the machine and
# changes nothing (the machine played by stand-in commands).
add_test(NAME Packaging.WindowsDryRun
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_windows_dry_run.sh ${PROJECT_SOURCE_DIR})

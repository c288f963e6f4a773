# CPack's per-package settings of the Windows packages (CPACK_PROJECT_CONFIG_FILE
# in CMakeLists.txt), read by cpack for each generator:
#   NSIS: Pelagrum-<version>-setup.exe
#   ZIP:  Pelagrum-<version>-portable.zip, holding the program folder under
#         the same name
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "Pelagrum-${CPACK_PACKAGE_VERSION}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "Pelagrum-${CPACK_PACKAGE_VERSION}-portable")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

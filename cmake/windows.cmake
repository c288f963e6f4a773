# The Windows program: its resources (icon, version information), a GUI
# subsystem executable (no console window), and an install step that makes
# a folder that runs on its own: the program, the Qt libraries and plugins
# it loads, the MinGW runtime, Qt's Russian texts and a qt.conf that points
# Qt at them.

set(PELAGRUM_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
configure_file(${PELAGRUM_WINDOWS_DIR}/pelagrum.rc.in ${CMAKE_CURRENT_BINARY_DIR}/pelagrum.rc @ONLY)
target_sources(pelagrum PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pelagrum.rc)
set_target_properties(pelagrum PROPERTIES WIN32_EXECUTABLE ON)

if(NOT PELAGRUM_INSTALL)
  return()
endif()

# Qt's Russian texts: Qt for Windows carries none of its own translations;
# the .qm files are the same on every platform, so the host's serve.
find_file(PELAGRUM_QTBASE_RU qtbase_ru.qm
  PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

install(TARGETS pelagrum RUNTIME DESTINATION .)
# The journal plugin beside the program, the first place it is looked for.
install(TARGETS pelagrum_journal_plugin LIBRARY DESTINATION . RUNTIME DESTINATION .)
install(FILES ${PELAGRUM_WINDOWS_DIR}/qt.conf LICENSE README.md DESTINATION .)
if(PELAGRUM_QTBASE_RU)
  install(FILES ${PELAGRUM_QTBASE_RU} DESTINATION translations)
else()
  message(WARNING "qtbase_ru.qm not found: the Windows program shows Qt's own texts in English")
endif()

# The plugins the program loads: the platform, the native style, JPEG for
# the header picture, and for the journal the SQLite driver.
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(PELAGRUM_QT_PLUGINS
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  imageformats/qjpeg.dll
  sqldrivers/qsqlite.dll
)
foreach(plugin IN LISTS PELAGRUM_QT_PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${qt_plugins}/${plugin} DESTINATION plugins/${folder})
  list(APPEND PELAGRUM_DEPLOYED_PLUGINS ${qt_plugins}/${plugin})
endforeach()

# The DLLs the program and its plugins load (the journal plugin's Qt SQL among
# them), from Qt's and MinGW's folders.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE mingw_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE mingw_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mingw_runtime_dir ${mingw_libstdcxx} DIRECTORY)
get_filename_component(mingw_pthread_dir ${mingw_winpthread} DIRECTORY)
install(CODE "
  set(PELAGRUM_BINARIES \$<TARGET_FILE:pelagrum> \$<TARGET_FILE:pelagrum_journal_plugin> ${PELAGRUM_DEPLOYED_PLUGINS})
  set(PELAGRUM_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${mingw_runtime_dir} ${mingw_pthread_dir})
  set(PELAGRUM_OBJDUMP ${CMAKE_OBJDUMP})
  set(PELAGRUM_STRIP ${CMAKE_STRIP})
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/deploy_windows.cmake)

# The layering of the sources, checked against the layers the build links,
# and the rooms of the journal against their lists (journal/rooms.cmake).
set(layer_table "")
foreach(layer IN LISTS PELAGRUM_LAYERS)
  list(JOIN PELAGRUM_LAYER_USES_${layer} "," uses)
  string(APPEND layer_table "${layer}:${uses}|")
endforeach()
include(${PROJECT_SOURCE_DIR}/journal/rooms.cmake)
set(room_table "")
set(room_qt_table "")
foreach(room IN LISTS PELAGRUM_JOURNAL_ROOMS)
  list(JOIN PELAGRUM_JOURNAL_ROOM_USES_${room} "," uses)
  string(APPEND room_table "${room}:${uses}|")
  list(JOIN PELAGRUM_JOURNAL_ROOM_QT_${room} "," modules)
  string(APPEND room_qt_table "${room}:${modules}|")
endforeach()
# The header folders of the Qt modules that the rooms' lists name: a header
# found in one of them is of that module ("QtWidgets/QWidget" or "QWidget").
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets Sql)
set(qt_module_folders "")
foreach(module Gui Widgets Sql)
  get_target_property(folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER folders INCLUDE REGEX "/Qt${module}$")
  list(GET folders 0 folder)
  string(APPEND qt_module_folders "${module}:${folder}|")
endforeach()
pelagrum_calc_test(pelagrum_layer_tests ${CMAKE_CURRENT_LIST_DIR}/layer_test.cpp)
target_compile_definitions(pelagrum_layer_tests PRIVATE
  "PELAGRUM_LAYER_TABLE=\"${layer_table}\"" "PELAGRUM_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\""
  "PELAGRUM_JOURNAL_ROOM_TABLE=\"${room_table}\""
  "PELAGRUM_JOURNAL_ROOM_QT_TABLE=\"${room_qt_table}\""
  "PELAGRUM_QT_MODULE_FOLDERS=\"${qt_module_folders}\"")

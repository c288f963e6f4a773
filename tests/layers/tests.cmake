# The layering of the sources, checked against the layers the build links.
set(layer_table "")
foreach(layer IN LISTS PELAGRUM_LAYERS)
  list(JOIN PELAGRUM_LAYER_USES_${layer} "," uses)
  string(APPEND layer_table "${layer}:${uses}|")
endforeach()
pelagrum_calc_test(pelagrum_layer_tests ${CMAKE_CURRENT_LIST_DIR}/layer_test.cpp)
target_compile_definitions(pelagrum_layer_tests PRIVATE
  "PELAGRUM_LAYER_TABLE=\"${layer_table}\"" "PELAGRUM_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")

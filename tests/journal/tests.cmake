# The measurement journal: a test program per room of the journal
# (tests/journal/<room>/, a file per unit), on real SQLite files in
# temporary folders, the journal's library linked in; and the window the
# program opens through its plugin.
function(pelagrum_journal_test name)
  pelagrum_gui_test(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE pelagrum_journal)
endfunction()

# The chart: what it shows, its axes, its drawing (into images), the mouse,
# its panel.
pelagrum_journal_test(pelagrum_journal_chart_tests
  ${CMAKE_CURRENT_LIST_DIR}/chart/journal_chart_axes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart/journal_chart_data_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart/journal_chart_interaction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart/journal_chart_painter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart/journal_chart_panel_test.cpp
)
# The storage: the chart's queries against a reduction by hand.
pelagrum_journal_test(pelagrum_journal_storage_tests
  ${CMAKE_CURRENT_LIST_DIR}/storage/journal_chart_queries_test.cpp
)

# CSV files: decoding, splitting, the columns, their dates and layout, the
# record reader.
pelagrum_journal_test(pelagrum_journal_csv_tests
  ${CMAKE_CURRENT_LIST_DIR}/csv/column_role_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv/import_dates_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv/import_decoder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv/import_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv/import_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv/import_splitter_test.cpp
)
# The window: the import's mapping dialog, the CSV jobs it runs, the window
# the program opens through its plugin.
pelagrum_journal_test(pelagrum_journal_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/window/journal_csv_jobs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/journal_import_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_window_test.cpp
)
# Files of other programs, as they wrote them, under ":/fixtures".
foreach(target pelagrum_journal_csv_tests pelagrum_journal_window_tests)
  qt_add_resources(${target} ${target}_fixtures PREFIX /fixtures
    BASE ${CMAKE_CURRENT_LIST_DIR}/fixtures FILES ${CMAKE_CURRENT_LIST_DIR}/fixtures/russian_excel.csv)
endforeach()

pelagrum_journal_test(pelagrum_journal_tests ${CMAKE_CURRENT_LIST_DIR}/journal_test.cpp)
pelagrum_journal_test(pelagrum_journal_database_tests
  ${CMAKE_CURRENT_LIST_DIR}/journal_database_test.cpp)

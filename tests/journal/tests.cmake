# The measurement journal: its parts on real SQLite files (the journal's
# library linked in), the window the program opens through its plugin, and
# the import of CSV files of other layouts (the reader and its dialog).
pelagrum_gui_test(pelagrum_journal_tests ${CMAKE_CURRENT_LIST_DIR}/journal_test.cpp)
target_link_libraries(pelagrum_journal_tests PRIVATE pelagrum_journal)
pelagrum_gui_test(pelagrum_journal_window_tests ${CMAKE_CURRENT_LIST_DIR}/journal_window_test.cpp)
target_link_libraries(pelagrum_journal_window_tests PRIVATE pelagrum_journal)
pelagrum_gui_test(pelagrum_journal_database_tests ${CMAKE_CURRENT_LIST_DIR}/journal_database_test.cpp)
target_link_libraries(pelagrum_journal_database_tests PRIVATE pelagrum_journal)
# The chart, drawn into images from real SQLite files, and the values per
# column it is drawn from.
pelagrum_gui_test(pelagrum_journal_chart_tests ${CMAKE_CURRENT_LIST_DIR}/journal_chart_test.cpp)
target_link_libraries(pelagrum_journal_chart_tests PRIVATE pelagrum_journal)
pelagrum_gui_test(pelagrum_journal_import_tests ${CMAKE_CURRENT_LIST_DIR}/journal_import_test.cpp)
target_link_libraries(pelagrum_journal_import_tests PRIVATE pelagrum_journal)
# Files of other programs, as they wrote them, under ":/fixtures".
qt_add_resources(pelagrum_journal_import_tests journal_import_fixtures PREFIX /fixtures
  BASE ${CMAKE_CURRENT_LIST_DIR}/fixtures FILES ${CMAKE_CURRENT_LIST_DIR}/fixtures/russian_excel.csv)

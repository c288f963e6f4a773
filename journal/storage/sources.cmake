# The journal's SQLite file: the connection and what its errors mean, the
# schema and the opening, an entry as a row, the rows and changes, the
# chart's queries, the import's transaction, the summaries per hour, day and
# week, the copies, and the notifier that says what changed. Qt SQL, no
# widgets.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entry_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_queries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_import.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_notifier.h
  ${CMAKE_CURRENT_LIST_DIR}/journal_schema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_summaries.cpp
)

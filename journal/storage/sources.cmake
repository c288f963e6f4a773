# The journal's SQLite file: the summaries per hour, day and week.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_summaries.cpp
)

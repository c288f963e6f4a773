# The window and what it runs: the CSV work of its background jobs.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_csv_jobs.cpp
)

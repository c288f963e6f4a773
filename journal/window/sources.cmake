# The window and what it runs: the import's mapping dialog, the background
# jobs and their CSV work.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_csv_jobs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_import_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_job.cpp
)

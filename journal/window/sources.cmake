# The journal's window: the table of entries with its model, the entry form,
# the import's mapping dialog, the background jobs and their CSV work.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_csv_jobs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_entry_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_import_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_job.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_model.cpp
)

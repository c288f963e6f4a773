# The journal's core: the parameters and entries, the columns of its table
# and files, dates and numbers read from and written as text, the time units,
# the progress of a background job. Qt Core only.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_dates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_merge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_parameters.cpp
)

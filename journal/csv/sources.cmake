# CSV files: decoding, the RFC 4180 splitter, the columns and their layout,
# the dates of other programs, the record reader, the export. Qt Core only;
# nothing of the storage (the export takes its rows through functions).
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/column_role.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_dates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_splitter.cpp
)

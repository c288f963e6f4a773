# The measurement journal's library, pelagrum_journal: the sources of each of
# its rooms (rooms.cmake), each room's own sources.cmake; the plugin's entry
# point is journal/CMakeLists.txt's.
include(${CMAKE_CURRENT_LIST_DIR}/core/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/csv/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/storage/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/chart/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/window/sources.cmake)
# Not yet in rooms: the database and its summaries, the table model, the
# entry form, the import's mapping dialog, the window and its jobs.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_entry_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_model.cpp
)

# The measurement journal's library, pelagrum_journal: the sources of each of
# its rooms (rooms.cmake), each room's own sources.cmake; the plugin's entry
# point is journal/CMakeLists.txt's.
foreach(room IN LISTS PELAGRUM_JOURNAL_ROOMS)
  include(${CMAKE_CURRENT_LIST_DIR}/${room}/sources.cmake)
endforeach()

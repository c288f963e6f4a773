# The chart: what it shows (its data, read through the storage's chart
# queries), where (its layout and the rules of its axes), its drawing, what
# the mouse does on it, the widget that puts them together, and its panel of
# choices.
target_sources(pelagrum_journal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_axes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_interaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_chart_panel.cpp
)

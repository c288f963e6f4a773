# The journal's rooms: one folder each, with its sources.cmake. What each
# room uses of the others is listed here, a room by its name or one header of
# a room by its path below journal/, and so are the Qt modules it uses beside
# Qt Core. The journal is one library, so the build links them all together:
# the layer test (tests/layers/) holds the rooms to these lists, reading
# every #include of the journal's sources.
#   core     the parameters, entries, dates and numbers read from text, the
#            time units, the consumption, the merge rule of an import
#   csv      CSV files: decoding, splitting, their layout, the record reader,
#            the export
#   storage  the SQLite journal: connection, schema, rows and changes, the
#            chart's queries, the import's transaction, summaries, copies
#   chart    the chart: its data, axes, painting, interaction and panel
#   window   the window, the entry form, the import dialog, the table model,
#            the background jobs
set(PELAGRUM_JOURNAL_ROOMS core csv storage chart window)
set(PELAGRUM_JOURNAL_ROOM_USES_core "")
set(PELAGRUM_JOURNAL_ROOM_USES_csv core)
set(PELAGRUM_JOURNAL_ROOM_USES_storage core csv/import_line.h)
set(PELAGRUM_JOURNAL_ROOM_USES_chart core storage)
set(PELAGRUM_JOURNAL_ROOM_USES_window core csv storage chart)
set(PELAGRUM_JOURNAL_ROOM_QT_core "")
set(PELAGRUM_JOURNAL_ROOM_QT_csv "")
set(PELAGRUM_JOURNAL_ROOM_QT_storage Sql)
set(PELAGRUM_JOURNAL_ROOM_QT_chart Gui Widgets)
set(PELAGRUM_JOURNAL_ROOM_QT_window Gui Widgets)

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "journal/core/journal_entry.h"
#include "journal_database.h"
#include "journal_import.h"
#include "journal_job.h"

// The journal as CSV: UTF-8 with a byte-order mark, ";" between fields, a
// header line of the table's captions, one line per entry (oldest first),
// the numbers and dates as the table shows them, fields quoted as RFC 4180
// says where they hold ";", a quote or a line break, CRLF at the end of
// every line. The file is written a line at a time: the header (with the
// byte-order mark), then each entry's line, the table's texts with the
// given decimal separator.
QByteArray JournalCsvHeader();
QByteArray JournalCsvLine(const JournalEntry& entry, const QString& separator);

// Writes the journal at `journal` as CSV to `target` through QSaveFile, on
// connections of its own (so it may run in another thread), reading and
// writing a chunk at a time, with `progress` counting the entries written.
// The file is replaced only when everything was written: on a failure (the
// reason in `error`) or when cancelled the old file stays as it was.
struct CsvExport {
    bool ok = false;
    bool cancelled = false;
    QString error;
};
CsvExport ExportJournalCsv(const QString& journal, const QString& target, const QString& separator,
                           JournalJob::Progress& progress);

// Imports the file at `file`, read with `layout`, into the journal at
// `journal` in one transaction, on connections of its own (so it may run in
// another thread), a chunk at a time, `progress` counting the bytes read.
// A bad line, a failure or a cancel imports nothing.
struct CsvImport {
    bool ok = false;
    bool cancelled = false;
    QString error;       // why the file or the journal failed
    int lines = 0;       // the good records
    int badLines = 0;    // the bad records,
    QStringList errors;  // the first kMaxListedErrors of them ("Строка 3: …")
    JournalDatabase::ImportResult result;
    // The columns the layout skipped that held values.
    std::vector<ImportSkippedColumn> skippedColumns;
};
inline constexpr int kMaxListedErrors = 20;
CsvImport ImportJournalCsv(const QString& journal, const QString& file, const ImportLayout& layout,
                           JournalJob::Progress& progress);

// What the result of an import says of the skipped columns that held
// values: "Пропущены столбцы: Плотность (12 значений), Tank (1 значение)";
// empty when there are none.
QString SkippedColumnsText(const std::vector<ImportSkippedColumn>& columns);

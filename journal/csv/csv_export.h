#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "journal/core/job_progress.h"
#include "journal/core/journal_entry.h"

// The journal as CSV: UTF-8 with a byte-order mark, ";" between fields, a
// header line of the table's captions, one line per entry (oldest first),
// the numbers and dates as the table shows them, fields quoted as RFC 4180
// says where they hold ";", a quote or a line break, CRLF at the end of
// every line. The file is written a line at a time: the header (with the
// byte-order mark), then each entry's line, the table's texts with the
// given decimal separator.
QByteArray JournalCsvHeader();
QByteArray JournalCsvLine(const JournalEntry& entry, const QString& separator);

// Where the rows of an export come from, as the table model has its rows
// from functions: how many there are, and each of them.
struct CsvRows {
    std::function<qint64()> count;
    // Calls `take` with every entry, oldest first, until it returns false;
    // false when the rows could not be read (error() says why).
    std::function<bool(const std::function<bool(const JournalEntry&)>& take)> forEach;
    std::function<QString()> error;
};

// Writes `rows` as CSV to `target` through QSaveFile, writing a chunk at a
// time as they are read, with `progress` counting the entries written. The
// file is replaced only when everything was written: on a failure (the
// reason in `error`) or when cancelled the old file stays as it was.
struct CsvExport {
    bool ok = false;
    bool cancelled = false;
    QString error;
};
CsvExport WriteJournalCsv(const QString& target, const QString& separator, const CsvRows& rows,
                          JobProgress& progress);

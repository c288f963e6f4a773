#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "journal_parameters.h"

class JournalModel;

// The journal as CSV: UTF-8 with a byte-order mark, ";" between fields, a
// header line of the table's captions, one line per entry (oldest first),
// the numbers and dates as the table shows them, fields quoted as RFC 4180
// says where they hold ";", a quote or a line break, CRLF at the end of
// every line. The file is written a line at a time: the header (with the
// byte-order mark), then each entry's line, whose texts the model writes.
QByteArray JournalCsvHeader();
QByteArray JournalCsvLine(const JournalModel& model, const JournalEntry& entry);

// What a CSV file holds: the entries when every line is good, otherwise the
// bad lines ("Строка 3: неверная дата «…»"), at most the first 20.
struct CsvReading {
    std::vector<JournalEntry> entries;
    QStringList errors;  // the first kMaxListedErrors
    int badLines = 0;
};
inline constexpr int kMaxListedErrors = 20;

// Reads what JournalCsv writes, and the same with "," between fields and "."
// in numbers; `separator` is the decimal separator of ";" files ("." is
// taken as well).
CsvReading ReadJournalCsv(const QByteArray& data, const QString& separator);

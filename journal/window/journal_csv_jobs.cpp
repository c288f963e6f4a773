/*
 * Carries out the journal's CSV export and import as blocking functions that report through a
 * JobProgress and put failures in the returned struct. Export opens the database and lends its
 * count, its rows and its last error to the writer as callbacks. Import adds records inside one
 * transaction while it reads, and commits after the whole file was read without a device error or
 * a bad line and gave at least one good record.
 */
#include "journal_csv_jobs.h"

#include <QCoreApplication>
#include <QFile>

#include "journal/csv/import_reader.h"

CsvExport ExportJournalCsv(const QString& journal, const QString& target, const QString& separator,
                           JobProgress& progress) {
    const JournalDatabase db(journal);
    if (db.access() == JournalDatabase::Access::Unavailable) {
        CsvExport result;
        result.error = db.problem();
        return result;
    }
    // The callbacks hold db by reference, so rows must not be used after this call has returned.
    CsvRows rows;
    rows.count = [&db] { return db.count(); };
    rows.forEach = [&db](const std::function<bool(const JournalEntry&)>& take) {
        return db.forEachEntry(take);
    };
    rows.error = [&db] { return db.lastError(); };
    return WriteJournalCsv(target, separator, rows, progress);
}

CsvImport ImportJournalCsv(const QString& journal, const QString& file, const ImportLayout& layout,
                           JobProgress& progress) {
    CsvImport outcome;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        outcome.error = input.errorString();
        return outcome;
    }
    progress.total = input.size();
    JournalDatabase::Import import(journal);
    if (!import.begin()) {
        outcome.error = import.error();
        return outcome;
    }
    ImportReader reader(&input, layout);
    ImportLine line;
    while (reader.next(line)) {
        progress.done = reader.bytesRead();
        if (progress.cancelled) {
            outcome.cancelled = true;
            return outcome;  // the import rolls back
        }
        if (!line.error.isEmpty()) {
            // Bad lines are counted past the limit but listed up to it: with 25 of them badLines
            // is 25 and errors holds the first 20.
            if (++outcome.badLines <= kMaxListedErrors) {
                outcome.errors << QCoreApplication::translate("JournalCsv", "Строка %1: %2")
                                      .arg(line.line)
                                      .arg(line.error);
            }
            continue;
        }
        ++outcome.lines;
        // After a bad line nothing will be stored: the rest is only read
        // for its errors.
        if (outcome.badLines == 0 && !import.add(line.entry)) {
            outcome.error = import.error();
            return outcome;
        }
    }
    // The end of the loop does not tell the end of the file from a failed read, so the device is
    // asked before anything is committed.
    if (input.error() != QFileDevice::NoError) {
        outcome.error = input.errorString();
        return outcome;
    }
    // A file without a single record leaves here with ok false and no error, which the window
    // reports as an empty file.
    if (outcome.badLines > 0 || outcome.lines == 0) {
        return outcome;
    }
    if (!import.commit()) {
        outcome.error = import.error();
        return outcome;
    }
    outcome.result = import.result();
    outcome.skippedColumns = reader.skippedColumns();
    outcome.ok = true;
    return outcome;
}

QString SkippedColumnsText(const std::vector<ImportSkippedColumn>& columns) {
    if (columns.empty()) {
        return {};
    }
    QStringList named;
    for (const ImportSkippedColumn& column : columns) {
        named << QCoreApplication::translate("JournalCsv", "%1 (%n значений)", nullptr,
                                             column.values)
                     .arg(column.caption);
    }
    return QCoreApplication::translate("JournalCsv", "Пропущены столбцы: %1")
        .arg(named.join(QStringLiteral(", ")));
}

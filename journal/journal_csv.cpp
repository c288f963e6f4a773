/*
 * Turns the journal into CSV text and reads CSV back into it, reporting through a result struct
 * and a shared progress object. Export gathers the header and entry lines in a chunk, hands full
 * chunks to a QSaveFile and commits it after the last one. Import feeds the lines of an
 * ImportReader to one JournalDatabase::Import; an early return leaves the rollback to its
 * destructor. Both set ok last, so a result without it means that nothing was replaced or stored.
 */
#include "journal_csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "journal_database.h"
#include "journal_model.h"

namespace {

constexpr QChar kDelimiter = u';';

// Quotes are doubled before the outer pair is put on: a"b;c becomes "a""b;c". The doubling works
// on a copy, since replace() changes the string it is called on.
QString Quoted(const QString& field, QChar delimiter) {
    if (!field.contains(delimiter) && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r')) {
        return field;
    }
    QString text = field;
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QByteArray JournalCsvHeader() {
    QStringList header;
    for (const QString& caption : JournalModel::fileCaptions()) {
        header << Quoted(caption, kDelimiter);
    }
    return QByteArray("\xEF\xBB\xBF") + (header.join(kDelimiter) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray JournalCsvLine(const JournalEntry& entry, const QString& separator) {
    QStringList fields;
    for (int column = 0; column < JournalModel::kColumnCount; ++column) {
        fields << Quoted(JournalModel::CellText(entry, column, separator), kDelimiter);
    }
    return (fields.join(kDelimiter) + QStringLiteral("\r\n")).toUtf8();
}

CsvExport ExportJournalCsv(const QString& journal, const QString& target, const QString& separator,
                           JournalJob::Progress& progress) {
    // The lines go out a chunk at a time, each written straight to the file:
    // with the device's own buffer, a write that failed only at the final
    // flush (a full disk) went unnoticed by QSaveFile, which then put the
    // short file in the old one's place.
    constexpr qsizetype kChunkBytes = 1 << 20;
    CsvExport result;
    const JournalDatabase db(journal);
    if (db.access() == JournalDatabase::Access::Unavailable) {
        result.error = db.problem();
        return result;
    }
    progress.total = db.count();
    QSaveFile file(target);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QByteArray chunk = JournalCsvHeader();
    // Writes the chunk once it holds that many bytes. After a short write ok stays false, so the
    // callback stops the walk and later calls write nothing; put(0) sends whatever is left.
    auto put = [&](qsizetype atLeast) {
        if (ok && chunk.size() >= atLeast) {
            ok = file.write(chunk) == chunk.size();
            chunk.clear();
        }
        return ok;
    };
    const bool read = !ok || db.forEachEntry([&](const JournalEntry& entry) {
        chunk += JournalCsvLine(entry, separator);
        ++progress.done;
        if (progress.cancelled) {
            result.cancelled = true;
            return false;
        }
        return put(kChunkBytes);
    });
    // A walk stopped by the callback also counts as read, so a cancel is told by result.cancelled
    // and a failed write by ok.
    if (!read) {
        result.error = db.lastError();
    } else if (ok && !result.cancelled && put(0) && file.commit()) {
        result.ok = true;
        return result;
    }
    if (result.error.isEmpty() && !result.cancelled) {
        result.error = file.errorString();
    }
    file.cancelWriting();
    return result;
}

CsvImport ImportJournalCsv(const QString& journal, const QString& file, const ImportLayout& layout,
                           JournalJob::Progress& progress) {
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
            // With a limit of 20, the 21st bad line is still counted but adds no text.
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
    // Asked before the commit, so that a file whose reading broke off half-way does not store its
    // first half.
    if (input.error() != QFileDevice::NoError) {
        outcome.error = input.errorString();
        return outcome;
    }
    // No error is set here: the caller tells the two cases apart by badLines and lines.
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

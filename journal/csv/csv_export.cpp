#include "csv_export.h"

#include <QSaveFile>
#include <QStringList>

#include "journal/core/journal_columns.h"

namespace {

constexpr QChar kDelimiter = u';';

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
    for (const QString& caption : JournalColumns::FileCaptions()) {
        header << Quoted(caption, kDelimiter);
    }
    return QByteArray("\xEF\xBB\xBF") + (header.join(kDelimiter) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray JournalCsvLine(const JournalEntry& entry, const QString& separator) {
    QStringList fields;
    for (int column = 0; column < JournalColumns::kCount; ++column) {
        fields << Quoted(JournalColumns::CellText(entry, column, separator), kDelimiter);
    }
    return (fields.join(kDelimiter) + QStringLiteral("\r\n")).toUtf8();
}

CsvExport WriteJournalCsv(const QString& target, const QString& separator, const CsvRows& rows,
                          JobProgress& progress) {
    // The lines go out a chunk at a time, each written straight to the file:
    // with the device's own buffer, a write that failed only at the final
    // flush (a full disk) went unnoticed by QSaveFile, which then put the
    // short file in the old one's place.
    constexpr qsizetype kChunkBytes = 1 << 20;
    CsvExport result;
    progress.total = rows.count();
    QSaveFile file(target);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QByteArray chunk = JournalCsvHeader();
    auto put = [&](qsizetype atLeast) {
        if (ok && chunk.size() >= atLeast) {
            ok = file.write(chunk) == chunk.size();
            chunk.clear();
        }
        return ok;
    };
    const bool read = !ok || rows.forEach([&](const JournalEntry& entry) {
        chunk += JournalCsvLine(entry, separator);
        ++progress.done;
        if (progress.cancelled) {
            result.cancelled = true;
            return false;
        }
        return put(kChunkBytes);
    });
    if (!read) {
        result.error = rows.error();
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

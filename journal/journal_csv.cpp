#include "journal_csv.h"

#include <QSaveFile>
#include <QStringDecoder>

#include "journal_database.h"
#include "journal_model.h"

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

struct Record {
    int line = 0;  // the line it starts on, from 1
    QStringList fields;
    bool unterminated = false;
};

// RFC 4180 records: Qt has no CSV reader, and a note may hold the
// delimiter, quotes and line breaks, which splitting lines cannot handle.
std::vector<Record> SplitRecords(const QString& text, QChar delimiter) {
    std::vector<Record> records;
    Record record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    record.line = 1;
    auto endField = [&] {
        record.fields << field;
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        records.push_back(record);
        record = Record{};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') {
                    ++line;
                }
                field += c;
            }
            continue;
        }
        if (c == u'"' && !fieldStarted && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue;
        } else if (c == u'\n' || c == u'\r') {
            endRecord();
            record.line = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        record.unterminated = true;
    }
    if (quoted || !field.isEmpty() || !record.fields.isEmpty()) {
        endRecord();
    }
    return records;
}

bool IsBlank(const Record& record) {
    return record.fields.size() == 1 && record.fields.front().trimmed().isEmpty();
}

}  // namespace

QByteArray JournalCsvHeader() {
    QStringList header;
    for (const QString& caption : JournalModel::captions()) {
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

CsvReading ReadJournalCsv(const QByteArray& data, const QString& separator) {
    CsvReading reading;
    auto bad = [&reading](int line, const QString& reason) {
        if (++reading.badLines <= kMaxListedErrors) {
            reading.errors << QStringLiteral("Строка %1: %2").arg(line).arg(reason);
        }
    };
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError()) {
        bad(1, QStringLiteral("файл не в кодировке UTF-8"));
        return reading;
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // The delimiter is the one the header line uses.
    const QString firstLine = text.section(u'\n', 0, 0);
    const QChar delimiter = firstLine.contains(u';') ? u';' : u',';
    const QString decimal = delimiter == u';' ? separator : QStringLiteral(".");

    std::vector<Record> records = SplitRecords(text, delimiter);
    std::size_t first = 0;
    if (!records.empty() && !DateFromText(records.front().fields.value(0)).isValid()) {
        first = 1;  // the header line
        if (records.front().fields.size() != JournalModel::kColumnCount) {
            bad(records.front().line,
                QStringLiteral("неверное число полей в заголовке (%1 вместо %2)")
                    .arg(records.front().fields.size())
                    .arg(JournalModel::kColumnCount));
        }
    }
    for (std::size_t r = first; r < records.size(); ++r) {
        const Record& record = records[r];
        if (IsBlank(record)) {
            continue;
        }
        if (record.unterminated) {
            bad(record.line, QStringLiteral("кавычки не закрыты"));
            continue;
        }
        if (record.fields.size() != JournalModel::kColumnCount) {
            bad(record.line, QStringLiteral("неверное число полей (%1 вместо %2)")
                                 .arg(record.fields.size())
                                 .arg(JournalModel::kColumnCount));
            continue;
        }
        JournalEntry entry;
        entry.taken = DateFromText(record.fields.at(0));
        if (!entry.taken.isValid()) {
            bad(record.line, QStringLiteral("неверная дата «%1»").arg(record.fields.at(0)));
            continue;
        }
        QString reason;
        bool any = false;
        for (int i = 0; i < kParameterCount && reason.isEmpty(); ++i) {
            const ParameterInfo& info = kParameters[static_cast<std::size_t>(i)];
            const QString field = record.fields.at(1 + i).trimmed();
            if (field.isEmpty()) {
                continue;
            }
            auto value = ParseValue(field, decimal);
            if (!value && decimal != QStringLiteral(".")) {
                value = ParseValue(field, QStringLiteral("."));
            }
            if (!value) {
                reason = QStringLiteral("неверное число «%1» в столбце «%2»")
                             .arg(field, QString::fromUtf8(info.caption));
            } else if (*value < info.minValue || *value > info.maxValue) {
                reason = QStringLiteral("значение %1 в столбце «%2» вне диапазона от %3 до %4")
                             .arg(field, QString::fromUtf8(info.caption))
                             .arg(info.minValue)
                             .arg(info.maxValue);
            } else {
                entry.values[static_cast<std::size_t>(i)] = *value;
                any = true;
            }
        }
        entry.note = record.fields.at(JournalModel::kNoteColumn);
        if (reason.isEmpty() && entry.note.size() > kMaxNoteLength) {
            reason = QStringLiteral("заметка длиннее %1 знаков").arg(kMaxNoteLength);
        }
        if (reason.isEmpty() && !any && entry.note.trimmed().isEmpty()) {
            reason = QStringLiteral("нет ни одного значения");
        }
        if (!reason.isEmpty()) {
            bad(record.line, reason);
            continue;
        }
        reading.entries.push_back(std::move(entry));
    }
    if (reading.badLines > 0) {
        reading.entries.clear();
    }
    return reading;
}

// What the tests of the journal's CSV files share: files in every encoding
// and as a Russian spreadsheet saved them, the records a reader gives of
// them, the local time zone of a test.

#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "../journal_test_support.h"
#include "journal/csv/import_layout.h"
#include "journal/csv/import_reader.h"

using P = Parameter;
using R = ColumnRole;
using F = ImportDateFormat;

inline QByteArray Utf8(const char* text) {
    return QByteArray(text);
}

// Text in windows-1251, from the code page's table of the letters that the
// tests use (Cyrillic and ASCII), so that the test needs no converter of its
// own.
inline QByteArray Cp1251(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u >= 0x410 && u <= 0x44F) {  // А..я
            bytes += static_cast<char>(0xC0 + (u - 0x410));
        } else if (u == 0x401) {  // Ё
            bytes += static_cast<char>(0xA8);
        } else if (u == 0x451) {  // ё
            bytes += static_cast<char>(0xB8);
        } else if (u == 0xB0) {  // °
            bytes += static_cast<char>(0xB0);
        } else {
            ADD_FAILURE() << "no windows-1251 byte for U+" << std::hex << static_cast<int>(u);
        }
    }
    return bytes;
}

// A file saved by a Russian Excel (tests/journal/fixtures): windows-1251,
// ";" between fields, dates as 02.11.2026, decimal commas, a note with a
// ";" in quotes, CRLF; the headers people write: Дата, Кальций, KH, Магний,
// Нитраты, Фосфаты, Соленость, Температура, pH, Примечание; five rows.
inline QByteArray RussianExcelFile() {
    QFile file(QStringLiteral(":/fixtures/russian_excel.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Text in UTF-16 with its byte-order mark.
inline QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A device that gives at most `step` bytes a read, so that every byte of a
// file may be where a chunk ends.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(const QByteArray& data, qint64 step) : data_(data), step_(step) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min({maxSize, step_, data_.size() - at_});
        memcpy(data, data_.constData() + at_, static_cast<std::size_t>(size));
        at_ += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 step_;
    qint64 at_ = 0;
};

// The records of a device read with a layout; the skipped columns with
// values in `skipped`, when given.
inline std::vector<ImportLine> ReadDevice(QIODevice* device, const ImportLayout& layout,
                                          std::vector<ImportSkippedColumn>* skipped = nullptr) {
    ImportReader reader(device, layout);
    std::vector<ImportLine> lines;
    ImportLine line;
    while (reader.next(line)) {
        lines.push_back(line);
    }
    if (skipped != nullptr) {
        *skipped = reader.skippedColumns();
    }
    return lines;
}

inline std::vector<ImportLine> Read(const QByteArray& bytes, const ImportLayout& layout,
                                    std::vector<ImportSkippedColumn>* skipped = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDevice(&buffer, layout, skipped);
}

// The errors of the lines as "3: text", the good ones as "3".
inline std::vector<std::string> Outcomes(const std::vector<ImportLine>& lines) {
    std::vector<std::string> outcomes;
    for (const ImportLine& line : lines) {
        outcomes.push_back(std::to_string(line.line) +
                           (line.error.isEmpty() ? "" : ": " + line.error.toStdString()));
    }
    return outcomes;
}

inline ImportLayout Layout(std::vector<ColumnRole> columns, QChar separator = u';',
                           QChar decimal = u',',
                           ImportDateFormat format = ImportDateFormat::IsoMinutes) {
    ImportLayout layout;
    layout.separator = separator;
    layout.decimal = decimal;
    layout.dateFormat = format;
    layout.columns = std::move(columns);
    return layout;
}

// The local time zone of the process for a test, the one before restored
// afterwards. POSIX rules: no time-zone database is needed.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : had_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        Apply();
    }
    ~LocalZone() {
        if (had_) {
            qputenv("TZ", before_);
        } else {
            qunsetenv("TZ");
        }
        Apply();
    }

private:
    static void Apply() {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }
    bool had_;
    QByteArray before_;
};

inline QString Date(const QDateTime& taken) {
    return taken.isValid() ? DateText(taken) : QStringLiteral("invalid");
}

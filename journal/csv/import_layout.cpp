#include "import_layout.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>

#include "import_splitter.h"
#include "journal/core/journal_numbers.h"

namespace {

// The records the detection looks at.
constexpr int kDetectionRecords = 20;
// The data records whose dates choose the date format.
constexpr int kDateSampleRecords = 10;

// The records of a file's beginning (at most `count` of them that are not
// blank), with every field.
std::vector<ImportRecord> HeadRecords(const QByteArray& head, TextEncoding encoding,
                                      QChar separator, int count) {
    ImportDecoder decoder(encoding);
    BadStretches bad;
    ImportSplitter splitter(separator, {});
    QString text = decoder.decode(head, bad);
    splitter.setText(std::move(text), std::move(bad));
    std::vector<ImportRecord> records;
    while (static_cast<int>(records.size()) < count && splitter.next()) {
        if (!splitter.record().blank) {
            records.push_back(splitter.record());
        }
    }
    // The last record of a whole file needs no line break after it; that of
    // a head as long as a head is read may be cut.
    if (static_cast<int>(records.size()) < count && head.size() < kImportHeadBytes &&
        splitter.finish() && !splitter.record().blank) {
        records.push_back(splitter.record());
    }
    return records;
}

TextEncoding DetectEncoding(const QByteArray& head) {
    if (head.startsWith("\xEF\xBB\xBF")) {
        return TextEncoding::Utf8;
    }
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        return TextEncoding::Utf16;
    }
    QByteArrayView whole(head);
    // A character cut at the end of the head is no fault of the file.
    if (head.size() >= kImportHeadBytes) {
        whole.chop(OpenUtf8Tail(whole));
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(whole);  // decoding happens on conversion
    return decoder.hasError() ? TextEncoding::Windows1251 : TextEncoding::Utf8;
}

// The separator whose records all have the same number of fields, the most
// of them; else the one that splits the first record the most.
QChar DetectSeparator(const QByteArray& head, TextEncoding encoding) {
    QChar best = u';';
    int bestFields = 1;
    bool bestSteady = false;
    for (const QChar separator : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const auto records = HeadRecords(head, encoding, separator, kDetectionRecords);
        if (records.empty()) {
            continue;
        }
        const int fields = records.front().fieldCount;
        bool steady = true;
        for (const ImportRecord& record : records) {
            steady = steady && record.fieldCount == fields;
        }
        steady = steady && fields > 1;
        if ((steady && !bestSteady) || (steady == bestSteady && fields > bestFields)) {
            best = separator;
            bestFields = fields;
            bestSteady = steady;
        }
    }
    return best;
}

bool ReadsAsDate(const QString& field, ImportDateFormat format, ImportLocalClock& clock) {
    if (format == ImportDateFormat::UnixSeconds && field.trimmed().size() < 9) {
        return false;  // a value of another column, more likely than a date of 1970
    }
    return ReadImportDate(field, format, clock).isValid();
}

// The format that reads the most of the dates of the records in `column`,
// with the time of `timeColumn` when it is one (more than half of those that
// are not empty), the first of them; nothing when none does.
std::optional<ImportDateFormat> DateFormatOf(const std::vector<ImportRecord>& records, int column,
                                             int timeColumn, ImportLocalClock& clock) {
    std::optional<ImportDateFormat> best;
    int bestRead = 0;
    for (int f = 0; f < kImportDateFormatCount; ++f) {
        const auto format = static_cast<ImportDateFormat>(f);
        int read = 0;
        int filled = 0;
        for (const ImportRecord& record : records) {
            const QString field = RecordDate(record, column, timeColumn);
            if (field.trimmed().isEmpty()) {
                continue;
            }
            ++filled;
            read += ReadsAsDate(field, format, clock) ? 1 : 0;
        }
        if (read > bestRead && read * 2 > filled) {
            best = format;
            bestRead = read;
        }
    }
    return best;
}

bool LooksLikeData(const ImportRecord& record, ImportLocalClock& clock) {
    for (const QString& field : record.fields) {
        if (ReadNumber(field, u'.') || ReadNumber(field, u',')) {
            return true;
        }
        for (int f = 0; f < kImportDateFormatCount; ++f) {
            if (ReadsAsDate(field, static_cast<ImportDateFormat>(f), clock)) {
                return true;
            }
        }
    }
    return false;
}

// The columns of the records (the first one the header when `header`): by
// the header's captions, the first column of a role having it; a time
// without a date is the date and time, and a time beside dates that have
// their times is skipped; the date, when no caption names it, the column
// whose fields read as dates (in the first format that reads any column),
// its format in `dateFormat`.
std::vector<ColumnRole> MatchColumns(const std::vector<ImportRecord>& records, bool header,
                                     std::optional<ImportDateFormat>& dateFormat) {
    dateFormat.reset();
    if (records.empty()) {
        return {};
    }
    ImportLocalClock clock;
    const ImportRecord& first = records.front();
    std::vector<ColumnRole> columns(static_cast<std::size_t>(first.fieldCount), ColumnRole::Skip);
    if (header) {
        std::vector<bool> taken(kColumnRoleCount, false);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const ColumnRole role = RoleForHeader(RecordField(first, static_cast<int>(column)));
            const auto key = static_cast<std::size_t>(RoleKey(role));
            if (role != ColumnRole::Skip && !taken[key]) {
                taken[key] = true;
                columns[column] = role;
            }
        }
    }
    std::vector<ImportRecord> data(records.begin() + (header ? 1 : 0), records.end());
    if (static_cast<int>(data.size()) > kDateSampleRecords) {
        data.resize(kDateSampleRecords);
    }
    auto indexOf = [&columns](ColumnRole role) {
        const auto found = std::find(columns.begin(), columns.end(), role);
        return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
    };
    const int time = indexOf(ColumnRole::Time);
    const int date = indexOf(ColumnRole::Date);
    if (date < 0 && time >= 0) {
        columns[static_cast<std::size_t>(time)] = ColumnRole::Date;
        dateFormat = DateFormatOf(data, time, -1, clock);
        return columns;
    }
    if (date >= 0) {
        dateFormat = DateFormatOf(data, date, time, clock);
        if (!dateFormat && time >= 0) {
            dateFormat = DateFormatOf(data, date, -1, clock);
            if (dateFormat) {
                columns[static_cast<std::size_t>(time)] = ColumnRole::Skip;
            }
        }
        return columns;
    }
    std::optional<std::size_t> found;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] != ColumnRole::Skip) {
            continue;
        }
        const auto format = DateFormatOf(data, static_cast<int>(column), -1, clock);
        if (format && (!dateFormat || *format < *dateFormat)) {
            dateFormat = format;
            found = column;
        }
    }
    if (found) {
        columns[*found] = ColumnRole::Date;
    }
    return columns;
}
}  // namespace

std::vector<ColumnRole> MatchImportColumns(const QByteArray& head, const ImportLayout& layout) {
    std::optional<ImportDateFormat> dateFormat;
    return MatchColumns(HeadRecords(head, layout.encoding, layout.separator, kDetectionRecords),
                        layout.header, dateFormat);
}

ImportDetection DetectImportLayout(const QByteArray& head, const QString& decimalSeparator) {
    ImportDetection detection;
    ImportLayout& layout = detection.layout;
    layout.encoding = DetectEncoding(head);
    layout.separator = DetectSeparator(head, layout.encoding);
    // The whole head for the decimal separator: the first records may have
    // whole numbers only.
    const std::vector<ImportRecord> all =
        HeadRecords(head, layout.encoding, layout.separator, std::numeric_limits<int>::max());
    const std::vector<ImportRecord> records(
        all.begin(), all.begin() + std::min<std::ptrdiff_t>(all.size(), kDetectionRecords));

    // The header: a record that names a known column, or one with neither
    // a date nor a number.
    ImportLocalClock clock;
    layout.header = false;
    if (!records.empty()) {
        const ImportRecord& first = records.front();
        bool named = false;
        for (int column = 0; column < first.fieldCount && !named; ++column) {
            named = RoleForHeader(RecordField(first, column)) != ColumnRole::Skip;
        }
        layout.header = named || !LooksLikeData(first, clock);
    }
    std::optional<ImportDateFormat> dateFormat;
    layout.columns = MatchColumns(records, layout.header, dateFormat);
    layout.dateFormat = dateFormat.value_or(ImportDateFormat::IsoMinutes);

    // The decimal separator: "." in files with "," between fields; else the
    // one the numbers of the value columns (of every column but the date's
    // when none is known) show, when they show only one.
    layout.decimal = decimalSeparator == QStringLiteral(".") ? u'.' : u',';
    if (layout.separator == u',') {
        layout.decimal = u'.';
    } else {
        const bool anyValue = std::any_of(layout.columns.begin(), layout.columns.end(),
                                          [](ColumnRole role) { return RoleParameter(role); });
        int commas = 0;
        int points = 0;
        for (std::size_t r = layout.header ? 1 : 0; r < all.size(); ++r) {
            for (std::size_t column = 0; column < layout.columns.size(); ++column) {
                const ColumnRole role = layout.columns[column];
                if (anyValue ? !RoleParameter(role) : role == ColumnRole::Date) {
                    continue;
                }
                const QString field = RecordField(all[r], static_cast<int>(column));
                if (field.contains(u',') && ReadNumber(field, u',')) {
                    ++commas;
                } else if (field.contains(u'.') && ReadNumber(field, u'.')) {
                    ++points;
                }
            }
        }
        if (commas > 0 && points == 0) {
            layout.decimal = u',';
        } else if (points > 0 && commas == 0) {
            layout.decimal = u'.';
        }
    }

    detection.ownLayout =
        layout.encoding == TextEncoding::Utf8 &&
        (layout.separator == u';' || layout.separator == u',') && layout.header &&
        (dateFormat == ImportDateFormat::IsoMinutes || records.size() < 2) &&
        std::find(layout.columns.begin(), layout.columns.end(), ColumnRole::Skip) ==
            layout.columns.end() &&
        std::count(layout.columns.begin(), layout.columns.end(), ColumnRole::Date) == 1;
    return detection;
}

QList<QStringList> ImportPreview(const QByteArray& head, const ImportLayout& layout, int count) {
    QList<QStringList> preview;
    for (const ImportRecord& record : HeadRecords(head, layout.encoding, layout.separator, count)) {
        QStringList fields(record.fields.begin(), record.fields.end());
        // Empty fields at the end have no text kept.
        while (fields.size() < std::min(record.fieldCount, kMaxPreviewColumns)) {
            fields << QString();
        }
        preview << fields;
    }
    return preview;
}

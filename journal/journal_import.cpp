#include "journal_import.h"

#include <QCoreApplication>
#include <QDate>
#include <QIODevice>
#include <QStringDecoder>
#include <QTime>
#include <algorithm>
#include <array>
#include <limits>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include "journal/core/journal_numbers.h"

namespace {

// The Julian day of 1970-01-01, where Unix time begins.
constexpr qint64 kUnixEpochDay = 2440588;
constexpr qint64 kSecondsADay = 86400;
// The most characters kept of a field: a note longer than kMaxNoteLength is
// refused however much longer it is, and no date or number is this long, so
// that a quote never closed (the rest of the file in one field) takes no
// more memory than a good record.
constexpr qsizetype kMaxFieldChars = 4096;
// The most fields the preview keeps of a record.
constexpr int kMaxPreviewColumns = 256;
// The records the detection looks at.
constexpr int kDetectionRecords = 20;
// The data records whose dates choose the date format.
constexpr int kDateSampleRecords = 10;

// A role of a parameter in a unit other than the journal's: its caption,
// and its value in the journal's unit, (value - offset) * multiply / divide.
struct OtherUnit {
    ColumnRole role;
    Parameter parameter;
    const char* caption;
    double offset;
    double multiply;
    double divide;
};

constexpr OtherUnit kOtherUnits[] = {
    {ColumnRole::TemperatureF, Parameter::Temperature,
     QT_TRANSLATE_NOOP("JournalParameters", "Температура (°F)"), 32, 5, 9},
    {ColumnRole::KhMilliequivalents, Parameter::Kh,
     QT_TRANSLATE_NOOP("JournalParameters", "KH (mEq/L)"), 0, kDkhPerMilliequivalent, 1},
    {ColumnRole::KhCaCO3, Parameter::Kh, QT_TRANSLATE_NOOP("JournalParameters", "KH (ppm CaCO3)"),
     0, 1, kCaCO3PpmPerDkh},
};

const OtherUnit* OtherUnitOf(ColumnRole role) {
    for (const OtherUnit& unit : kOtherUnits) {
        if (unit.role == role) {
            return &unit;
        }
    }
    return nullptr;
}

// A value in the journal's unit as a column of `role` writes it.
double FromJournalUnit(ColumnRole role, double value) {
    const OtherUnit* unit = OtherUnitOf(role);
    return unit != nullptr ? value * unit->divide / unit->multiply + unit->offset : value;
}

// A field as an error message quotes it: a long one cut short.
QString Quoted(QStringView field) {
    constexpr qsizetype kShown = 50;
    return field.size() > kShown ? field.left(kShown).toString() + u'…' : field.toString();
}

// One or two digits at `at`: their value, moving `at` past them; -1 when
// there is no digit there.
int ShortNumber(QStringView text, qsizetype& at) {
    int value = DigitsAt(text, at, 1);
    if (value < 0) {
        return -1;
    }
    ++at;
    const int second = DigitsAt(text, at, 1);
    if (second >= 0) {
        value = value * 10 + second;
        ++at;
    }
    return value;
}

}  // namespace

// The wall-clock time of instants: the offset of the local time from UTC of
// each day, found once. A QDateTime in local time costs a look-up of the
// time zone each (about ten microseconds on Linux, where it goes to the C
// library's tzset), two seconds for 200,000 rows; a day's offset is taken
// as one when it is the same at the day's start and end (a day never holds
// two changes of summer time).
class ImportLocalClock {
public:
    // The journal's date of the instant `utcSeconds`.
    QDateTime wallDate(qint64 utcSeconds) {
        const qint64 day = FloorDiv(utcSeconds, kSecondsADay);
        if (day != day_) {
            day_ = day;
            const int first = OffsetAt(day * kSecondsADay);
            const int last = OffsetAt(day * kSecondsADay + kSecondsADay - 1);
            offset_ = first == last ? std::optional<int>(first) : std::nullopt;
        }
        const qint64 wall = utcSeconds + (offset_ ? *offset_ : OffsetAt(utcSeconds));
        const qint64 wallDay = FloorDiv(wall, kSecondsADay);
        const qint64 second = wall - wallDay * kSecondsADay;
        const QDate date = QDate::fromJulianDay(wallDay + kUnixEpochDay);
        if (date.year() < kFirstYear || date.year() > kLastYear) {
            return {};
        }
        return QDateTime(date, QTime(static_cast<int>(second / 3600), second % 3600 / 60), Qt::UTC);
    }

private:
    static int OffsetAt(qint64 utcSeconds) {
        return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime).offsetFromUtc();
    }

    qint64 day_ = std::numeric_limits<qint64>::min();
    std::optional<int> offset_;  // none: the offset changes that day
};

namespace {

// Unix seconds: an optional minus and at most 11 digits.
std::optional<qint64> UnixSeconds(QStringView text) {
    const bool negative = !text.isEmpty() && text[0] == u'-';
    const QStringView digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 11) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

// "2026-12-17T08:30[:15[.250]]", and "Z", "+03:00", "+0300" or "+03" after
// it or nothing: the journal's date, the local time of the instant with an
// offset, the time as it stands without one.
QDateTime Iso8601Date(QStringView text, ImportLocalClock& clock) {
    if (text.size() < 16 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' ||
        text[13] != u':') {
        return {};
    }
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    const int hour = DigitsAt(text, 11, 2);
    const int minute = DigitsAt(text, 14, 2);
    int second = 0;
    qsizetype at = 16;
    if (at < text.size() && text[at] == u':') {
        second = DigitsAt(text, at + 1, 2);
        at += 3;
        if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
            const qsizetype fraction = ++at;
            while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
                ++at;
            }
            if (at == fraction) {
                return {};
            }
        }
    }
    if (!IsJournalDate(year, month, day) || !IsClockTime(hour, minute, second)) {
        return {};
    }
    if (at == text.size()) {
        return WallDate(year, month, day, hour, minute);
    }
    int offset = 0;
    const QStringView zone = text.mid(at);
    if (zone == u"Z") {
        offset = 0;
    } else if (zone[0] == u'+' || zone[0] == u'-') {
        const int hours = DigitsAt(zone, 1, 2);
        int minutes = 0;
        if (zone.size() == 6 && zone[3] == u':') {
            minutes = DigitsAt(zone, 4, 2);
        } else if (zone.size() == 5) {
            minutes = DigitsAt(zone, 3, 2);
        } else if (zone.size() != 3) {
            return {};
        }
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) {
            return {};
        }
        offset = (hours * 60 + minutes) * 60 * (zone[0] == u'-' ? -1 : 1);
    } else {
        return {};
    }
    const qint64 days = QDate(year, month, day).toJulianDay() - kUnixEpochDay;
    return clock.wallDate(days * kSecondsADay + hour * 3600 + minute * 60 + second - offset);
}

// "12/17/2026 8:30 AM" with one or two digits of the month, the day and the
// hour (as spreadsheets write them), seconds or none.
QDateTime UsDate(QStringView text) {
    qsizetype at = 0;
    const int month = ShortNumber(text, at);
    if (month < 0 || at >= text.size() || text[at++] != u'/') {
        return {};
    }
    const int day = ShortNumber(text, at);
    if (day < 0 || at >= text.size() || text[at++] != u'/') {
        return {};
    }
    const int year = DigitsAt(text, at, 4);
    at += 4;
    if (year < 0 || at >= text.size() || text[at++] != u' ') {
        return {};
    }
    int hour = ShortNumber(text, at);
    if (hour < 0 || at >= text.size() || text[at++] != u':') {
        return {};
    }
    const int minute = DigitsAt(text, at, 2);
    at += 2;
    int second = 0;
    if (at < text.size() && text[at] == u':') {
        second = DigitsAt(text, at + 1, 2);
        at += 3;
    }
    if (text.size() - at != 3 || text[at] != u' ') {
        return {};
    }
    const QStringView half = text.mid(at + 1);
    const bool am = half.compare(u"AM", Qt::CaseInsensitive) == 0;
    const bool pm = half.compare(u"PM", Qt::CaseInsensitive) == 0;
    if ((!am && !pm) || hour < 1 || hour > 12) {
        return {};
    }
    hour = hour % 12 + (pm ? 12 : 0);
    if (!IsJournalDate(year, month, day) || !IsClockTime(hour, minute, second)) {
        return {};
    }
    return WallDate(year, month, day, hour, minute);
}

// Every format is read by hand, digit by digit, as DateFromText reads the
// journal's own: QDateTime::fromString with a format, or a regular
// expression, takes tens of microseconds a call, seconds for a file of
// 200,000 rows; this takes a fraction of one. It is stricter too: exactly
// four digits of the year, a real date of 1900 to 2200.
QDateTime ReadDate(QStringView field, ImportDateFormat format, ImportLocalClock& clock) {
    const QStringView text = field.trimmed();
    int hour = 0;
    int minute = 0;
    switch (format) {
        case ImportDateFormat::IsoMinutes:
            return ReadDateText(text, Seconds::Dropped);
        case ImportDateFormat::DottedMinutes:
        case ImportDateFormat::DottedDay: {
            if (text.size() < 10 || text[2] != u'.' || text[5] != u'.') {
                return {};
            }
            const int day = DigitsAt(text, 0, 2);
            const int month = DigitsAt(text, 3, 2);
            const int year = DigitsAt(text, 6, 4);
            if (!IsJournalDate(year, month, day)) {
                return {};
            }
            if (format == ImportDateFormat::DottedDay) {
                return text.size() == 10 ? WallDate(year, month, day, 0, 0) : QDateTime();
            }
            if (text.size() < 11 || text[10] != u' ' || !ReadClock(text, 11, hour, minute)) {
                return {};
            }
            return WallDate(year, month, day, hour, minute);
        }
        case ImportDateFormat::UsAmPm:
            return UsDate(text);
        case ImportDateFormat::Iso8601:
            return Iso8601Date(text, clock);
        case ImportDateFormat::UnixSeconds: {
            const auto seconds = UnixSeconds(text);
            return seconds ? clock.wallDate(*seconds) : QDateTime();
        }
    }
    return {};
}

}  // namespace

// Stretches of decoded text (from, to) that came from lines with bytes that
// are no UTF-8.
using BadStretches = std::vector<std::pair<qsizetype, qsizetype>>;

namespace {

// The bytes at the end of `bytes` that begin a UTF-8 sequence without its
// end: kept for the next chunk.
qsizetype OpenUtf8Tail(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = byte >= 0xF8   ? 1  // never a first byte
                                 : byte >= 0xF0 ? 4
                                 : byte >= 0xE0 ? 3
                                 : byte >= 0xC0 ? 2
                                                : 1;
        return length > back ? back : 0;
    }
    return 0;
}

qsizetype ReplacementCount(QStringView text) {
    return text.count(QChar::ReplacementCharacter);
}

// The U+FFFD characters that are in the file as such (the bytes EF BF BD).
qsizetype LiteralReplacements(QByteArrayView bytes) {
    return bytes.count(QByteArrayView("\xEF\xBF\xBD"));
}

}  // namespace

// Bytes to text, a chunk at a time: a character whose bytes are split
// between two chunks comes whole with the second. UTF-8 is decoded without
// the decoder's state (the bytes of a character cut at a chunk's end are
// kept back by hand) so that a chunk with bytes that are no UTF-8 can be
// decoded again line by line, to tell which lines have them.
class ImportDecoder {
public:
    explicit ImportDecoder(TextEncoding encoding) : encoding_(encoding) {
        switch (encoding) {
            case TextEncoding::Utf8:
                decoder_ = QStringDecoder(
                    QStringDecoder::Utf8,
                    QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
                break;
            case TextEncoding::Utf16:
                // The byte-order mark tells the byte order, and is dropped.
                decoder_ = QStringDecoder(QStringDecoder::Utf16);
                break;
            case TextEncoding::Windows1251:
#ifndef Q_OS_WIN
                // Qt knows the encodings beyond Unicode and Latin-1 through
                // ICU, which Debian's Qt is built with.
                decoder_ = QStringDecoder("windows-1251");
#endif
                break;
        }
    }

    // The text of the next chunk, and the stretches of it from lines that
    // have bytes that are no UTF-8 (they are U+FFFD in the text).
    QString decode(QByteArrayView bytes, BadStretches& bad) {
        bad.clear();
        if (encoding_ == TextEncoding::Windows1251) {
            return decode1251(bytes);
        }
        if (encoding_ == TextEncoding::Utf16) {
            return decoder_.decode(bytes);
        }
        QByteArray joined;
        if (!kept_.isEmpty()) {
            joined = kept_;
            joined.append(bytes);
            bytes = joined;
        }
        // The byte-order mark, once its three bytes are there.
        const QByteArrayView mark("\xEF\xBB\xBF");
        if (first_) {
            if (bytes.size() < mark.size() && mark.startsWith(bytes)) {
                kept_ = bytes.toByteArray();
                return {};
            }
            first_ = false;
            if (bytes.startsWith(mark)) {
                bytes = bytes.sliced(mark.size());
            }
        }
        const qsizetype open = OpenUtf8Tail(bytes);
        kept_ = bytes.last(open).toByteArray();
        bytes.chop(open);
        QString text = decoder_.decode(bytes);
        const qsizetype replaced = ReplacementCount(text);
        if (replaced == 0 || replaced == LiteralReplacements(bytes)) {
            return text;
        }
        // Line by line: line breaks are single bytes of their own in UTF-8.
        text.clear();
        qsizetype start = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' || bytes[i] == '\r' || i + 1 == bytes.size()) {
                const QByteArrayView line = bytes.sliced(start, i + 1 - start);
                const QString decoded = decoder_.decode(line);
                if (ReplacementCount(decoded) > LiteralReplacements(line)) {
                    bad.emplace_back(text.size(), text.size() + decoded.size());
                }
                text += decoded;
                start = i + 1;
            }
        }
        return text;
    }

    // Whether the file ended inside a UTF-8 sequence: its first bytes are no
    // UTF-8.
    bool endsInside() const {
        return !kept_.isEmpty();
    }

private:
    QString decode1251(QByteArrayView bytes) {
        if (bytes.isEmpty()) {
            return {};
        }
#ifdef Q_OS_WIN
        // Qt for Windows is built without ICU and knows no windows-1251;
        // Windows itself does. The code page is named: CP_ACP is 1251 only
        // on a Russian Windows. One byte is one character, so a chunk
        // never ends inside one.
        const int size = static_cast<int>(bytes.size());
        QString text(size, Qt::Uninitialized);
        const int written = MultiByteToWideChar(1251, 0, bytes.data(), size,
                                                reinterpret_cast<wchar_t*>(text.data()), size);
        text.resize(written);
        return text;
#else
        if (!decoder_.isValid()) {
            // A Qt without ICU: the digits and the Latin letters at least.
            return QString::fromLatin1(bytes);
        }
        return decoder_.decode(bytes);
#endif
    }

    TextEncoding encoding_;
    QStringDecoder decoder_;
    QByteArray kept_;  // the first bytes of a character cut at the last chunk's end
    bool first_ = true;
};

namespace {

// A record of the file, as the splitter gives it.
struct ImportRecord {
    int line = 1;                 // the line it begins on
    std::vector<QString> fields;  // the kept ones; the others are empty
    // Of the fields not kept (of a splitter that keeps some): whether each
    // has more than spaces.
    std::vector<char> filled;
    int fieldCount = 0;
    bool unterminated = false;  // a quote still open at the end of the file
    bool badEncoding = false;   // it has bytes that are no UTF-8
    bool blank = true;          // nothing but spaces and separators
};

}  // namespace

// RFC 4180 records out of text given a piece at a time: Qt has no CSV
// reader, and a note may hold the separator, quotes and line breaks, which
// splitting lines cannot handle. Runs of plain characters are copied at
// once, and only into the fields a caller keeps. A record, a quote or a
// CRLF may be split between two pieces. Lines are counted as the file's: a
// CRLF, a lone CR and a lone LF each end one.
class ImportSplitter {
public:
    // `kept`: whether each field is kept; empty: every field (the first
    // kMaxPreviewColumns).
    ImportSplitter(QChar separator, std::vector<bool> kept)
        : separator_(separator.unicode()), kept_(std::move(kept)), all_(kept_.empty()) {
        record_.fields.resize(all_ ? 0 : kept_.size());
        record_.filled.resize(all_ ? 0 : kept_.size());
    }

    // Whether the records from the next one on keep the fields not kept as
    // well (as many as are kept: a header's captions).
    void keepEvery(bool every) { every_ = every; }

    // The next piece of text; the previous one has been used up.
    void setText(QString text, BadStretches bad) {
        text_ = std::move(text);
        pos_ = 0;
        bad_ = std::move(bad);
        nextBad_ = 0;
    }

    // Moves on to the next record: true when it is complete in record();
    // false when the text ran out first.
    bool next() {
        if (complete_) {
            begin();
        }
        const auto* data = reinterpret_cast<const char16_t*>(text_.constData());
        const qsizetype size = text_.size();
        while (pos_ < size) {
            char16_t c = data[pos_];
            if (afterCr_) {
                afterCr_ = false;
                if (c == u'\n') {
                    if (inQuotes_) {
                        appendRun(pos_, 1);
                    }
                    ++pos_;
                    continue;
                }
            }
            if (quotePending_) {
                quotePending_ = false;
                if (c == u'"') {
                    appendRun(pos_, 1);
                    ++pos_;
                    continue;
                }
                inQuotes_ = false;
            }
            if (inQuotes_) {
                qsizetype end = pos_;
                while (end < size && data[end] != u'"' && data[end] != u'\r' &&
                       data[end] != u'\n') {
                    ++end;
                }
                appendRun(pos_, end - pos_);
                pos_ = end;
                if (pos_ == size) {
                    break;
                }
                c = data[pos_];
                if (c == u'"') {
                    quotePending_ = true;  // closing, or the first of two
                } else {
                    appendRun(pos_, 1);
                    ++line_;
                    afterCr_ = c == u'\r';
                }
                ++pos_;
                continue;
            }
            if (c == separator_) {
                endField();
                started_ = true;
                ++pos_;
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                ++pos_;
                ++line_;
                afterCr_ = c == u'\r';
                endRecord();
                return true;
            }
            if (c == u'"' && !fieldStarted_) {
                inQuotes_ = true;
                fieldStarted_ = true;
                started_ = true;
                record_.blank = false;
                ++pos_;
                continue;
            }
            // A quote inside a field is a character of it.
            qsizetype end = pos_;
            while (end < size && data[end] != separator_ && data[end] != u'\r' &&
                   data[end] != u'\n') {
                ++end;
            }
            if (record_.blank) {
                for (qsizetype i = pos_; i < end; ++i) {
                    if (data[i] != u' ' && data[i] != u'\t') {
                        record_.blank = false;
                        break;
                    }
                }
            }
            appendRun(pos_, end - pos_);
            fieldStarted_ = true;
            started_ = true;
            pos_ = end;
        }
        return false;
    }

    // At the end of the text: the last record, when one had begun.
    bool finish() {
        if (complete_) {
            begin();
        }
        if (quotePending_) {
            quotePending_ = false;
            inQuotes_ = false;
        }
        if (!started_) {
            return false;
        }
        record_.unterminated = inQuotes_;
        inQuotes_ = false;
        endRecord();
        return true;
    }

    // The record being read has bytes that are no UTF-8 (some the decoder
    // holds at the end of the file).
    void markBadEncoding() {
        if (complete_) {
            begin();
        }
        record_.badEncoding = true;
        record_.blank = false;
        started_ = true;
    }

    const ImportRecord& record() const { return record_; }

private:
    void begin() {
        complete_ = false;
        for (QString& field : record_.fields) {
            field.resize(0);  // keeps its memory for the next record
        }
        if (all_) {
            record_.fields.clear();
        }
        std::fill(record_.filled.begin(), record_.filled.end(), 0);
        record_.line = line_;
        record_.fieldCount = 0;
        record_.unterminated = false;
        record_.badEncoding = false;
        record_.blank = true;
        started_ = false;
        fieldStarted_ = false;
    }

    void endField() {
        ++record_.fieldCount;
        fieldStarted_ = false;
    }

    void endRecord() {
        endField();
        complete_ = true;
    }

    QString* field() {
        const auto index = static_cast<std::size_t>(record_.fieldCount);
        if (all_) {
            if (index >= static_cast<std::size_t>(kMaxPreviewColumns)) {
                return nullptr;
            }
            while (record_.fields.size() <= index) {
                record_.fields.emplace_back();
            }
            return &record_.fields[index];
        }
        return index < kept_.size() && (kept_[index] || every_) ? &record_.fields[index] : nullptr;
    }

    // Adds `length` characters of the text from `from` to the current field.
    void appendRun(qsizetype from, qsizetype length) {
        if (length == 0) {
            return;
        }
        if (!bad_.empty() && !record_.badEncoding) {
            checkEncoding(from, from + length);
        }
        QString* target = field();
        if (target == nullptr) {
            markFilled(from, length);
        } else if (target->size() < kMaxFieldChars) {
            target->append(text_.constData() + from,
                           std::min(length, kMaxFieldChars - target->size()));
        }
    }

    // Notes whether a field not kept has more than spaces in the `length`
    // characters from `from`.
    void markFilled(qsizetype from, qsizetype length) {
        const auto index = static_cast<std::size_t>(record_.fieldCount);
        if (index >= record_.filled.size() || record_.filled[index] != 0) {
            return;
        }
        const QStringView run = QStringView(text_).sliced(from, length);
        record_.filled[index] =
            std::any_of(run.begin(), run.end(), [](QChar c) { return !c.isSpace(); }) ? 1 : 0;
    }

    // Whether the characters from `from` to `to` have a U+FFFD of bytes that
    // are no UTF-8. Runs come in the order of the text.
    void checkEncoding(qsizetype from, qsizetype to) {
        while (nextBad_ < bad_.size() && bad_[nextBad_].second <= from) {
            ++nextBad_;
        }
        for (std::size_t i = nextBad_; i < bad_.size() && bad_[i].first < to; ++i) {
            const qsizetype start = std::max(from, bad_[i].first);
            const qsizetype end = std::min(to, bad_[i].second);
            if (QStringView(text_)
                    .sliced(start, end - start)
                    .contains(QChar::ReplacementCharacter)) {
                record_.badEncoding = true;
                record_.blank = false;
                return;
            }
        }
    }

    char16_t separator_;
    std::vector<bool> kept_;
    bool all_;
    bool every_ = false;
    QString text_;
    qsizetype pos_ = 0;
    BadStretches bad_;
    std::size_t nextBad_ = 0;
    ImportRecord record_;
    int line_ = 1;
    bool complete_ = false;
    bool started_ = false;       // a character of the record has been read
    bool fieldStarted_ = false;  // and of the current field
    bool inQuotes_ = false;
    bool quotePending_ = false;  // a quote inside quotes, what follows not read yet
    bool afterCr_ = false;       // a CR just read: an LF after it ends no other line
};

std::optional<Parameter> RoleParameter(ColumnRole role) {
    if (const OtherUnit* unit = OtherUnitOf(role)) {
        return unit->parameter;
    }
    const int index = static_cast<int>(role) - static_cast<int>(ColumnRole::Calcium);
    if (index < 0 || index >= kParameterCount) {
        return std::nullopt;
    }
    return static_cast<Parameter>(index);
}

QString RoleCaption(ColumnRole role) {
    if (const OtherUnit* unit = OtherUnitOf(role)) {
        return QCoreApplication::translate("JournalParameters", unit->caption);
    }
    switch (role) {
        case ColumnRole::Skip:
            return QCoreApplication::translate("JournalImport", "Пропустить");
        case ColumnRole::Date:
            return QCoreApplication::translate("JournalImport", "Дата и время");
        case ColumnRole::Time:
            return QCoreApplication::translate("JournalImport", "Время");
        case ColumnRole::Note:
            return QCoreApplication::translate("JournalImport", "Заметка");
        default:
            return ShownCaption(*RoleParameter(role));
    }
}

double ToJournalUnit(ColumnRole role, double value) {
    const OtherUnit* unit = OtherUnitOf(role);
    return unit != nullptr ? (value - unit->offset) * unit->multiply / unit->divide : value;
}

namespace {

// The names of columns, written as people write them; compared case-folded.
constexpr ImportColumnName kColumnNames[] = {
    {"Дата и время", ColumnRole::Date},
    {"Дата", ColumnRole::Date},
    {"Date and time", ColumnRole::Date},
    {"Date", ColumnRole::Date},
    {"Datetime", ColumnRole::Date},
    {"Timestamp", ColumnRole::Date},
    {"Время", ColumnRole::Time},
    {"Time", ColumnRole::Time},
    {"Ca", ColumnRole::Calcium},
    {"Кальций", ColumnRole::Calcium},
    {"Calcium", ColumnRole::Calcium},
    {"KH", ColumnRole::Kh},
    {"dKH", ColumnRole::Kh},
    {"Щелочность", ColumnRole::Kh},
    {"Щёлочность", ColumnRole::Kh},
    {"Alk", ColumnRole::Kh},
    {"Alkalinity", ColumnRole::Kh},
    {"Mg", ColumnRole::Magnesium},
    {"Магний", ColumnRole::Magnesium},
    {"Magnesium", ColumnRole::Magnesium},
    {"NO3", ColumnRole::Nitrate},
    {"Нитраты", ColumnRole::Nitrate},
    {"Нитрат", ColumnRole::Nitrate},
    {"Nitrate", ColumnRole::Nitrate},
    {"Nitrates", ColumnRole::Nitrate},
    {"PO4", ColumnRole::Phosphate},
    {"Фосфаты", ColumnRole::Phosphate},
    {"Фосфат", ColumnRole::Phosphate},
    {"Phosphate", ColumnRole::Phosphate},
    {"Phosphates", ColumnRole::Phosphate},
    {"Соленость", ColumnRole::Salinity},
    {"Солёность", ColumnRole::Salinity},
    {"Salinity", ColumnRole::Salinity},
    {"Температура", ColumnRole::Temperature},
    {"Темп.", ColumnRole::Temperature},
    {"Темп", ColumnRole::Temperature},
    {"Temperature", ColumnRole::Temperature},
    {"Temp", ColumnRole::Temperature},
    {"Temp.", ColumnRole::Temperature},
    {"pH", ColumnRole::Ph},
    {"Заметка", ColumnRole::Note},
    {"Заметки", ColumnRole::Note},
    {"Примечание", ColumnRole::Note},
    {"Примечания", ColumnRole::Note},
    {"Комментарий", ColumnRole::Note},
    {"Комментарии", ColumnRole::Note},
    {"Note", ColumnRole::Note},
    {"Notes", ColumnRole::Note},
    {"Comment", ColumnRole::Note},
    {"Comments", ColumnRole::Note},
};

// The units a header may give a parameter's column, case-folded, with the
// role of a column in each: the journal's unit (ppm and mg/l are the same
// in water) or one converted to it.
struct HeaderUnit {
    ColumnRole role;
    std::array<const char*, 4> units;  // the unused ones null
};

constexpr HeaderUnit kHeaderUnits[] = {
    {ColumnRole::Calcium, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Kh, {"°dkh", "dkh", "°dh", "dh"}},
    {ColumnRole::KhMilliequivalents, {"meq/l", "мэкв/л", "мг-экв/л"}},
    {ColumnRole::KhCaCO3, {"ppm caco3", "mg/l caco3", "мг/л caco3", "ppm"}},
    {ColumnRole::Magnesium, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Nitrate, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Phosphate, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Salinity, {"psu", "ppt", "‰"}},
    // "°С" with a Cyrillic "С", as Russian texts often have it.
    {ColumnRole::Temperature, {"°c", "c", "°с", "с"}},
    {ColumnRole::TemperatureF, {"°f", "f"}},
};

}  // namespace

std::span<const ImportColumnName> ImportColumnNames() {
    return kColumnNames;
}

ColumnRole RoleForHeader(const QString& caption) {
    QString name = caption.simplified().toCaseFolded();
    std::optional<QString> unit;
    if (name.endsWith(u')')) {
        const qsizetype open = name.lastIndexOf(u'(');
        if (open < 0) {
            return ColumnRole::Skip;
        }
        unit = name.mid(open + 1, name.size() - open - 2).trimmed();
        name = name.left(open).trimmed();
    } else if (const qsizetype comma = name.lastIndexOf(u','); comma >= 0) {
        unit = name.mid(comma + 1).trimmed();
        name = name.left(comma).trimmed();
    } else if (const qsizetype degree = name.lastIndexOf(u'°'); degree > 0) {
        unit = name.mid(degree);
        name = name.left(degree).trimmed();
    }
    ColumnRole role = ColumnRole::Skip;
    for (const ImportColumnName& known : kColumnNames) {
        if (name == QString::fromUtf8(known.name).toCaseFolded()) {
            role = known.role;
            break;
        }
    }
    const auto parameter = RoleParameter(role);
    if (!unit || role == ColumnRole::Skip) {
        return role;
    }
    if (!parameter) {
        return ColumnRole::Skip;  // a date, a time or a note with a unit is something else
    }
    // Only units the journal knows: a column in others (calcium in mmol/l)
    // would go in as numbers of the wrong size.
    for (const HeaderUnit& known : kHeaderUnits) {
        if (RoleParameter(known.role) != parameter) {
            continue;
        }
        for (const char* text : known.units) {
            if (text != nullptr && *unit == QString::fromUtf8(text)) {
                return known.role;
            }
        }
    }
    return ColumnRole::Skip;
}

QString ImportColumnCaption(const QString& header, int column) {
    constexpr qsizetype kChars = 40;
    QString caption = header.simplified();
    if (caption.size() > kChars) {
        caption = caption.left(kChars - 1) + u'…';
    }
    return caption.isEmpty()
               ? QCoreApplication::translate("JournalImport", "Столбец %1").arg(column + 1)
               : caption;
}

QDateTime ImportDateFromText(QStringView text, ImportDateFormat format) {
    ImportLocalClock clock;
    return ReadDate(text, format, clock);
}

namespace {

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

QString Field(const ImportRecord& record, int column) {
    return column >= 0 && column < static_cast<int>(record.fields.size())
               ? record.fields[static_cast<std::size_t>(column)]
               : QString();
}

// The date and time of a record: the field of the date's column, and after
// it that of the time's column where there is one ("17.12.2026" and "8:30"
// give "17.12.2026 08:30": spreadsheets write the hour with one digit).
QString DateField(const ImportRecord& record, int dateColumn, int timeColumn) {
    QString date = Field(record, dateColumn);
    if (timeColumn < 0) {
        return date;
    }
    const QString time = Field(record, timeColumn).trimmed();
    if (time.isEmpty()) {
        return date;
    }
    date = date.trimmed() + u' ';
    if (time.size() > 1 && time[1] == u':') {
        date += u'0';
    }
    return date + time;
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
    return ReadDate(field, format, clock).isValid();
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
            const QString field = DateField(record, column, timeColumn);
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

// The role two columns cannot share: a temperature in °F is the temperature.
int RoleKey(ColumnRole role) {
    const auto parameter = RoleParameter(role);
    return static_cast<int>(parameter ? ParameterRole(*parameter) : role);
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
            const ColumnRole role = RoleForHeader(Field(first, static_cast<int>(column)));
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
            named = RoleForHeader(Field(first, column)) != ColumnRole::Skip;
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
                const QString field = Field(all[r], static_cast<int>(column));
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

ImportReader::ImportReader(QIODevice* device, const ImportLayout& layout)
    : device_(device),
      layout_(layout),
      decoder_(std::make_unique<ImportDecoder>(layout.encoding)),
      clock_(std::make_unique<ImportLocalClock>()) {
    std::vector<bool> kept(layout.columns.size(), false);
    for (std::size_t column = 0; column < layout.columns.size(); ++column) {
        const ColumnRole role = layout.columns[column];
        const int index = static_cast<int>(column);
        kept[column] = role != ColumnRole::Skip;
        if (role == ColumnRole::Skip) {
            skipped_.push_back({index, ImportColumnCaption({}, index), 0});
        } else if (role == ColumnRole::Date && dateColumn_ < 0) {
            dateColumn_ = index;
        } else if (role == ColumnRole::Time && timeColumn_ < 0) {
            timeColumn_ = index;
        } else if (role == ColumnRole::Note && noteColumn_ < 0) {
            noteColumn_ = index;
        } else if (const auto parameter = RoleParameter(role)) {
            valueColumns_.push_back({index, *parameter, role});
        }
    }
    splitter_ = std::make_unique<ImportSplitter>(layout.separator, std::move(kept));
    // The header's captions of the skipped columns are kept too.
    splitter_->keepEvery(layout.header);
}

std::vector<ImportSkippedColumn> ImportReader::skippedColumns() const {
    std::vector<ImportSkippedColumn> columns;
    std::copy_if(skipped_.begin(), skipped_.end(), std::back_inserter(columns),
                 [](const ImportSkippedColumn& column) { return column.values > 0; });
    return columns;
}

ImportReader::~ImportReader() = default;

void ImportReader::readChunk() {
    // No more than a file still holds (at least a byte, which finds its
    // end): a small file takes a small buffer, not a whole chunk.
    const qint64 wanted = device_->isSequential()
                              ? kChunkBytes
                              : std::clamp<qint64>(device_->bytesAvailable(), 1, kChunkBytes);
    chunk_.resize(wanted);
    const qint64 read = device_->read(chunk_.data(), wanted);
    if (read <= 0) {
        atEnd_ = true;
        if (decoder_->endsInside()) {
            splitter_->markBadEncoding();
        }
        return;
    }
    bytesRead_ += read;
    BadStretches bad;
    QString text = decoder_->decode(QByteArrayView(chunk_.constData(), read), bad);
    splitter_->setText(std::move(text), std::move(bad));
}

bool ImportReader::next(ImportLine& line) {
    while (!finished_) {
        if (!splitter_->next()) {
            if (!atEnd_) {
                readChunk();
                continue;
            }
            finished_ = true;
            if (!splitter_->finish()) {
                return false;
            }
        }
        const ImportRecord& record = splitter_->record();
        if (record.blank) {
            continue;
        }
        if (layout_.header && !headerPassed_) {
            headerPassed_ = true;
            splitter_->keepEvery(false);
            for (ImportSkippedColumn& column : skipped_) {
                column.caption = ImportColumnCaption(Field(record, column.column), column.column);
            }
            continue;
        }
        for (ImportSkippedColumn& column : skipped_) {
            column.values += record.filled[static_cast<std::size_t>(column.column)] != 0 ? 1 : 0;
        }
        convert(line);
        return true;
    }
    return false;
}

void ImportReader::convert(ImportLine& line) {
    const ImportRecord& record = splitter_->record();
    line.line = record.line;
    line.entry = JournalEntry{};
    line.error.clear();
    auto fail = [&line](const QString& error) {
        line.entry = JournalEntry{};
        line.error = error;
    };
    const int columns = static_cast<int>(layout_.columns.size());
    if (record.badEncoding) {
        return fail(tr("файл не в кодировке UTF-8"));
    }
    if (record.unterminated) {
        return fail(tr("кавычки не закрыты"));
    }
    if (record.fieldCount != columns) {
        return fail(tr("неверное число полей (%1 вместо %2)").arg(record.fieldCount).arg(columns));
    }
    JournalEntry& entry = line.entry;
    const QString date = DateField(record, dateColumn_, timeColumn_);
    entry.taken = ReadDate(date, layout_.dateFormat, *clock_);
    if (!entry.taken.isValid()) {
        return fail(tr("неверная дата «%1»").arg(Quoted(date)));
    }
    bool any = false;
    for (const ValueColumn& column : valueColumns_) {
        const QStringView field =
            QStringView(record.fields[static_cast<std::size_t>(column.column)]).trimmed();
        if (field.isEmpty()) {
            continue;
        }
        const ParameterInfo& info = Info(column.parameter);
        auto value = ReadNumber(field, layout_.decimal);
        if (!value) {
            return fail(tr("неверное число «%1» в столбце «%2»")
                            .arg(Quoted(field), RoleCaption(column.role)));
        }
        *value = ToJournalUnit(column.role, *value);
        if (*value < info.minValue || *value > info.maxValue) {
            // A column in another unit is told of in its unit.
            return fail(tr("значение %1 в столбце «%2» вне диапазона от %3 до %4")
                            .arg(Quoted(field), RoleCaption(column.role))
                            .arg(FromJournalUnit(column.role, info.minValue))
                            .arg(FromJournalUnit(column.role, info.maxValue)));
        }
        entry.values[static_cast<std::size_t>(column.parameter)] = *value;
        any = true;
    }
    if (noteColumn_ >= 0) {
        entry.note = record.fields[static_cast<std::size_t>(noteColumn_)];
        if (entry.note.size() > kMaxNoteLength) {
            return fail(tr("заметка длиннее %1 знаков").arg(kMaxNoteLength));
        }
    }
    if (!any && entry.note.trimmed().isEmpty()) {
        return fail(tr("нет ни одного значения"));
    }
}

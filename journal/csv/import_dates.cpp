/*
 * Turns the text of one date field into a date and time of the wall clock, to the minute, or into
 * an invalid QDateTime when the text does not fit the format. ReadImportDate trims the field and
 * picks the reader for the format. Texts that already show wall-clock time are taken as they
 * stand, while Unix seconds and ISO texts with an offset become UTC seconds first and go through
 * ImportLocalClock. The clock remembers the offset of the last day it was asked about, so one
 * clock should serve a whole file.
 */
#include "import_dates.h"

#include <QDate>
#include <QTime>

#include "journal/core/journal_dates.h"

namespace {

// The Julian day of 1970-01-01, where Unix time begins.
constexpr qint64 kUnixEpochDay = 2440588;
constexpr qint64 kSecondsADay = kDayMs / 1000;

// One or two digits at `at`: their value, moving `at` past them; -1 when
// there is no digit there.
int ShortNumber(QStringView text, qsizetype& at) {
    // "8:30" gives 8 with `at` on the colon, "12:30" gives 12. A third digit is left where it is,
    // and the caller's test for the separator then fails.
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

QDateTime ImportLocalClock::wallDate(qint64 utcSeconds) {
    // The division has to round down, not towards zero: one second before 1970 is day -1, not day
    // 0.
    const qint64 day = FloorDiv(utcSeconds, kSecondsADay);
    // Only the last day is remembered, which suits rows in the order of time. The starting value
    // of day_ is no possible quotient, so the first call looks the offset up.
    if (day != day_) {
        day_ = day;
        const int first = OffsetAt(day * kSecondsADay);
        const int last = OffsetAt(day * kSecondsADay + kSecondsADay - 1);
        offset_ = first == last ? std::optional<int>(first) : std::nullopt;
    }
    const qint64 wall = utcSeconds + (offset_ ? *offset_ : OffsetAt(utcSeconds));
    // The day is worked out again from the shifted seconds, as the offset can move the date: 22:30
    // UTC at +3 hours is 01:30 of the next day.
    const qint64 wallDay = FloorDiv(wall, kSecondsADay);
    const qint64 second = wall - wallDay * kSecondsADay;
    const QDate date = QDate::fromJulianDay(wallDay + kUnixEpochDay);
    // Eleven digits reach far past the journal's years: 99999999999 is in the year 5138.
    if (date.year() < kFirstYear || date.year() > kLastYear) {
        return {};
    }
    // Second 30615 of the day gives 8 hours and 1815 / 60 = 30 minutes, the odd 15 seconds being
    // cut off. Qt::UTC is only a label for wall-clock figures here: as local time, Qt would apply
    // the zone's summer time rules to them again.
    return QDateTime(date, QTime(static_cast<int>(second / 3600), second % 3600 / 60), Qt::UTC);
}

int ImportLocalClock::OffsetAt(qint64 utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime).offsetFromUtc();
}

namespace {

// Unix seconds: an optional minus and at most 11 digits.
std::optional<qint64> UnixSeconds(QStringView text) {
    const bool negative = !text.isEmpty() && text[0] == u'-';
    const QStringView digits = negative ? text.mid(1) : text;
    // The limit on the length keeps the sum below far from overflow; a lone minus is turned down
    // as empty.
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
    // The length is tested first, so the fixed positions after it exist.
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
        // When the seconds are cut short, `at` lands past the end, so the position is tested
        // before the next read.
        at += 3;
        if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
            const qsizetype fraction = ++at;
            while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
                ++at;
            }
            // A point or comma must have a digit after it; how many follow does not matter, as
            // they are only stepped over.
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
        // The length tells the form: 3 is "+03", 5 is "+0300", 6 with a colon is "+03:00". Six
        // characters without the colon are turned down.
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
    // The offset is subtracted to get UTC: 01:00 at +03:00 is 3600 - 10800 = -7200 seconds, which
    // is 22:00 of the day before. The sum needs no special case for that.
    return clock.wallDate(days * kSecondsADay + hour * 3600 + minute * 60 + second - offset);
}

// "12/17/2026 8:30 AM" with one or two digits of the month, the day and the
// hour (as spreadsheets write them), seconds or none.
QDateTime UsDate(QStringView text) {
    qsizetype at = 0;
    const int month = ShortNumber(text, at);
    // The test also steps over the separator, and looks at the length before it reads.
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
    // Exactly a space and two characters must be left. If `at` has run past the end, the signed
    // difference is negative and fails here too, before text[at] is read.
    if (text.size() - at != 3 || text[at] != u' ') {
        return {};
    }
    const QStringView half = text.mid(at + 1);
    const bool am = half.compare(u"AM", Qt::CaseInsensitive) == 0;
    const bool pm = half.compare(u"PM", Qt::CaseInsensitive) == 0;
    // The hour is checked before it is converted, since the remainder below would turn 13 into a
    // valid 1.
    if ((!am && !pm) || hour < 1 || hour > 12) {
        return {};
    }
    // 12 AM becomes 0, 12 PM stays 12 and 8 PM becomes 20.
    hour = hour % 12 + (pm ? 12 : 0);
    if (!IsJournalDate(year, month, day) || !IsClockTime(hour, minute, second)) {
        return {};
    }
    return WallDate(year, month, day, hour, minute);
}

}  // namespace

QDateTime ReadImportDate(QStringView field, ImportDateFormat format, ImportLocalClock& clock) {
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
                // Nothing may follow the day, so a text with a time does not pass for DottedDay;
                // DottedMinutes in turn requires the time. This keeps the two apart when the
                // format is being detected.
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

QDateTime ImportDateFromText(QStringView text, ImportDateFormat format) {
    // A new clock remembers nothing from earlier calls; for many rows, call ReadImportDate with a
    // shared one.
    ImportLocalClock clock;
    return ReadImportDate(text, format, clock);
}

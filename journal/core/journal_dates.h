#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Journal dates are kept to the minute as the clock on the wall showed them:
// a "floating" date and time, held as a UTC QDateTime so that comparing and
// ordering them costs no time-zone look-up (a local QDateTime costs
// microseconds each, which 10,000 entries feel), and as numbers the same
// time's milliseconds ("journal milliseconds").

// The time units of journal milliseconds.
inline constexpr qint64 kMinuteMs = 60LL * 1000;
inline constexpr qint64 kHourMs = 60 * kMinuteMs;
inline constexpr qint64 kDayMs = 24 * kHourMs;
inline constexpr qint64 kWeekMs = 7 * kDayMs;
// 1970-01-05, the first Monday after the epoch: weeks start on Monday.
inline constexpr qint64 kMondayMs = 4 * kDayMs;

// a / b rounded down, towards minus infinity (b > 0): the span of a date
// before 1970 too.
constexpr qint64 FloorDiv(qint64 a, qint64 b) {
    const qint64 quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

// The first of origin + k × length at or after `ms` (length > 0).
constexpr qint64 CeilTo(qint64 ms, qint64 length, qint64 origin = 0) {
    return origin + (FloorDiv(ms - origin - 1, length) + 1) * length;
}

// The earliest and latest years a journal date may have.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2200;

// The earliest and latest journal dates, as numbers.
qint64 FirstJournalMs();
qint64 LastJournalMs();

// A journal date as a number: its toMSecsSinceEpoch() (the wall-clock time
// read as UTC), and back.
inline qint64 MsOf(const QDateTime& taken) {
    return taken.toMSecsSinceEpoch();
}
inline QDateTime DateOfMs(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The text of a date in the database and in CSV files: "2026-12-17 08:30".
QString DateText(const QDateTime& taken);

// The one reader of the journal's dates. "2026-12-17 08:30", spaces around
// it ignored; with Seconds::Dropped "2026-12-17 08:30:15" too, the seconds
// checked and cut off. An invalid date for any other text: exactly four
// digits of year from kFirstYear to kLastYear, a real calendar date, 00:00 to
// 23:59. Read by hand, digit by digit: QDateTime::fromString with a format
// takes tens of microseconds a call, which a journal of 10,000 entries would
// feel.
enum class Seconds { Refused, Dropped };
QDateTime ReadDateText(QStringView text, Seconds seconds = Seconds::Refused);
// The text of DateText back.
inline QDateTime DateFromText(const QString& text) {
    return ReadDateText(text);
}

// The parts the date readers are made of (the import's formats too).
// `count` digits at `from` of `text`: their value, -1 when any is no digit
// or the text is shorter.
int DigitsAt(QStringView text, qsizetype from, qsizetype count);
// Whether the numbers are a real calendar date of kFirstYear to kLastYear.
bool IsJournalDate(int year, int month, int day);
// Whether they are a time of day.
bool IsClockTime(int hour, int minute, int second = 0);
// "HH:mm" or "HH:mm:ss" from `at` to the end of `text`; the seconds are
// checked and dropped.
bool ReadClock(QStringView text, qsizetype at, int& hour, int& minute);
// The journal date of a wall-clock date and time.
inline QDateTime WallDate(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The wall-clock date and time of `taken` (local, UTC or with an offset), to
// the minute, as the journal keeps it.
QDateTime ToMinute(const QDateTime& taken);
// Now, as the journal keeps dates.
QDateTime JournalNow();
// A journal date as a local date and time (for the date field, and the
// exact time between two entries across a change of summer time).
QDateTime LocalTime(const QDateTime& taken);

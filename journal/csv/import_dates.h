#pragma once

#include <QDateTime>
#include <QStringView>
#include <QtGlobal>
#include <limits>
#include <optional>

// How the dates of a file are written. Seconds, where there are any, are
// dropped (the journal keeps minutes): cut off, not rounded.
enum class ImportDateFormat {
    IsoMinutes,     // "2026-12-17 08:30", "2026-12-17 08:30:15" (the journal's own)
    DottedMinutes,  // "17.12.2026 08:30", "17.12.2026 08:30:15"
    DottedDay,      // "17.12.2026", taken at 00:00
    UsAmPm,         // "12/17/2026 8:30 AM", "12/17/2026 8:30:15 PM"
    // "2026-12-17T08:30", "…T08:30:15", "…T08:30:15.250": the local time as
    // it stands (as "2026-12-17 08:30" is); with an offset, "…+03:00",
    // "…+0300", "…+03" or "…Z": the instant, to the local time.
    Iso8601,
    UnixSeconds,  // "1797494400": seconds since 1970 UTC, to the local time
};
inline constexpr int kImportDateFormatCount = 6;

// The wall-clock time of instants: the offset of the local time from UTC of
// each day, found once. A QDateTime in local time costs a look-up of the
// time zone each (about ten microseconds on Linux, where it goes to the C
// library's tzset), two seconds for 200,000 rows; a day's offset is taken
// as one when it is the same at the day's start and end (a day never holds
// two changes of summer time).
class ImportLocalClock {
public:
    // The journal's date of the instant `utcSeconds`.
    QDateTime wallDate(qint64 utcSeconds);

private:
    static int OffsetAt(qint64 utcSeconds);

    qint64 day_ = std::numeric_limits<qint64>::min();
    std::optional<int> offset_;  // none: the offset changes that day
};

// A date of the file in `format` read with `clock`, as the journal keeps dates
// (the wall-clock time to the minute); an invalid QDateTime when the text is
// not a real date of the years 1900 to 2200 in that format. Every format is
// read by hand, digit by digit, as the journal's own (ReadDateText):
// QDateTime::fromString with a format, or a regular expression, takes tens of
// microseconds a call, seconds for a file of 200,000 rows; this takes a
// fraction of one. It is stricter too: exactly four digits of the year.
QDateTime ReadImportDate(QStringView field, ImportDateFormat format, ImportLocalClock& clock);

// A date of the file in the given format, as the journal keeps dates (the
// wall-clock time to the minute, see ToMinute); an invalid QDateTime when the
// text is not a real date of the years 1900 to 2200 in that format.
QDateTime ImportDateFromText(QStringView text, ImportDateFormat format);

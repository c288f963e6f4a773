/*
 * Turns journal dates into text and back, one digit at a time, and moves wall-clock times between
 * zones without converting them. ReadDateText checks the layout, then passes the pieces through
 * DigitsAt and the range checks to WallDate. DigitsAt reports a failure as -1, which IsJournalDate
 * and IsClockTime refuse, so the readers here don't test for it themselves.
 */
#include "journal_dates.h"

QString DateText(const QDateTime& taken) {
    // Written by hand: QDateTime::toString with a format takes microseconds a
    // call, which an import of a probe's log of 100,000 lines would feel.
    if (!taken.isValid()) {
        return {};
    }
    const QDate date = taken.date();
    const QTime time = taken.time();
    // Holds exactly "2026-12-17 08:30" with no terminating zero, which is why the length is passed
    // to QString below.
    char16_t text[16];
    auto put = [&text](int at, int value, int digits) {
        // Filled from the last digit back, so short values get their leading zeros: 8 in two
        // digits is "08".
        for (int i = digits - 1; i >= 0; --i, value /= 10) {
            text[at + i] = static_cast<char16_t>(u'0' + value % 10);
        }
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 16);
}

qint64 FirstJournalMs() {
    static const qint64 ms = MsOf(QDateTime(QDate(kFirstYear, 1, 1), QTime(0, 0), Qt::UTC));
    return ms;
}

qint64 LastJournalMs() {
    static const qint64 ms = MsOf(QDateTime(QDate(kLastYear, 12, 31), QTime(23, 59), Qt::UTC));
    return ms;
}

int DigitsAt(QStringView text, qsizetype from, qsizetype count) {
    if (from < 0 || from + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool IsJournalDate(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && QDate::isValid(year, month, day);
}

bool IsClockTime(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool ReadClock(QStringView text, qsizetype at, int& hour, int& minute) {
    const qsizetype rest = text.size() - at;
    // Only "08:30" or "08:30:15" lengths go on, so the indexes at + 2 and at + 5 stay inside the
    // text.
    if ((rest != 5 && rest != 8) || text[at + 2] != u':') {
        return false;
    }
    hour = DigitsAt(text, at, 2);
    minute = DigitsAt(text, at + 3, 2);
    int second = 0;
    if (rest == 8) {
        if (text[at + 5] != u':') {
            return false;
        }
        second = DigitsAt(text, at + 6, 2);
    }
    return IsClockTime(hour, minute, second);
}

QDateTime ReadDateText(QStringView text, Seconds seconds) {
    text = text.trimmed();
    // The length comes first because the indexes after it rely on it. With Seconds::Dropped,
    // ReadClock later refuses all lengths but 16 and 19.
    if (text.size() < 16 || (seconds == Seconds::Refused && text.size() != 16) || text[4] != u'-' ||
        text[7] != u'-' || text[10] != u' ') {
        return {};
    }
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    int hour = 0;
    int minute = 0;
    if (!IsJournalDate(year, month, day) || !ReadClock(text, 11, hour, minute)) {
        return {};
    }
    return WallDate(year, month, day, hour, minute);
}

QDateTime ToMinute(const QDateTime& taken) {
    const QTime time = taken.time();
    // The clock's digits are relabelled, not converted: 08:30:45 local becomes 08:30 UTC.
    return QDateTime(taken.date(), QTime(time.hour(), time.minute()), Qt::UTC);
}

QDateTime JournalNow() {
    return ToMinute(QDateTime::currentDateTime());
}

QDateTime LocalTime(const QDateTime& taken) {
    // Without a time zone argument QDateTime means local time, so 08:30 UTC becomes 08:30 local.
    return QDateTime(taken.date(), taken.time());
}

// The dates of other programs: each format read strictly, instants to the
// local time of their day, ISO 8601 times without an offset.

#include "csv_test_support.h"

namespace {

// One text, the format it is read with and the result. The format is given, not detected, so a
// text that is valid in another format still has to be refused.
struct DateCase {
    ImportDateFormat format;
    const char* text;
    const char* expected;  // as the journal writes it, or "invalid"
};

// Names the failing case by the number of its format and its text; the expected date is left out
// because EXPECT_EQ prints it anyway.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << "format " << static_cast<int>(c.format) << " \"" << c.text << "\"";
}

class JournalImportDate : public ::testing::TestWithParam<DateCase> {};

// Moscow time, UTC+3 all year.
TEST_P(JournalImportDate, IsReadStrictly) {
    // POSIX writes the offset with the sign turned round: "MSK-3" is three hours ahead of UTC. The
    // object has to exist before the text is converted and live to the end of the test; its
    // destructor then puts the old TZ back, also when the case is skipped.
    const LocalZone zone("MSK-3");
    const DateCase& c = GetParam();
#ifdef Q_OS_WIN
    if (QByteArray(c.text).startsWith('-')) {
        GTEST_SKIP() << "the C library of Windows gives no local time before 1970";
    }
#endif
    // Date() turns an invalid QDateTime into the word "invalid", so accepted and refused texts go
    // through the same comparison.
    EXPECT_EQ(Date(ImportDateFromText(QString::fromUtf8(c.text), c.format)),
              QString::fromLatin1(c.expected));
}

// Seconds and fractions are cut off, not rounded: 08:30:59.999Z is 11:30 in Moscow, not 11:31. In
// the 12-hour format 12:05 am is 00:05 and 12:05 PM stays 12:05. An offset may be written +01:00,
// -0500 or +00, and the conversion may change the day or the year: 22:00 UTC on 31 December
// becomes 01:00 on 1 January.
INSTANTIATE_TEST_SUITE_P(
    SixFormats, JournalImportDate,
    ::testing::Values(DateCase{F::IsoMinutes, "2026-12-17 08:30", "2026-12-17 08:30"},
                      DateCase{F::IsoMinutes, " 2026-12-17 08:30:59 ", "2026-12-17 08:30"},
                      DateCase{F::DottedMinutes, "17.12.2026 08:30", "2026-12-17 08:30"},
                      DateCase{F::DottedMinutes, "17.12.2026 23:59:59", "2026-12-17 23:59"},
                      DateCase{F::DottedDay, "17.12.2026", "2026-12-17 00:00"},
                      DateCase{F::UsAmPm, "12/17/2026 8:30 AM", "2026-12-17 08:30"},
                      DateCase{F::UsAmPm, "03/07/2026 12:05:40 PM", "2026-03-07 12:05"},
                      DateCase{F::UsAmPm, "3/7/2026 12:05 am", "2026-03-07 00:05"},
                      DateCase{F::UsAmPm, "3/7/2026 11:59 PM", "2026-03-07 23:59"},
                      // Without an offset: the local time as it stands.
                      DateCase{F::Iso8601, "2026-11-18T07:00", "2026-11-18 07:00"},
                      DateCase{F::Iso8601, "2026-11-18T07:00:00", "2026-11-18 07:00"},
                      DateCase{F::Iso8601, " 2026-11-18T07:00:59.999 ", "2026-11-18 07:00"},
                      DateCase{F::Iso8601, "2026-11-18T23:59:59,5", "2026-11-18 23:59"},
                      // To Moscow time from other offsets.
                      DateCase{F::Iso8601, "2026-12-17T08:30:00+01:00", "2026-12-17 10:30"},
                      DateCase{F::Iso8601, "2026-12-17T08:30:59.999Z", "2026-12-17 11:30"},
                      DateCase{F::Iso8601, "2026-12-17T01:15-0500", "2026-12-17 09:15"},
                      DateCase{F::Iso8601, "2026-12-31T22:00+00", "2027-01-01 01:00"},
                      DateCase{F::UnixSeconds, "0", "1970-01-01 03:00"},
                      DateCase{F::UnixSeconds, "1797494459", "2026-12-17 11:00"},
                      DateCase{F::UnixSeconds, "-2208988800", "1900-01-01 03:00"}));

// The accepted years are 1900 to 2200, and for an instant the year is judged after conversion to
// local time. 7289643599 is 20:59:59 UTC, so 23:59:59 in Moscow on the last day of 2200, and one
// second more is refused. At the other end -2208999600 would be midnight of 1 January 1900 in
// Moscow, and one second less falls in 1899.
INSTANTIATE_TEST_SUITE_P(
    Strict, JournalImportDate,
    ::testing::Values(DateCase{F::IsoMinutes, "-001-12-17 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "0999-12-17 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "1899-12-31 23:59", "invalid"},
                      DateCase{F::IsoMinutes, "1900-01-01 00:00", "1900-01-01 00:00"},
                      DateCase{F::IsoMinutes, "2200-12-31 23:59", "2200-12-31 23:59"},
                      DateCase{F::IsoMinutes, "2201-01-01 00:00", "invalid"},
                      DateCase{F::IsoMinutes, "2026-02-30 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "2026-02-29 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "2028-02-29 08:30", "2028-02-29 08:30"},
                      DateCase{F::IsoMinutes, "2026-12-17 24:00", "invalid"},
                      DateCase{F::IsoMinutes, "2026-12-17 08:60", "invalid"},
                      DateCase{F::IsoMinutes, "2026-12-17 08:30:60", "invalid"},
                      DateCase{F::IsoMinutes, "2026-12-17 8:30", "invalid"},
                      DateCase{F::IsoMinutes, "26-12-17 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "20261-12-17 08:30", "invalid"},
                      DateCase{F::IsoMinutes, "2026-12-17", "invalid"},
                      DateCase{F::IsoMinutes, "2026-12-17T08:30", "invalid"},
                      DateCase{F::IsoMinutes, "17.12.2026 08:30", "invalid"},
                      DateCase{F::DottedMinutes, "17.12.2026", "invalid"},
                      DateCase{F::DottedMinutes, "30.02.2026 08:30", "invalid"},
                      DateCase{F::DottedMinutes, "17.12.26 08:30", "invalid"},
                      DateCase{F::DottedDay, "17.12.2026 08:30", "invalid"},
                      DateCase{F::DottedDay, "17.12.1899", "invalid"},
                      DateCase{F::UsAmPm, "13/01/2026 1:00 PM", "invalid"},
                      DateCase{F::UsAmPm, "12/17/2026 0:30 AM", "invalid"},
                      DateCase{F::UsAmPm, "12/17/2026 13:30 PM", "invalid"},
                      DateCase{F::UsAmPm, "12/17/2026 08:30", "invalid"},
                      DateCase{F::UsAmPm, "12/17/0999 8:30 AM", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17 08:30:00Z", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:3", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T8:30:00", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30:", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30:5", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30:00.", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30:00+", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30 Z", "invalid"},
                      DateCase{F::Iso8601, "2026-02-29T08:30", "invalid"},
                      DateCase{F::Iso8601, "2201-01-01T00:00", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T24:00:00Z", "invalid"},
                      DateCase{F::Iso8601, "2026-12-17T08:30+3:00", "invalid"},
                      DateCase{F::Iso8601, "2200-12-31T23:30Z", "invalid"},  // 2201 in Moscow
                      DateCase{F::UnixSeconds, "1797494459.5", "invalid"},
                      DateCase{F::UnixSeconds, "17974944e3", "invalid"},
                      DateCase{F::UnixSeconds, "7289643599", "2200-12-31 23:59"},
                      DateCase{F::UnixSeconds, "7289643600", "invalid"},     // 2201 in Moscow
                      DateCase{F::UnixSeconds, "-2208999601", "invalid"}));  // 1899 in Moscow

// A zone with summer time (UTC+1, summer UTC+2): each instant gets the
// offset of its own day, also across the change in one file.
TEST(JournalImportReader, InstantsGetTheLocalOffsetOfTheirDay) {
#ifdef _WIN32
    GTEST_SKIP() << "the C library of Windows reads no POSIX rules of summer time from TZ";
#endif
    // CET is UTC+1 and CEST one hour more. M3.5.0 is the last Sunday of March, at 02:00 by
    // default; M10.5.0/3 is the last Sunday of October at 03:00 summer time. In 2026 these are 29
    // March and 25 October, and both changes happen at 01:00 UTC, which is why the instants below
    // stand at 00:59 and 01:00.
    const LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const QByteArray bytes = Utf8(
        "Date;KH\n"
        "2026-01-15T12:00:00Z;8\n"
        "2026-07-15T12:00:00Z;8\n"
        "2026-03-29T00:59:00Z;8\n"  // the last minute of winter time
        "2026-03-29T01:00:00Z;8\n"  // summer time
        "2026-10-25T00:59:00Z;8\n"
        "2026-10-25T01:00:00Z;8\n");
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral(","));
    // Checked first, because the records are read with the detected layout: in another format the
    // dates below would fail for a reason that has nothing to do with offsets.
    EXPECT_EQ(detection.layout.dateFormat, F::Iso8601);
    QStringList dates;
    for (const ImportLine& line : Read(bytes, detection.layout)) {
        EXPECT_EQ(line.error, QString());
        dates << Date(line.entry.taken);
    }
    // In spring one minute leads from 01:59 to 03:00. In autumn it leads from 02:59 back to 02:00,
    // so the later instant has the earlier local time, and the order of the records in a file must
    // not be judged by these texts.
    EXPECT_EQ(dates, (QStringList{"2026-01-15 13:00", "2026-07-15 14:00", "2026-03-29 01:59",
                                  "2026-03-29 03:00", "2026-10-25 02:59", "2026-10-25 02:00"}));
}

// ISO 8601 times without an offset are the wall clock, as the same times
// with a space are, whatever the zone does that day (02:30 of the spring's
// change is a time no clock showed, 02:30 of the autumn's one two).
TEST(JournalImportReader, IsoTimesWithoutAnOffsetAreTheWallClock) {
    const LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // A plain winter and a plain summer time, the skipped and the repeated half hour, and the last
    // minute of a year. A detour through UTC could move the 02:30 of March by an hour, so the
    // digits have to come back as written.
    for (const char* time : {"2026-01-15 12:00", "2026-07-15 12:00", "2026-03-29 02:30",
                             "2026-10-25 02:30", "2026-12-31 23:59"}) {
        SCOPED_TRACE(time);
        const QString spaced = QString::fromLatin1(time);
        // replace() changes the string it is called on, so it works on a copy; the spaced form is
        // still needed as the expected text.
        const QString iso = QString(spaced).replace(u' ', u'T');
        EXPECT_EQ(Date(ImportDateFromText(iso, F::Iso8601)), spaced);
        EXPECT_EQ(Date(ImportDateFromText(iso + QStringLiteral(":00.000"), F::Iso8601)), spaced);
        // Compares the QDateTime values as well, since equal text is not enough: the same wall
        // clock held as UTC could print alike and still be another instant.
        EXPECT_EQ(ImportDateFromText(iso, F::Iso8601), ImportDateFromText(spaced, F::IsoMinutes));
    }
}

}  // namespace

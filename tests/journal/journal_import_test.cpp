// The import of CSV files of any layout: the detection of the layout, the
// reader (encodings, dates, columns by their captions and units, the errors
// of bad records, records split between chunks, the values of skipped
// columns), the mapping dialog, and whole imports through the journal's
// window.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <ostream>

#include "app/interface_texts.h"
#include "calc/convert/unit_conversions.h"
#include "gui_test_support.h"
#include "journal/core/journal_columns.h"
#include "journal/csv/csv_export.h"
#include "journal/csv/import_reader.h"
#include "journal/journal_form.h"
#include "journal/journal_import_dialog.h"
#include "journal/journal_model.h"
#include "journal_test_support.h"
#include "test_files.h"

namespace {

using P = Parameter;
using R = ColumnRole;

// Takes the literal's bytes as they stand, up to the first zero byte, with no check or conversion.
// Broken sequences such as "\xC2" or "\xFF" therefore reach the reader unchanged, which the test
// of bytes not in UTF-8 depends on.
QByteArray Utf8(const char* text) {
    return QByteArray(text);
}

// Text in windows-1251, from the code page's table of the letters that the
// tests use (Cyrillic and ASCII), so that the test needs no converter of its
// own.
QByteArray Cp1251(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u >= 0x410 && u <= 0x44F) {  // А..я
            // The code page keeps А..я in the order of Unicode, so one shift serves all 64
            // letters: "Д" is U+0414, 4 past U+0410, and becomes 0xC4. Ё and ё lie outside this
            // run in both tables and need the branches below.
            bytes += static_cast<char>(0xC0 + (u - 0x410));
        } else if (u == 0x401) {  // Ё
            bytes += static_cast<char>(0xA8);
        } else if (u == 0x451) {  // ё
            bytes += static_cast<char>(0xB8);
        } else if (u == 0xB0) {  // °
            bytes += static_cast<char>(0xB0);
        } else {
            // A character without a branch fails the test but does not stop the loop: it is left
            // out and the result comes out shorter. A new test text with, say, a dash or "…" needs
            // a branch of its own first.
            ADD_FAILURE() << "no windows-1251 byte for U+" << std::hex << static_cast<int>(u);
        }
    }
    return bytes;
}

// A file saved by a Russian Excel (tests/journal/fixtures): windows-1251,
// ";" between fields, dates as 02.11.2026, decimal commas, a note with a
// ";" in quotes, CRLF; the headers people write: Дата, Кальций, KH, Магний,
// Нитраты, Фосфаты, Соленость, Температура, pH, Примечание; five rows.
QByteArray RussianExcelFile() {
    // The ":/" path is a Qt resource built into the test program, so the file is found whatever
    // the working directory is.
    QFile file(QStringLiteral(":/fixtures/russian_excel.csv"));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one. If the open fails, the function goes on and the tests that
    // use the bytes fail on their own checks too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Text in UTF-16 with its byte-order mark.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // A QChar is one UTF-16 unit, not one character, so a surrogate pair is written as two units,
    // each with its own byte order. 😀 is D83D DE00 and gives the bytes 3D D8 00 DE in
    // little-endian, D8 3D DE 00 in big-endian.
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
    // Opens itself, so a test can hand it to a reader at once. Unbuffered passes the caller's
    // reads on to readData() without a read-ahead buffer of QIODevice between them, which would
    // blur where the small pieces end.
    TrickleDevice(const QByteArray& data, qint64 step) : data_(data), step_(step) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot seek or be rewound, so each pass over the bytes needs a new
    // device. With no bytesAvailable() of its own, it also answers atEnd() with true from the
    // start, so a reader has to go on until a read gives no bytes.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // The least of what is asked for, the step and what is left: 10 bytes with a step of 3
        // come as 3, 3, 3, 1 and then 0. The cap by the rest keeps at_ from passing the end of
        // data_.
        const qint64 size = std::min({maxSize, step_, data_.size() - at_});
        memcpy(data, data_.constData() + at_, static_cast<std::size_t>(size));
        at_ += size;
        return size;
    }
    // QIODevice declares writeData() pure virtual, so it has to be defined even for a device that
    // is only read; -1 is its answer for an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 step_;
    qint64 at_ = 0;
};

// The records of a device read with a layout; the skipped columns with
// values in `skipped`, when given.
std::vector<ImportLine> ReadDevice(QIODevice* device, const ImportLayout& layout,
                                   std::vector<ImportSkippedColumn>* skipped = nullptr) {
    // The reader works on the caller's device, which must be open already and must outlive this
    // call. The lines are copied out, so the result does not depend on the device afterwards.
    ImportReader reader(device, layout);
    std::vector<ImportLine> lines;
    // One ImportLine serves every call of next(), as in an import of a long file. A value, note or
    // error left over from the record before would show up in the copy pushed here.
    ImportLine line;
    while (reader.next(line)) {
        lines.push_back(line);
    }
    // Asked after the loop, when every record has been read, so that the counts cover the whole
    // input and not just its beginning.
    if (skipped != nullptr) {
        *skipped = reader.skippedColumns();
    }
    return lines;
}

// Reads bytes from memory through a seekable buffer, the plain counterpart of TrickleDevice. The
// buffer is local, which is enough because ReadDevice() runs to the end of the data before it
// returns.
std::vector<ImportLine> Read(const QByteArray& bytes, const ImportLayout& layout,
                             std::vector<ImportSkippedColumn>* skipped = nullptr) {
    QBuffer buffer;
    // The data must be set before the open: QBuffer ignores setData() while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDevice(&buffer, layout, skipped);
}

// The errors of the lines as "3: text", the good ones as "3".
std::vector<std::string> Outcomes(const std::vector<ImportLine>& lines) {
    std::vector<std::string> outcomes;
    for (const ImportLine& line : lines) {
        // The number is that of the line of the file where the record begins, so blank lines and
        // quoted line breaks show as gaps. Comparing whole lists also catches a record too many,
        // one too few or one out of order.
        outcomes.push_back(std::to_string(line.line) +
                           (line.error.isEmpty() ? "" : ": " + line.error.toStdString()));
    }
    return outcomes;
}

// The defaults are ";" between fields, decimal commas and dates to the minute. The encoding and
// the header flag keep ImportLayout's own defaults, so a test whose bytes have no caption line
// sets header to false itself. The number of roles matters too: a record with another number of
// fields is refused.
ImportLayout Layout(std::vector<ColumnRole> columns, QChar separator = u';', QChar decimal = u',',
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
    // Both members are read before qputenv() overwrites the variable, had_ first as it is declared
    // first. qgetenv() gives empty bytes for an unset variable and for an empty one, so had_ is
    // what lets the destructor tell them apart.
    explicit LocalZone(const char* zone)
        : had_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // The C library takes TZ over when tzset() runs. Changing the environment alone could
        // leave local times in the zone read earlier, so every change of the variable here is
        // followed by Apply().
        Apply();
    }
    ~LocalZone() {
        // An unset variable is unset again, not set to empty, since the C library treats an empty
        // TZ as UTC and not as the system's zone.
        if (had_) {
            qputenv("TZ", before_);
        } else {
            qunsetenv("TZ");
        }
        Apply();
    }

private:
    // Zone and environment belong to the whole process, so a LocalZone acts on every local time
    // computed while it lives, not just on those of its own block. Two that overlap must end in
    // the reverse order of their creation, as nested scopes do.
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

// Turns an invalid date into a word, so that good and refused dates can be compared as text in one
// table and a mismatch prints readably.
QString Date(const QDateTime& taken) {
    return taken.isValid() ? DateText(taken) : QStringLiteral("invalid");
}

// --- Encodings --------------------------------------------------------------

struct EncodingCase {
    // The name serves twice: as the suffix of the test's name, where gtest allows just letters,
    // digits and underscores, and as what PrintTo() prints. "own" is whether the detection should
    // take the file for the journal's own layout, which needs no mapping.
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    bool own;
};

// gtest finds PrintTo() by argument lookup, so it must stay in the namespace of its type. Without
// it, a failure would print the struct as raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

const QString kEncodedText = QStringLiteral(
    "Дата и время;Ca (ppm);Заметка\r\n"
    "2026-12-17 08:30;420;Подмена воды, ёж Ёлкин\r\n");

// An empty fixture that ties the tests to their parameter type. Its name is the middle part of the
// full test name, as in Table/JournalImportEncoding.IsDetectedAndDecoded/Utf8.
class JournalImportEncoding : public ::testing::TestWithParam<EncodingCase> {};

// The detected layout goes straight into the reader, so the test covers the two working together:
// a wrong encoding would give wrong captions, hence wrong roles, and a wrong note.
TEST_P(JournalImportEncoding, IsDetectedAndDecoded) {
    const EncodingCase& c = GetParam();
    const ImportDetection detection = DetectImportLayout(c.bytes, QStringLiteral(","));
    EXPECT_EQ(detection.layout.encoding, c.encoding);
    EXPECT_EQ(detection.ownLayout, c.own);
    EXPECT_EQ(detection.layout.columns, (std::vector<R>{R::Date, R::Calcium, R::Note}));
    const auto lines = Read(c.bytes, detection.layout);
    // ASSERT, because the checks below index lines[0], which would be out of bounds if no record
    // came.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].error, QString());
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[0].entry.note, QStringLiteral("Подмена воды, ёж Ёлкин"));
    EXPECT_EQ(lines[0].entry.value(P::Calcium), 420);
    EXPECT_EQ(Date(lines[0].entry.taken), QStringLiteral("2026-12-17 08:30"));
}

// The same text in five encodings. Only the UTF-8 files, with or without the mark, count as the
// journal's own layout; the others are decoded as well but go through the mapping step, although
// their captions, separator and dates are the same.
INSTANTIATE_TEST_SUITE_P(
    Table, JournalImportEncoding,
    ::testing::Values(
        EncodingCase{"Utf8", kEncodedText.toUtf8(), TextEncoding::Utf8, true},
        EncodingCase{"Utf8Bom", "\xEF\xBB\xBF" + kEncodedText.toUtf8(), TextEncoding::Utf8, true},
        EncodingCase{"Utf16LittleEndian", Utf16(kEncodedText, false), TextEncoding::Utf16, false},
        EncodingCase{"Utf16BigEndian", Utf16(kEncodedText, true), TextEncoding::Utf16, false},
        EncodingCase{"Windows1251", Cp1251(kEncodedText), TextEncoding::Windows1251, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalImportReader, BytesNotInUtf8AreBadLinesOfTheirOwn) {
    const QByteArray bytes = Utf8(
        "Дата и время;Ca (ppm);Заметка\n"
        "2026-12-17 08:30;420;ок\n"
        "2026-12-18 08:30;421;\xC2\n"          // a sequence cut short
        "2026-12-19 08:30;422;\xEF\xBF\xBD\n"  // U+FFFD itself is good UTF-8
        "2026-12-20 08:30;423;\xFF\n"
        "2026-12-21 08:30;424;\xD0");  // cut at the end of the file
    const auto lines = Read(bytes, Layout({R::Date, R::Calcium, R::Note}));
    EXPECT_EQ(Outcomes(lines), (std::vector<std::string>{"2", "3: файл не в кодировке UTF-8", "4",
                                                         "5: файл не в кодировке UTF-8",
                                                         "6: файл не в кодировке UTF-8"}));
}

// --- Dates ------------------------------------------------------------------

struct DateCase {
    // The text is read as UTF-8 and the expectation as Latin-1, which is enough for its digits and
    // the word "invalid". Expected times stop at the minute, also where the text has seconds.
    ImportDateFormat format;
    const char* text;
    const char* expected;  // as the journal writes it, or "invalid"
};

void PrintTo(const DateCase& c, std::ostream* out) {
    *out << "format " << static_cast<int>(c.format) << " \"" << c.text << "\"";
}

class JournalImportDate : public ::testing::TestWithParam<DateCase> {};

// Moscow time, UTC+3 all year.
TEST_P(JournalImportDate, IsReadStrictly) {
    // Must stand before the conversion, because instants with an offset or in Unix seconds are
    // turned into local time. POSIX counts offsets westwards, so UTC+3 is written as -3.
    const LocalZone zone("MSK-3");
    const DateCase& c = GetParam();
#ifdef Q_OS_WIN
    // Tests the text, not the format, so on Windows the ISO case "-001-12-17 08:30" is passed over
    // together with the negative Unix times.
    if (QByteArray(c.text).startsWith('-')) {
        GTEST_SKIP() << "the C library of Windows gives no local time before 1970";
    }
#endif
    EXPECT_EQ(Date(ImportDateFromText(QString::fromUtf8(c.text), c.format)),
              QString::fromLatin1(c.expected));
}

using F = ImportDateFormat;

// Good dates of each format. Seconds are cut, not rounded: 08:30:59 stays 08:30. On the 12-hour
// clock 12:05 AM is 00:05 and 12:05 PM is 12:05. Offsets go through UTC: 08:30+01:00 is 07:30 UTC
// and 10:30 in Moscow, and 22:00+00 on 31 December falls into the next year.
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

// The edges of each format, with the nearest good value beside a bad one. Years run from 1900 to
// 2200 and are judged in local time: 7289643599 is the last second of 2200 in Moscow and one more
// second is refused; -2208999601 is one second before 1900 there. 29 February passes in 2028 but
// not in 2026.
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
    // GTEST_SKIP() returns from the test, so nothing below it runs on that system.
    GTEST_SKIP() << "the C library of Windows reads no POSIX rules of summer time from TZ";
#endif
    // The rule reads: UTC+1, summer time from the last Sunday of March at 02:00 (the default hour)
    // to the last Sunday of October at 03:00. In 2026 these are 29 March and 25 October, and both
    // changes come at 01:00 UTC, which is why the records below stand a minute before and right on
    // it.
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
    EXPECT_EQ(detection.layout.dateFormat, F::Iso8601);
    QStringList dates;
    for (const ImportLine& line : Read(bytes, detection.layout)) {
        EXPECT_EQ(line.error, QString());
        dates << Date(line.entry.taken);
    }
    // Traced: 00:59 UTC on 29 March is 01:59, and a minute later the clock shows 03:00. On 25
    // October 00:59 UTC is 02:59 in summer time and 01:00 UTC is 02:00 in winter time, so the last
    // instant is later than the one before it although its clock time is earlier.
    EXPECT_EQ(dates, (QStringList{"2026-01-15 13:00", "2026-07-15 14:00", "2026-03-29 01:59",
                                  "2026-03-29 03:00", "2026-10-25 02:59", "2026-10-25 02:00"}));
}

// ISO 8601 times without an offset are the wall clock, as the same times
// with a space are, whatever the zone does that day (02:30 of the spring's
// change is a time no clock showed, 02:30 of the autumn's one two).
TEST(JournalImportReader, IsoTimesWithoutAnOffsetAreTheWallClock) {
    const LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    for (const char* time : {"2026-01-15 12:00", "2026-07-15 12:00", "2026-03-29 02:30",
                             "2026-10-25 02:30", "2026-12-31 23:59"}) {
        SCOPED_TRACE(time);
        const QString spaced = QString::fromLatin1(time);
        // The copy matters: replace() changes the string it is called on, and the spaced form is
        // still needed for the checks.
        const QString iso = QString(spaced).replace(u' ', u'T');
        // On 29 March the clock goes from 02:00 to 03:00, so a conversion through the zone would
        // move 02:30 to another time. Getting 02:30 back shows that the text is taken as it is
        // written.
        EXPECT_EQ(Date(ImportDateFromText(iso, F::Iso8601)), spaced);
        EXPECT_EQ(Date(ImportDateFromText(iso + QStringLiteral(":00.000"), F::Iso8601)), spaced);
        // Compares the date-times themselves, not their texts. For the ambiguous 02:30 of October
        // two values could print alike and still be an hour apart, and the same reading in two
        // files would then not be the same moment.
        EXPECT_EQ(ImportDateFromText(iso, F::Iso8601), ImportDateFromText(spaced, F::IsoMinutes));
    }
}

// --- Columns by their captions ----------------------------------------------

struct HeaderCase {
    const char* caption;
    ColumnRole role;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << "\"" << c.caption << "\"";
}

class JournalImportHeader : public ::testing::TestWithParam<HeaderCase> {};

// The caption alone decides the role here; no data is looked at. R::Skip is the answer for a
// caption that names nothing known.
TEST_P(JournalImportHeader, NamesItsColumn) {
    EXPECT_EQ(RoleForHeader(QString::fromUtf8(GetParam().caption)), GetParam().role);
}

// A known name with a foreign unit is skipped, not taken by its name: calcium in mmol/l read as
// ppm would be a plausible but wrong number. The unit has to match as a whole, so "KH (ppm NaCl)"
// is skipped although "ppm CaCO3" after KH has a role, and an unpaired parenthesis as in "Ca)"
// matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Captions, JournalImportHeader,
    ::testing::Values(
        // The journal's own, with and without units, in any case.
        HeaderCase{"Дата и время", R::Date}, HeaderCase{"  ДАТА И ВРЕМЯ ", R::Date},
        HeaderCase{"Ca (ppm)", R::Calcium}, HeaderCase{"ca", R::Calcium},
        HeaderCase{"KH (°dKH)", R::Kh}, HeaderCase{"kh (dkh)", R::Kh},
        HeaderCase{"Mg (ppm)", R::Magnesium}, HeaderCase{"NO3 (ppm)", R::Nitrate},
        HeaderCase{"po4", R::Phosphate}, HeaderCase{"Соленость (psu)", R::Salinity},
        HeaderCase{"СОЛЕНОСТЬ", R::Salinity}, HeaderCase{"Температура (°C)", R::Temperature},
        HeaderCase{"температура", R::Temperature}, HeaderCase{"pH", R::Ph},
        HeaderCase{"Заметка", R::Note},
        // English names.
        HeaderCase{"Date", R::Date}, HeaderCase{"ALK", R::Kh}, HeaderCase{"Salinity", R::Salinity},
        HeaderCase{"Temp", R::Temperature}, HeaderCase{"Temperature (C)", R::Temperature},
        HeaderCase{"Note", R::Note}, HeaderCase{"PH", R::Ph},
        // Fahrenheit.
        HeaderCase{"Temperature (°F)", R::TemperatureF}, HeaderCase{"Temp (F)", R::TemperatureF},
        HeaderCase{"temp °F", R::TemperatureF}, HeaderCase{"Температура (°F)", R::TemperatureF},
        // Nothing known, or in another unit.
        HeaderCase{"Плотность", R::Skip}, HeaderCase{"Ca (mmol/l)", R::Skip},
        HeaderCase{"Date (UTC)", R::Skip}, HeaderCase{"pH (ppm)", R::Skip}, HeaderCase{"", R::Skip},
        HeaderCase{"Ca)", R::Skip}, HeaderCase{"Нитраты (мкг/л)", R::Skip},
        HeaderCase{"Время, UTC", R::Skip}, HeaderCase{"Примечание (1)", R::Skip},
        HeaderCase{"Temperature (K)", R::Skip}, HeaderCase{"KH (ppm NaCl)", R::Skip}));

// The names keepers write, Russian and English, with their units after a
// comma or in parentheses: the unit of KH chooses its role.
INSTANTIATE_TEST_SUITE_P(
    KeepersNames, JournalImportHeader,
    ::testing::Values(
        HeaderCase{"Кальций", R::Calcium}, HeaderCase{"Calcium", R::Calcium},
        HeaderCase{"Кальций, мг/л", R::Calcium}, HeaderCase{"CALCIUM (mg/L)", R::Calcium},
        HeaderCase{"KH", R::Kh}, HeaderCase{"Щелочность", R::Kh}, HeaderCase{"щёлочность", R::Kh},
        HeaderCase{"Alk", R::Kh}, HeaderCase{"Alkalinity", R::Kh}, HeaderCase{"dKH", R::Kh},
        HeaderCase{"KH, °dKH", R::Kh}, HeaderCase{"Alkalinity (dKH)", R::Kh},
        HeaderCase{"Alk (meq/l)", R::KhMilliequivalents},
        HeaderCase{"Alkalinity (mEq/L)", R::KhMilliequivalents},
        HeaderCase{"Щелочность, мг-экв/л", R::KhMilliequivalents},
        HeaderCase{"Alkalinity (ppm CaCO3)", R::KhCaCO3}, HeaderCase{"Alk, ppm", R::KhCaCO3},
        HeaderCase{"KH (mg/l CaCO3)", R::KhCaCO3}, HeaderCase{"Магний", R::Magnesium},
        HeaderCase{"Magnesium", R::Magnesium}, HeaderCase{"Нитраты", R::Nitrate},
        HeaderCase{"Нитрат", R::Nitrate}, HeaderCase{"Nitrate (ppm)", R::Nitrate},
        HeaderCase{"Фосфаты", R::Phosphate}, HeaderCase{"Фосфат, мг/л", R::Phosphate},
        HeaderCase{"Phosphate", R::Phosphate}, HeaderCase{"Соленость", R::Salinity},
        HeaderCase{"Солёность, ‰", R::Salinity}, HeaderCase{"Salinity (ppt)", R::Salinity},
        HeaderCase{"Температура", R::Temperature}, HeaderCase{"Темп.", R::Temperature},
        HeaderCase{"Температура, °С", R::Temperature},  // a Cyrillic "С"
        HeaderCase{"Темп., °F", R::TemperatureF}, HeaderCase{"Temp", R::Temperature},
        HeaderCase{"Temperature", R::Temperature}, HeaderCase{"pH", R::Ph},
        HeaderCase{"Примечание", R::Note}, HeaderCase{"Заметка", R::Note},
        HeaderCase{"Комментарий", R::Note}, HeaderCase{"Note", R::Note},
        HeaderCase{"Notes", R::Note}, HeaderCase{"Comment", R::Note}, HeaderCase{"Дата", R::Date},
        HeaderCase{"Дата и время", R::Date}, HeaderCase{"Date", R::Date},
        HeaderCase{"Date and time", R::Date}, HeaderCase{"Timestamp", R::Date},
        HeaderCase{"DateTime", R::Date}, HeaderCase{"Время", R::Time},
        HeaderCase{"TIME", R::Time}));

// Every name of the import's table names its role in any case and with its
// spaces anywhere, a parameter's with the journal's unit after it (in
// parentheses, after a comma); a date, a time or a note with a unit is
// something else.
TEST(JournalImportHeader, EveryNameOfTheTableNamesItsRole) {
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(ImportColumnNames().empty());
    QStringList seen;
    for (const ImportColumnName& known : ImportColumnNames()) {
        const QString name = QString::fromUtf8(known.name);
        SCOPED_TRACE(name.toStdString());
        // Captions are matched without regard to case, so two entries that fold to the same text
        // could not both be reached by RoleForHeader().
        EXPECT_FALSE(seen.contains(name.toCaseFolded())) << "twice in the table";
        seen << name.toCaseFolded();
        EXPECT_NE(known.role, R::Skip);
        for (const QString& written :
             {name, name.toUpper(), name.toLower(), QStringLiteral("  ") + name + u' '}) {
            EXPECT_EQ(RoleForHeader(written), known.role) << written.toStdString();
        }
        // Holds nothing for roles that are no measured parameter, such as the date or the note.
        // Their unit stays empty and they take the else branch, together with any parameter that
        // has no unit; for all of these a unit in the caption makes it unknown.
        const auto parameter = RoleParameter(known.role);
        const QString unit = parameter ? QString::fromUtf8(Info(*parameter).unit) : QString();
        if (!unit.isEmpty()) {
            EXPECT_EQ(RoleForHeader(name + QStringLiteral(" (") + unit + u')'), known.role);
            // The unit in capitals after a comma covers both the second way of writing a unit and
            // the matching of units in any case.
            EXPECT_EQ(RoleForHeader(name + QStringLiteral(", ") + unit.toUpper()), known.role);
        } else {
            EXPECT_EQ(RoleForHeader(name + QStringLiteral(" (ppm)")), R::Skip);
        }
    }
}

// The captions the journal writes and the mapping step offers, in Russian
// and in English, name their roles again.
TEST(JournalImportHeader, TheJournalsOwnCaptionsNameTheirRoles) {
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        // RoleCaption() and JournalModel::captions() are called while this object of the pass
        // lives, so they give the captions of its language. FileCaptions() is checked once,
        // outside the loop over the languages.
        const InterfaceTexts texts{QString::fromLatin1(language)};
        // Runs over every value of the enum, which must therefore count from 0 without gaps. Skip
        // is among them: its own caption has to stay unknown as a column name, or the comparison
        // fails.
        for (int r = 0; r < kColumnRoleCount; ++r) {
            const auto role = static_cast<ColumnRole>(r);
            EXPECT_EQ(RoleForHeader(RoleCaption(role)), role) << RoleCaption(role).toStdString();
        }
        for (const QString& caption : JournalModel::captions()) {
            EXPECT_NE(RoleForHeader(caption), R::Skip) << caption.toStdString();
        }
    }
    for (const QString& caption : JournalColumns::FileCaptions()) {
        EXPECT_NE(RoleForHeader(caption), R::Skip) << caption.toStdString();
    }
}

// The carbonate hardness in other units comes in °dKH, by the factors of the
// program's unit converter; the temperature in °F in °C.
TEST(JournalImportHeader, OtherUnitsAreConvertedToTheJournals) {
    // The factors seen in the numbers: 1 mEq/L is 2.804 °dKH, so 3 give 8.412, and 17.848 ppm
    // CaCO3 is 1 °dKH, so 142.784 give 8. 77 °F is 45 above freezing, times 5/9, 25 °C. A role
    // already in the journal's unit must pass unchanged, hence the exact comparison for Kh.
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhMilliequivalents, 1),
                     static_cast<double>(ConvertUnit(UnitConversion::MilliequivalentsToDkh, 1)));
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhMilliequivalents, 3), 8.412);
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhCaCO3, 17.848), 1);
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhCaCO3, 142.784), 8);
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::TemperatureF, 77), 25);
    EXPECT_EQ(ToJournalUnit(R::Kh, 8.5), 8.5);
    const QByteArray bytes = Utf8(
        "Date;Alkalinity (meq/l)\n"
        "2026-12-17 08:30;3\n"
        "2026-12-18 08:30;15\n");
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral("."));
    EXPECT_EQ(detection.layout.columns, (std::vector<R>{R::Date, R::KhMilliequivalents}));
    const auto lines = Read(bytes, detection.layout);
    // The range is checked and reported in the column's own unit: 40 °dKH divided by 2.804 is
    // 14.2653 mEq/L. The message thus shows the 15 of the file beside a bound it can be compared
    // with, and not the converted 42.06.
    EXPECT_EQ(Outcomes(lines),
              (std::vector<std::string>{
                  "2", "3: значение 15 в столбце «KH (mEq/L)» вне диапазона от 0 до 14.2653"}));
    EXPECT_DOUBLE_EQ(*lines[0].entry.value(P::Kh), 8.412);
    const auto ppm = Read(Utf8("2026-12-17 08:30;142.784\n"), [] {
        ImportLayout layout = Layout({R::Date, R::KhCaCO3}, u';', u'.');
        layout.header = false;
        return layout;
    }());
    ASSERT_EQ(Outcomes(ppm), (std::vector<std::string>{"1"}));
    EXPECT_DOUBLE_EQ(*ppm[0].entry.value(P::Kh), 8);
}

TEST(JournalImportDetection, FindsColumnsByTheirCaptionsNotTheirPlaces) {
    // PO4 before NO3, the date in the middle, a column of no role.
    const QByteArray bytes = Utf8(
        "po4;no3;Date;Tank;Alk;TEMP (F)\n"
        "0.05;5;2026-12-17 08:30;Main;8.2;77\n"
        "0.07;6;2026-12-18 08:30;Main;8.4;78.8\n");
    // The program's decimal separator is a comma here, but the file's numbers have points, and the
    // file wins. The program's setting is a fallback for files whose numbers show neither.
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral(","));
    EXPECT_TRUE(detection.layout.header);
    EXPECT_EQ(detection.layout.columns,
              (std::vector<R>{R::Phosphate, R::Nitrate, R::Date, R::Skip, R::Kh, R::TemperatureF}));
    EXPECT_EQ(detection.layout.decimal, u'.');
    EXPECT_FALSE(detection.ownLayout);  // "Tank" is no column of the journal's
    const auto lines = Read(bytes, detection.layout);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].error, QString());
    EXPECT_EQ(lines[0].entry.value(P::Phosphate), 0.05);
    EXPECT_EQ(lines[0].entry.value(P::Nitrate), 5);
    EXPECT_EQ(lines[0].entry.value(P::Kh), 8.2);
    EXPECT_EQ(lines[0].entry.value(P::Temperature), 25);
    // A parameter without a column has no value at all, which is not the same as 0.
    EXPECT_FALSE(lines[0].entry.value(P::Calcium));
    EXPECT_EQ(lines[1].entry.value(P::Phosphate), 0.07);
    EXPECT_EQ(lines[1].entry.value(P::Nitrate), 6);
    // (F - 32) * 5 / 9, not rounded to the journal's decimals.
    EXPECT_DOUBLE_EQ(*lines[1].entry.value(P::Temperature), (78.8 - 32) * 5 / 9);
}

// °C and °F are two roles but one parameter, so "Temperature (°F)" counts as a second temperature
// and is skipped, as is the second "ca". Each parameter can then have just one source in a record,
// and no later column overwrites an earlier one.
TEST(JournalImportDetection, TheFirstOfTwoColumnsOfOneRoleHasIt) {
    const ImportDetection detection = DetectImportLayout(
        Utf8("Date;Temp;Temperature (°F);Ca;ca\n2026-12-17 08:30;25;77;420;421\n"),
        QStringLiteral(","));
    EXPECT_EQ(detection.layout.columns,
              (std::vector<R>{R::Date, R::Temperature, R::Skip, R::Calcium, R::Skip}));
    EXPECT_FALSE(detection.ownLayout);
}

// A date can be told by its form, but 420 or 8,5 does not say what was measured. Those columns
// stay Skip and the choice is left to the mapping step.
TEST(JournalImportDetection, WithoutAHeaderOnlyTheDatesAreFound) {
    const ImportDetection detection = DetectImportLayout(
        Utf8("420\t17.12.2026 08:30\t8,5\n425\t18.12.2026 09:00\t8,1\n"), QStringLiteral("."));
    EXPECT_FALSE(detection.layout.header);
    EXPECT_EQ(detection.layout.separator, u'\t');
    EXPECT_EQ(detection.layout.dateFormat, F::DottedMinutes);
    EXPECT_EQ(detection.layout.columns, (std::vector<R>{R::Skip, R::Date, R::Skip}));
    EXPECT_EQ(detection.layout.decimal, u',');  // the numbers show it
    EXPECT_FALSE(detection.ownLayout);
}

TEST(JournalImportDetection, TellsTheSeparatorsApart) {
    struct Case {
        const char* bytes;
        const char* program;  // the program's decimal separator
        QChar separator;
        QChar decimal;
    };
    // The third and fourth cases have the same bytes and differ in the program's separator alone:
    // whole numbers show none, so the result follows the program. In the last case the quoted note
    // has two commas against one semicolon in its record, so a count that ignored the quotes would
    // choose the comma.
    const Case cases[] = {
        {"Date;KH;Ca\n2026-12-17 08:30;8,5;420\n2026-12-18 08:30;8;421\n", ".", u';', u','},
        {"Date;KH;Ca\n2026-12-17 08:30;8.5;420\n", ",", u';', u'.'},
        {"Date;KH;Ca\n2026-12-17 08:30;8;420\n", ".", u';', u'.'},  // the program's
        {"Date;KH;Ca\n2026-12-17 08:30;8;420\n", ",", u';', u','},
        {"Date,KH,Note\n2026-12-17 08:30,8.5,\"a; b, c\"\n", ",", u',', u'.'},
        {"Date\tKH\tCa\n2026-12-17 08:30\t8,5\t420\n", ".", u'\t', u','},
        // The note's commas and semicolons do not split the header.
        {"Date;Note\n2026-12-17 08:30;\"a, b, c\"\n", ",", u';', u','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ImportDetection detection =
            DetectImportLayout(Utf8(c.bytes), QString::fromLatin1(c.program));
        EXPECT_EQ(detection.layout.separator, c.separator);
        EXPECT_EQ(detection.layout.decimal, c.decimal);
    }
}

// The numbers of the whole head tell the decimal separator, not only those
// of its first records.
TEST(JournalImportDetection, LaterNumbersTellTheDecimalSeparator) {
    QByteArray bytes = "Date;KH\n";
    // 28 whole numbers come before the one that tells, more records than the 20 of the preview,
    // and the program's separator is the point. A detection that stopped early would fall back to
    // it and then refuse "8,5" as a number. February 2026 has 28 days, so all dates are real.
    for (int day = 1; day <= 28; ++day) {
        bytes += "2026-02-" + QByteArray::number(day).rightJustified(2, '0') + " 08:30;8\n";
    }
    bytes += "2026-03-01 08:30;8,5\n";
    EXPECT_EQ(DetectImportLayout(bytes, QStringLiteral(".")).layout.decimal, u',');
}

// The formats tell themselves apart because each reads its text strictly: "17.12.2026" without a
// time is no DottedMinutes, and a "T" in place of the space leaves IsoMinutes for ISO 8601. Only
// IsoMinutes keeps the file in the journal's own layout; any other format sends it through the
// mapping step.
TEST(JournalImportDetection, ChoosesTheFirstDateFormatThatReadsTheDates) {
    const struct {
        const char* date;
        ImportDateFormat format;
    } cases[] = {
        {"2026-12-17 08:30", F::IsoMinutes},    {"2026-12-17 08:30:15", F::IsoMinutes},
        {"17.12.2026 08:30", F::DottedMinutes}, {"17.12.2026", F::DottedDay},
        {"12/17/2026 8:30 PM", F::UsAmPm},      {"2026-12-17T08:30:15+03:00", F::Iso8601},
        {"2026-12-17T08:30:15", F::Iso8601},    {"2026-12-17T08:30:15.000", F::Iso8601},
        {"1797494400", F::UnixSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const QByteArray bytes = QByteArray("Date;Ca\n") + c.date + ";420\n";
        const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral(","));
        EXPECT_EQ(detection.layout.dateFormat, c.format);
        EXPECT_EQ(detection.ownLayout, c.format == F::IsoMinutes);
    }
}

// A time of its own column goes with the date of the date's column; alone it
// is the date and time; beside dates that have their times it is skipped.
TEST(JournalImportDetection, ATimeColumnGoesWithTheDate) {
    // Date and time are joined with a space, the date first whatever the order of the columns, and
    // the format is found for the joined text. "17.12.2026" and "8:30" thus give DottedMinutes and
    // not DottedDay. In the last case the dates have their times, and adding the other column
    // would spoil them.
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<ColumnRole> columns;
        ImportDateFormat format;
        QStringList dates;
    } cases[] = {
        {"dotted",
         Utf8("Дата;Время;KH\n17.12.2026;8:30;8,5\n18.12.2026;20:05:59;8\n"),
         {R::Date, R::Time, R::Kh},
         F::DottedMinutes,
         {"2026-12-17 08:30", "2026-12-18 20:05"}},
        {"iso",
         Utf8("Time,Date,pH\n07:00,2026-11-18,8.1\n"),
         {R::Time, R::Date, R::Ph},
         F::IsoMinutes,
         {"2026-11-18 07:00"}},
        {"am/pm",
         Utf8("Date,Time,Alk\n12/17/2026,8:30 PM,8.5\n"),
         {R::Date, R::Time, R::Kh},
         F::UsAmPm,
         {"2026-12-17 20:30"}},
        {"time alone",
         Utf8("Время;KH\n17.12.2026 08:30;8,5\n"),
         {R::Date, R::Kh},
         F::DottedMinutes,
         {"2026-12-17 08:30"}},
        {"dates with times",
         Utf8("Date;Time;KH\n2026-12-17 08:30;08:30;8\n"),
         {R::Date, R::Skip, R::Kh},
         F::IsoMinutes,
         {"2026-12-17 08:30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportDetection detection = DetectImportLayout(c.bytes, QStringLiteral(","));
        EXPECT_EQ(detection.layout.columns, c.columns);
        EXPECT_EQ(detection.layout.dateFormat, c.format);
        QStringList dates;
        for (const ImportLine& line : Read(c.bytes, detection.layout)) {
            EXPECT_EQ(line.error, QString());
            dates << Date(line.entry.taken);
        }
        EXPECT_EQ(dates, c.dates);
    }
    // A missing or bad time is a bad date.
    const auto lines = Read(Utf8("Дата;Время;KH\n17.12.2026;;8\n17.12.2026;8:3;8\n"),
                            Layout({R::Date, R::Time, R::Kh}, u';', u',', F::DottedMinutes));
    // The messages show what was read: an empty time adds nothing to the date, not even the space,
    // while "8:3" appears in the joined text. A missing time does not become midnight, because the
    // layout asks for minutes.
    EXPECT_EQ(Outcomes(lines), (std::vector<std::string>{"2: неверная дата «17.12.2026»",
                                                         "3: неверная дата «17.12.2026 08:3»"}));
}

// A spreadsheet saved by a Russian Excel, with the names people write:
// every column is found, none is skipped.
TEST(JournalImportDetection, ARussianSpreadsheetHasEveryColumnFound) {
    const QByteArray bytes = RussianExcelFile();
    // The point given as the program's separator must lose to the decimal commas of the file.
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral("."));
    const ImportLayout& layout = detection.layout;
    EXPECT_EQ(layout.encoding, TextEncoding::Windows1251);
    EXPECT_EQ(layout.separator, u';');
    EXPECT_EQ(layout.decimal, u',');
    EXPECT_EQ(layout.dateFormat, F::DottedDay);
    EXPECT_TRUE(layout.header);
    EXPECT_EQ(layout.columns,
              (std::vector<R>{R::Date, R::Calcium, R::Kh, R::Magnesium, R::Nitrate, R::Phosphate,
                              R::Salinity, R::Temperature, R::Ph, R::Note}));
    EXPECT_FALSE(detection.ownLayout);
    std::vector<ImportSkippedColumn> skipped;
    EXPECT_EQ(Outcomes(Read(bytes, layout, &skipped)),
              (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    // Empty because the layout has no Skip column at all, so no value of the file is left behind
    // unnoticed.
    EXPECT_TRUE(skipped.empty());
}

// --- The journal's own layout -------------------------------------------------

TEST(JournalImportDetection, TheJournalsOwnExportImportsAtOnce) {
    // A round trip through the export's own functions, so that export and import cannot drift
    // apart. The first note holds the separator, quotes and a line break, everything that has to
    // be quoted and read back; the entries have different parameters, so the empty fields are
    // covered too.
    const std::vector<JournalEntry> entries = {
        MakeEntry("2026-12-18 09:00", {{P::Ph, 8.12}, {P::Salinity, 35}},
                  QStringLiteral("после подмены; \"новая\" соль\nвторая строка")),
        MakeEntry("2026-12-17 08:30", {{P::Calcium, 420}, {P::Kh, 8.5}, {P::Phosphate, 0.045}}),
    };
    // As the export writes it: oldest first.
    const QByteArray bytes = JournalCsvHeader() + JournalCsvLine(entries[1], QStringLiteral(",")) +
                             JournalCsvLine(entries[0], QStringLiteral(","));
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral(","));
    EXPECT_TRUE(detection.ownLayout);
    EXPECT_EQ(detection.layout.decimal, u',');
    const auto lines = Read(bytes, detection.layout);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Outcomes(lines), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(lines[0].entry.value(P::Kh), 8.5);
    EXPECT_EQ(lines[0].entry.value(P::Phosphate), 0.045);
    EXPECT_EQ(lines[1].entry.value(P::Salinity), 35);
    EXPECT_EQ(lines[1].entry.note, entries[0].note);
    EXPECT_EQ(Date(lines[1].entry.taken), QStringLiteral("2026-12-18 09:00"));
}

TEST(JournalImportDetection, OtherLayoutsGoThroughTheDialog) {
    // What the journal's own layout asks for, one condition broken per case: every column known, a
    // date column, a header, a semicolon or comma as separator, UTF-8 and dates as year-month-day
    // with the time. The case of the captions and the choice between the two separators make no
    // difference.
    const struct {
        const char* name;
        QByteArray bytes;
        bool own;
    } cases[] = {
        {"comma", "Date,Ca (ppm),Note\n2026-12-17 08:30,420,\n", true},
        {"captions in any case", "дата и время;CA;заметка\n2026-12-17 08:30;420;\n", true},
        {"a column of no role", "Date;Ca;Tank\n2026-12-17 08:30;420;A\n", false},
        {"no date", "Ca;KH\n420;8\n", false},
        {"no header", "2026-12-17 08:30;420\n", false},
        {"tab", "Date\tCa\n2026-12-17 08:30\t420\n", false},
        {"windows-1251", Cp1251(QStringLiteral("Дата;Ca\n2026-12-17 08:30;420\n")), false},
        {"another date format", "Date;Ca\n17.12.2026 08:30;420\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectImportLayout(c.bytes, QStringLiteral(",")).ownLayout, c.own);
    }
}

// --- Bad records ------------------------------------------------------------

TEST(JournalImportReader, BadRecordsSayWhyOnTheLineTheyBeginOn) {
    const QByteArray bytes = Utf8(
        "Дата и время;Ca (ppm);PO4 (ppm);Температура (°F);Заметка\r\n"
        "2026-12-17 08:30;420;0,05;77;\"две\r\nстроки\"\r\n"  // lines 2-3
        "\r\n"
        "17.12.2026 08:30;420;;;\r\n"  // 5
        "2026-12-17 09:30;4x0;;;\r\n"
        "2026-12-17 10:30;2500;;;\r\n"
        "2026-12-17 11:30;;;120;\r\n"
        "2026-12-17 12:30;420;;\r\n"
        "2026-12-17 13:30;;;;\r\n"  // 10
        ";;;;\r\n"                  // nothing at all: a blank line
        "2026-12-17 14:30;;;;  \r\n"
        "2026-12-17 15:30;1.5;;;\r\n"
        "2026-12-17 16:30;;0,005;;\"кавычки\r\nне закрыты\r\n");
    const auto lines =
        Read(bytes, Layout({R::Date, R::Calcium, R::Phosphate, R::TemperatureF, R::Note}));
    EXPECT_EQ(Outcomes(lines),
              (std::vector<std::string>{
                  "2",
                  "5: неверная дата «17.12.2026 08:30»",
                  "6: неверное число «4x0» в столбце «Ca (ppm)»",
                  "7: значение 2500 в столбце «Ca (ppm)» вне диапазона от 0 до 2000",
                  "8: значение 120 в столбце «Температура (°F)» вне диапазона от 32 до 104",
                  "9: неверное число полей (4 вместо 5)",
                  "10: нет ни одного значения",
                  "12: нет ни одного значения",
                  "13: неверное число «1.5» в столбце «Ca (ppm)»",
                  "14: кавычки не закрыты",
              }));
    EXPECT_EQ(lines[0].entry.note, QStringLiteral("две\r\nстроки"));
    EXPECT_TRUE(lines[1].entry.taken.isNull());  // a bad record gives no entry
}

TEST(JournalImportReader, ANoteOfMoreThan1000CharactersIsRefused) {
    const QByteArray longNote(1001, 'x');
    // The pair stands on both sides of the limit: 1000 characters pass and 1001 do not. It also
    // shows that a date with just a note is a good record, since the layout has no column of
    // values.
    const QByteArray bytes =
        "2026-12-17 08:30;" + QByteArray(1000, 'y') + "\n2026-12-17 09:30;" + longNote + "\n";
    ImportLayout layout = Layout({R::Date, R::Note});
    layout.header = false;
    EXPECT_EQ(Outcomes(Read(bytes, layout)),
              (std::vector<std::string>{"1", "2: заметка длиннее 1000 знаков"}));
}

TEST(JournalImportReader, QuotesFollowRfc4180) {
    const QByteArray bytes = Utf8(
        "Date,Note,KH\n"
        "2026-12-17 08:30,\"a, \"\"b\"\"\nc\",8.5\n"
        "2026-12-17 09:30,say \"hi\",8\n"
        "2026-12-17 10:30,\"\",8\n");
    const auto lines = Read(bytes, Layout({R::Date, R::Note, R::Kh}, u',', u'.'));
    ASSERT_EQ(Outcomes(lines), (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_EQ(lines[0].entry.note, QStringLiteral("a, \"b\"\nc"));
    EXPECT_EQ(lines[1].entry.note, QStringLiteral("say \"hi\""));
    EXPECT_EQ(lines[2].entry.note, QString());
}

// --- Chunks -----------------------------------------------------------------

// Multi-byte characters, CRLF, quotes and a quoted line break, read with
// every possible place of a chunk's end: the same records as in one piece,
// in UTF-8 and in UTF-16 of either byte order.
TEST(JournalImportReader, AnyPlaceOfAChunksEndReadsTheSame) {
    // Records end in CRLF, a lone CR, a lone LF and the end of the file. After a CR the reader
    // must see the next character to know whether an LF belongs to it, and after a quote whether
    // it is doubled; a chunk may end right there. The last field, four quotes, is a single quote
    // character.
    const QString text = QStringLiteral(
        "Дата и время;KH (°dKH);Заметка\r\n"
        "2026-12-17 08:30;8,5;\"ёж; \"\"€\"\"\r\n😀 дальше\"\r\n"
        "\r\n"
        "2026-12-18 08:30;9;водоросли\r"
        "2026-12-19 08:30;x;\n"
        "2026-12-20 08:30;7,25;\"\"\"\"");
    const struct {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    } files[] = {
        {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8(), TextEncoding::Utf8},
        {"UTF-16LE", Utf16(text, false), TextEncoding::Utf16},
        {"UTF-16BE", Utf16(text, true), TextEncoding::Utf16},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ImportLayout layout = Layout({R::Date, R::Kh, R::Note});
        layout.encoding = file.encoding;
        const auto whole = Read(file.bytes, layout);
        ASSERT_EQ(Outcomes(whole),
                  (std::vector<std::string>{"2", "5", "6: неверное число «x» в столбце «KH (°dKH)»",
                                            "7"}));
        EXPECT_EQ(whole[0].entry.note, QStringLiteral("ёж; \"€\"\r\n😀 дальше"));
        EXPECT_EQ(whole[1].entry.note, QStringLiteral("водоросли"));
        EXPECT_EQ(whole[3].entry.note, QStringLiteral("\""));
        // A step of 1 ends a chunk after every byte, so inside every letter, CRLF and pair of
        // quotes. The emoji takes four bytes in UTF-8 and a surrogate pair in UTF-16, so larger
        // steps cut it in the middle too.
        for (qint64 step = 1; step <= 8; ++step) {
            SCOPED_TRACE(step);
            TrickleDevice device(file.bytes, step);
            const auto lines = ReadDevice(&device, layout);
            // ASSERT, because the loop below indexes `whole` by the size of `lines`; equal
            // outcomes mean equal sizes.
            ASSERT_EQ(Outcomes(lines), Outcomes(whole));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].entry.note, whole[i].entry.note);
                EXPECT_EQ(lines[i].entry.values, whole[i].entry.values);
            }
        }
    }
}

// The byte-order mark is no part of the first field, however the first
// chunks are cut.
TEST(JournalImportReader, TheByteOrderMarkIsDroppedInAnyChunks) {
    // The literal is in two parts on purpose: a hexadecimal escape takes every hex digit that
    // follows, so "\xBF2026" would be read as one escape and not compile as intended.
    const QByteArray bytes =
        "\xEF\xBB\xBF"
        "2026-12-17 08:30;8\n";
    ImportLayout layout = Layout({R::Date, R::Kh});
    layout.header = false;
    for (qint64 step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        TrickleDevice device(bytes, step);
        EXPECT_EQ(Outcomes(ReadDevice(&device, layout)), (std::vector<std::string>{"1"}));
    }
}

// The same at the reader's own chunk size, on a file: a two-byte letter, a
// CRLF and a quoted line break across the end of the first chunk.
TEST(JournalImportReader, RecordsSplitBetweenChunksOfAFileComeWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray header = "Date;Ca;Note;Other\r\n";
    const QByteArray first = "2026-12-17 08:30;420;;";
    // Up to the note each record has 21 bytes. A split of 22 falls between the two bytes of "ё",
    // and one of 27 between the CR and the LF that end the record. In the quoted records 24 falls
    // inside the CRLF of the note or between the two quotes that stand for one.
    const struct {
        const char* name;
        QByteArray record;
        qsizetype split;  // the bytes of the record in the first chunk
        QString note;
    } cases[] = {
        {"letter", Utf8("2026-12-18 08:30;421;ёж;\r\n"), 22, QStringLiteral("ёж")},
        {"crlf", Utf8("2026-12-18 08:30;421;ёж;\r\n"), 27, QStringLiteral("ёж")},
        {"quoted", Utf8("2026-12-18 08:30;421;\"a\r\nb\";\r\n"), 24, QStringLiteral("a\r\nb")},
        {"quotes", Utf8("2026-12-18 08:30;421;\"a\"\"b\";\r\n"), 24, QStringLiteral("a\"b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other column of the first record fills the chunk up.
        const qsizetype fill =
            ImportReader::kChunkBytes - header.size() - first.size() - 2 - c.split;
        // The fill goes into the last column of the first record, which the layout skips, so its
        // size harms nothing. The 2 taken off above is for the CRLF after it, and what is left of
        // the chunk is exactly c.split bytes of the record under test.
        const QByteArray bytes = header + first + QByteArray(fill, 'z') + "\r\n" + c.record +
                                 "2026-12-19 08:30;422;;\r\n";
        // Guards the arithmetic: if the header or the first record changes and the sum does not,
        // the test stops here and does not pass with the split in a harmless place.
        ASSERT_EQ(bytes.indexOf(c.record), ImportReader::kChunkBytes - c.split);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".csv");
        WriteTestFile(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Built directly and not through ReadDevice(), because bytesRead() has to be asked of the
        // reader after the last record.
        ImportReader reader(&file, Layout({R::Date, R::Calcium, R::Note, R::Skip}));
        std::vector<ImportLine> lines;
        ImportLine line;
        while (reader.next(line)) {
            lines.push_back(line);
        }
        EXPECT_EQ(reader.bytesRead(), bytes.size());
        ASSERT_EQ(Outcomes(lines), (std::vector<std::string>{
                                       "2", "3", c.name == std::string("quoted") ? "5" : "4"}));
        EXPECT_EQ(lines[1].entry.note, c.note);
        EXPECT_EQ(lines[1].entry.value(P::Calcium), 421);
    }
}

// --- Skipped columns ----------------------------------------------------------

// The values of the columns the layout skips are counted (fields of more
// than spaces), named by their captions, or by their numbers without a
// header, however the chunks are cut.
TEST(JournalImportReader, CountsTheValuesOfSkippedColumns) {
    // By column, counting from 0: number 2 has 3 values; number 3 has only empty fields and
    // spaces; number 4 has "A" and the quoted "B, line break, C", so 2; number 5 has quoted spaces
    // at most. Quotes do not make spaces a value, so just two columns are reported.
    const QByteArray body = Utf8(
        "2026-12-17 08:30;8;1,025;;A;\"  \"\r\n"
        "2026-12-18 08:30;8;1,026;;\" \";\r\n"
        "\r\n"
        "2026-12-19 08:30;8;\"1,024\";  ;\"B\r\nC\";\r\n"
        "2026-12-20 08:30;8;;;;\r\n");
    const QByteArray header =
        Utf8("Дата;KH;Плотность;Пусто;Аквариум с очень длинным названием столбца;\r\n");
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named);
        ImportLayout layout = Layout({R::Date, R::Kh, R::Skip, R::Skip, R::Skip, R::Skip});
        layout.header = named;
        const QByteArray bytes = named ? header + body : body;
        for (qint64 step : {qint64(1), qint64(3), qint64(1000)}) {
            SCOPED_TRACE(step);
            TrickleDevice device(bytes, step);
            std::vector<ImportSkippedColumn> skipped;
            // Without the header every number is one less. The blank line is still counted, and
            // the record with the quoted line break takes two lines, hence the gaps.
            EXPECT_EQ(Outcomes(ReadDevice(&device, layout, &skipped)),
                      named ? (std::vector<std::string>{"2", "3", "5", "7"})
                            : (std::vector<std::string>{"1", "2", "4", "6"}));
            ASSERT_EQ(skipped.size(), 2u);
            // The column is an index from 0 while the caption made for it counts from 1, so index
            // 2 is "Столбец 3". The long caption is cut to 39 characters and an ellipsis, 40 in
            // all.
            EXPECT_EQ(skipped[0].column, 2);
            EXPECT_EQ(skipped[0].caption,
                      named ? QStringLiteral("Плотность") : QStringLiteral("Столбец 3"));
            EXPECT_EQ(skipped[0].values, 3);
            EXPECT_EQ(skipped[1].column, 4);
            EXPECT_EQ(skipped[1].caption, named
                                              ? QStringLiteral("Аквариум с очень длинным названием "
                                                               "стол…")
                                              : QStringLiteral("Столбец 5"));
            EXPECT_EQ(skipped[1].values, 2);
        }
    }
}

// --- The preview ------------------------------------------------------------

TEST(JournalImportPreview, GivesTheFirstRecordsAsFields) {
    // The blank line after the header gives no row and the quoted record gives one row in spite of
    // its line break. With the header and that record at 0 and 1, the numbered ones begin at 2, so
    // row 19, the last of the 20, holds 17.
    QByteArray bytes = "Date;Note;\n\n2026-12-17 08:30;\"a;\nb\";\n";
    for (int i = 0; i < 30; ++i) {
        bytes += "2026-12-18 08:30;" + QByteArray::number(i) + ";\n";
    }
    const ImportLayout layout = Layout({R::Date, R::Note, R::Skip});
    const QList<QStringList> preview = ImportPreview(bytes, layout);
    ASSERT_EQ(preview.size(), 20);
    EXPECT_EQ(preview[0], (QStringList{"Date", "Note", ""}));
    EXPECT_EQ(preview[1], (QStringList{"2026-12-17 08:30", "a;\nb", ""}));
    EXPECT_EQ(preview[19], (QStringList{"2026-12-18 08:30", "17", ""}));
    // The layout has no columns at all: the preview splits and decodes the text and needs no
    // roles, which lets it be shown before any are chosen.
    EXPECT_EQ(ImportPreview(Cp1251(QStringLiteral("Дата;Ёж\n")),
                            [] {
                                ImportLayout cp = Layout({});
                                cp.encoding = TextEncoding::Windows1251;
                                return cp;
                            }()),
              (QList<QStringList>{{"Дата", "Ёж"}}));
}

// --- The dialog ---------------------------------------------------------------

class JournalImportDialogTest : public ::testing::Test {
protected:
    // A file of another program: its own captions, ";" and "," decimals.
    const QByteArray head_ = Utf8(
        "Время;Ca (ppm);KH;Tank\n"
        "17.12.2026 08:30;420;8,5;A\n"
        "18.12.2026 08:30;425;8,1;A\n"
        "31.02.2026 08:30;430;8,0;A\n");

    // The dialog is shown and not run with exec(), so the test goes on while it is open and can
    // look at it after every change. The caller owns it and it closes at the end of the test.
    std::unique_ptr<JournalImportDialog> open() {
        auto dialog = std::make_unique<JournalImportDialog>(
            head_, DetectImportLayout(head_, QStringLiteral(",")));
        ShowAndActivate(dialog.get());
        return dialog;
    }
    // Finds the list by its object name, numbered from 0, each time anew. A change of the
    // separator can change the number of lists, so a pointer from before such a change must not be
    // used after it.
    static QComboBox* column(QWidget* dialog, int index) {
        return Find<QComboBox>(dialog, QStringLiteral("JournalImportColumnCombo%1").arg(index));
    }
    // The role is kept as the item's data, not as its place in the list or its text, so this holds
    // in any language and order of the items.
    static ColumnRole role(QComboBox* combo) {
        return static_cast<ColumnRole>(combo->currentData().toInt());
    }
    static void choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // setCurrentIndex() sends currentIndexChanged as a user's choice does, but not activated,
        // so the dialog has to follow the former for these tests to see an effect. A failed ASSERT
        // above leaves just this function; the test itself goes on.
        combo->setCurrentIndex(index);
    }
};

// The third record has a date that does not exist. It neither changes the detected format nor
// blocks the import: the record is marked and named in the hint, and the button stays enabled.
TEST_F(JournalImportDialogTest, ShowsTheDetectionAndThePreview) {
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Импорт измерений"));
    EXPECT_EQ(Find<QComboBox>(dialog.get(), "JournalImportEncodingCombo")->currentText(),
              QStringLiteral("UTF-8"));
    EXPECT_EQ(Find<QComboBox>(dialog.get(), "JournalImportSeparatorCombo")->currentText(),
              QStringLiteral(";"));
    EXPECT_EQ(Find<QComboBox>(dialog.get(), "JournalImportDecimalCombo")->currentText(),
              QStringLiteral(","));
    EXPECT_EQ(Find<QComboBox>(dialog.get(), "JournalImportDateCombo")->currentText(),
              QStringLiteral("дд.ММ.гггг чч:мм"));
    EXPECT_TRUE(Find<QCheckBox>(dialog.get(), "JournalImportHeaderCheck")->isChecked());
    // "Время" is no caption the journal knows, but its fields are dates.
    EXPECT_EQ(role(column(dialog.get(), 0)), R::Date);
    EXPECT_EQ(role(column(dialog.get(), 1)), R::Calcium);
    EXPECT_EQ(role(column(dialog.get(), 2)), R::Kh);
    EXPECT_EQ(role(column(dialog.get(), 3)), R::Skip);
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportColumnLabel3")->text(),
              QStringLiteral("Tank:"));
    EXPECT_EQ(column(dialog.get(), 3)->accessibleName(), QStringLiteral("Столбец 4 Tank"));
    QStringList offered;
    for (int i = 0; i < column(dialog.get(), 0)->count(); ++i) {
        offered << column(dialog.get(), 0)->itemText(i);
    }
    EXPECT_EQ(offered, (QStringList{"Дата и время", "Время", "Ca (ppm)", "KH (°dKH)", "KH (mEq/L)",
                                    "KH (ppm CaCO3)", "Mg (ppm)", "NO3 (ppm)", "PO4 (ppm)",
                                    "Соленость (psu)", "Температура (°C)", "Температура (°F)", "pH",
                                    "Заметка", "Пропустить"}));
    // "Tank" has values: skipped, it is marked, and named under the lists.
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportColumnLabel3")->toolTip(),
              QStringLiteral("В столбце есть значения: он не будет импортирован."));
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportColumnLabel1")->toolTip(), QString());
    auto* skipped = Find<QLabel>(dialog.get(), "JournalImportSkippedLabel");
    EXPECT_TRUE(skipped->isVisible());
    EXPECT_EQ(skipped->text(),
              QStringLiteral("Не будут импортированы столбцы со значениями: Tank. Выберите, что "
                             "в них, или оставьте «Пропустить»."));

    auto* preview = Find<QTableWidget>(dialog.get(), "JournalImportPreview");
    // The header gives the column captions and not a row, so three records are left. The rows are
    // numbered by the lines of the file: row 2 carries "4".
    ASSERT_EQ(preview->rowCount(), 3);
    ASSERT_EQ(preview->columnCount(), 4);
    EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), QStringLiteral("Ca (ppm)"));
    EXPECT_EQ(preview->item(0, 2)->text(), QStringLiteral("8,5"));
    EXPECT_EQ(preview->verticalHeaderItem(2)->text(), QStringLiteral("4"));
    // The record the layout cannot read is marked, and told of.
    EXPECT_EQ(preview->item(2, 0)->toolTip(), QStringLiteral("неверная дата «31.02.2026 08:30»"));
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportHintLabel")->text(),
              QStringLiteral("Строка 4: неверная дата «31.02.2026 08:30»"));
    EXPECT_TRUE(Find<QPushButton>(dialog.get(), "JournalImportOkButton")->isEnabled());
}

TEST_F(JournalImportDialogTest, ChangingTheSeparatorReadsThePreviewAgain) {
    const auto dialog = open();
    auto* preview = Find<QTableWidget>(dialog.get(), "JournalImportPreview");
    auto* separator = Find<QComboBox>(dialog.get(), "JournalImportSeparatorCombo");
    // With a comma the header is a single field while the records split at their decimal commas
    // into two, and the table is as wide as the widest record. The third list is gone, no column
    // is a date any more, and so the import is not allowed.
    choose(separator, QStringLiteral(","));
    // "17.12.2026 08:30;420;8" and "5;A": two columns, known by no caption.
    EXPECT_EQ(preview->columnCount(), 2);
    EXPECT_EQ(preview->item(0, 1)->text(), QStringLiteral("5;A"));
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("JournalImportColumnCombo2")), nullptr);
    EXPECT_FALSE(Find<QPushButton>(dialog.get(), "JournalImportOkButton")->isEnabled());
    choose(separator, QStringLiteral(";"));
    EXPECT_EQ(preview->columnCount(), 4);
    EXPECT_EQ(preview->item(0, 1)->text(), QStringLiteral("420"));
    // The roles come from the captions again after the switch back; they are not kept from the
    // layout with two columns.
    EXPECT_EQ(role(column(dialog.get(), 1)), R::Calcium);
    EXPECT_EQ(role(column(dialog.get(), 3)), R::Skip);
}

TEST_F(JournalImportDialogTest, ImportsOnlyWithOneDateColumnAndSomethingElse) {
    const auto dialog = open();
    auto* ok = Find<QPushButton>(dialog.get(), "JournalImportOkButton");
    auto* hint = Find<QLabel>(dialog.get(), "JournalImportHintLabel");
    // From here on the test walks through the rules one choice at a time, each building on those
    // before it, so the order of the steps matters.
    choose(column(dialog.get(), 0), QStringLiteral("Пропустить"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("Укажите столбец с датой и временем."));
    // The records are not marked for the column that is missing.
    EXPECT_EQ(Find<QTableWidget>(dialog.get(), "JournalImportPreview")->item(0, 0)->toolTip(),
              QStringLiteral("17.12.2026 08:30"));
    // The button follows the roles and not the data: column 3 holds "A" in every record, yet the
    // import is allowed once exactly one column is the date. Bad records are reported one by one
    // and do not count here.
    choose(column(dialog.get(), 3), QStringLiteral("Дата и время"));
    EXPECT_TRUE(ok->isEnabled());
    choose(column(dialog.get(), 0), QStringLiteral("Дата и время"));
    EXPECT_FALSE(ok->isEnabled());
    choose(column(dialog.get(), 3), QStringLiteral("Пропустить"));
    choose(column(dialog.get(), 1), QStringLiteral("Пропустить"));
    choose(column(dialog.get(), 2), QStringLiteral("Пропустить"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(),
              QStringLiteral("Укажите хотя бы один столбец со значениями или заметкой."));
    choose(column(dialog.get(), 3), QStringLiteral("Заметка"));
    EXPECT_TRUE(ok->isEnabled());
    // The same rule as in the detection: °C and °F fill one parameter, so they clash although they
    // are different items of the list. The hint names the one chosen first in the order of the
    // columns.
    choose(column(dialog.get(), 1), QStringLiteral("Температура (°C)"));
    choose(column(dialog.get(), 2), QStringLiteral("Температура (°F)"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("«Температура (°C)» выбрано для двух столбцов."));
}

TEST_F(JournalImportDialogTest, ImportReturnsTheChosenLayout) {
    JournalImportDialog dialog(head_, DetectImportLayout(head_, QStringLiteral(",")));
    // Neither Accepted (1) nor Rejected (0), so a dialog that never ran cannot be taken for an
    // answer.
    int result = -1;
    // exec() blocks in its own event loop until the dialog closes, so the clicks have to come from
    // the second function, which runs while the dialog is shown. Both lambdas capture by
    // reference, which holds because AnswerModal() is given the whole exchange before the locals
    // end.
    AnswerModal([&] { result = dialog.exec(); },
                [&](QWidget* shown) {
                    ASSERT_EQ(shown, &dialog);
                    choose(column(shown, 3), QStringLiteral("Заметка"));
                    choose(Find<QComboBox>(shown, "JournalImportDecimalCombo"),
                           QStringLiteral("."));
                    Click(Find<QPushButton>(shown, "JournalImportOkButton"));
                });
    EXPECT_EQ(result, QDialog::Accepted);
    // This layout() hides QWidget::layout(), which is not virtual: called through a QWidget
    // pointer it would give the widget's Qt layout and not the import's. It is asked after exec()
    // has returned, while the dialog still exists.
    const ImportLayout layout = dialog.layout();
    EXPECT_EQ(layout.encoding, TextEncoding::Utf8);
    EXPECT_EQ(layout.separator, u';');
    EXPECT_EQ(layout.decimal, u'.');
    EXPECT_EQ(layout.dateFormat, F::DottedMinutes);
    EXPECT_TRUE(layout.header);
    EXPECT_EQ(layout.columns, (std::vector<R>{R::Date, R::Calcium, R::Kh, R::Note}));
}

TEST_F(JournalImportDialogTest, CancelImportsNothing) {
    JournalImportDialog dialog(head_, DetectImportLayout(head_, QStringLiteral(",")));
    int result = -1;
    AnswerModal(
        [&] { result = dialog.exec(); },
        [](QWidget* shown) { Click(Find<QPushButton>(shown, "JournalImportCancelButton")); });
    EXPECT_EQ(result, QDialog::Rejected);
    // The same dialog is run a second time. Escape goes through QDialog's reject(), as a way out
    // that needs no button.
    AnswerModal([&] { result = dialog.exec(); },
                [](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(JournalImportDialogTest, AnotherEncodingAndNoHeaderAreChosenToo) {
    // With no captions, only the date column gets its role by itself; the note and the salinity
    // are chosen below by hand. Both lines are records, so the preview has two rows.
    const QByteArray head = Cp1251(QStringLiteral("17.12.2026;Подмена;35\n18.12.2026;Ёж;34,5\n"));
    const ImportDetection detection = DetectImportLayout(head, QStringLiteral(","));
    EXPECT_EQ(detection.layout.encoding, TextEncoding::Windows1251);
    EXPECT_FALSE(detection.layout.header);
    JournalImportDialog dialog(head, detection);
    ShowAndActivate(&dialog);
    auto* preview = Find<QTableWidget>(&dialog, "JournalImportPreview");
    ASSERT_EQ(preview->rowCount(), 2);
    EXPECT_EQ(preview->item(1, 1)->text(), QStringLiteral("Ёж"));
    EXPECT_EQ(Find<QLabel>(&dialog, "JournalImportColumnLabel1")->text(),
              QStringLiteral("Столбец 2:"));
    choose(column(&dialog, 1), QStringLiteral("Заметка"));
    choose(column(&dialog, 2), QStringLiteral("Соленость (psu)"));
    choose(Find<QComboBox>(&dialog, "JournalImportEncodingCombo"), QStringLiteral("UTF-8"));
    // Not UTF-8: the letters are bad bytes; the roles stay by place.
    EXPECT_EQ(role(column(&dialog, 1)), R::Note);
    EXPECT_EQ(preview->item(0, 0)->toolTip(), QStringLiteral("файл не в кодировке UTF-8"));
    choose(Find<QComboBox>(&dialog, "JournalImportEncodingCombo"), QStringLiteral("Windows-1251"));
    // Switching back must restore everything: the layout taken from the dialog reads both records,
    // with the roles that were chosen before the switch.
    const auto lines = Read(head, dialog.layout());
    ASSERT_EQ(Outcomes(lines), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(lines[1].entry.note, QStringLiteral("Ёж"));
    EXPECT_EQ(lines[1].entry.value(P::Salinity), 34.5);
}

TEST_F(JournalImportDialogTest, FitsTheScreenAndEveryListIsNamed) {
    // A file of many columns.
    QByteArray head = "Date";
    QByteArray data = "2026-12-17 08:30";
    // 31 columns with the date make 31 lists, too many to stack in the height of the screen if the
    // dialog grew with them.
    for (int i = 0; i < 30; ++i) {
        head += ";Column " + QByteArray::number(i);
        data += ";" + QByteArray::number(i);
    }
    head += "\n" + data + "\n";
    JournalImportDialog dialog(head, DetectImportLayout(head, QStringLiteral(",")));
    ShowAndActivate(&dialog);
    // frameGeometry() includes the window's frame, unlike geometry(), so this measures the whole
    // window on the screen. minimumSizeHint() leaves the frame out, hence its tighter bound.
    EXPECT_LE(dialog.frameGeometry().width(), 1280);
    EXPECT_LE(dialog.frameGeometry().height(), 1024);
    EXPECT_LE(dialog.minimumSizeHint().height(), 1024 - 60);
    // Covers the lists made for the columns as well as the fixed ones. Each needs a name for
    // screen readers and a label that has it as its buddy, which ties the two together and gives
    // the list the label's shortcut if it has one.
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        EXPECT_FALSE(combo->accessibleName().isEmpty()) << combo->objectName().toStdString();
        bool labelled = false;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            labelled = labelled || label->buddy() == combo;
        }
        EXPECT_TRUE(labelled) << combo->objectName().toStdString();
    }
    // The keyboard reaches the lists in order.
    FocusOn(Find<QCheckBox>(&dialog, "JournalImportHeaderCheck"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), column(&dialog, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), column(&dialog, 1));
}

// --- Through the journal's window -------------------------------------------

// The import as a user makes it: the file chosen, the mapping step's
// proposal accepted as it is, the result box read.
class JournalImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp() keeps the test body from running, so no test works with a
        // form that was not made.
        ASSERT_TRUE(folder_.isValid());
        form_ = std::make_unique<JournalForm>(&host_, folder_.filePath(QStringLiteral("j.sqlite")));
        ShowAndActivate(form_.get());
    }
    // The form goes first, while the host it points to and the folder with its database still
    // exist.
    void TearDown() override { form_.reset(); }

    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Imports `path` through the mapping step, which `look` sees before
    // "Импортировать" is pressed; the text of the result box.
    QString importAsProposed(const QString& path, const std::function<void(QWidget*)>& look) {
        // Must be ready before the import begins, since the result box can come as soon as the
        // mapping dialog is accepted. A box that nobody answers would hold the test up.
        MessageBoxAnswerer answerer;
        EXPECT_TRUE(AnswerModal([&] { form_->importFrom(path); },
                                [&](QWidget* dialog) {
                                    EXPECT_EQ(dialog->objectName(),
                                              QStringLiteral("JournalImportDialog"));
                                    look(dialog);
                                    Click(Find<QPushButton>(dialog, "JournalImportOkButton"));
                                }));
        // The import may still be running when AnswerModal() returns, so events are processed
        // until the box has been seen, for 5 seconds at most. If none came, the empty text
        // returned below fails the caller's comparison as well.
        EXPECT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
        return answerer.seen().empty() ? QString() : answerer.seen().back().text;
    }

    // Collects the texts shown in the lists, so the result depends on the interface language. It
    // stops at the first number without a list, which relies on the lists being numbered from 0
    // without gaps.
    static QStringList Roles(QWidget* dialog) {
        QStringList roles;
        for (int i = 0;; ++i) {
            auto* combo =
                dialog->findChild<QComboBox*>(QStringLiteral("JournalImportColumnCombo%1").arg(i));
            if (combo == nullptr) {
                return roles;
            }
            roles << combo->currentText();
        }
    }

    // The order of the members counts: host_ takes its path from folder_, and form_ is made from
    // both. Destruction runs backwards, so the folder is removed last, after the database in it is
    // closed.
    QTemporaryDir folder_;
    TestHost host_{folder_.path()};
    std::unique_ptr<JournalForm> form_;
};

TEST_F(JournalImportWindowTest, ARussianSpreadsheetImportsEveryColumnAsProposed) {
    // The same bytes as in the detection test, now through dialog, import and database, to show
    // that the proposal can be accepted without touching a single list.
    WriteTestFile(file("excel.csv"), RussianExcelFile());
    const QString text = importAsProposed(file("excel.csv"), [](QWidget* dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "JournalImportEncodingCombo")->currentText(),
                  QStringLiteral("Windows-1251"));
        EXPECT_EQ(Find<QComboBox>(dialog, "JournalImportDateCombo")->currentText(),
                  QStringLiteral("дд.ММ.гггг"));
        EXPECT_EQ(Roles(dialog), (QStringList{"Дата и время", "Ca (ppm)", "KH (°dKH)", "Mg (ppm)",
                                              "NO3 (ppm)", "PO4 (ppm)", "Соленость (psu)",
                                              "Температура (°C)", "pH", "Заметка"}));
        EXPECT_FALSE(Find<QLabel>(dialog, "JournalImportSkippedLabel")->isVisible());
        EXPECT_EQ(Find<QLabel>(dialog, "JournalImportHintLabel")->text(), QString());
    });
    EXPECT_EQ(text, QStringLiteral("Импортировано: 5, пропущено: 0 (уже в журнале)"));
    // Newest first, so the first record of the file is entries[4] and its third is entries[2].
    // Dates without a time are stored as midnight.
    const auto entries = form_->database().entries();  // newest first
    ASSERT_EQ(entries.size(), 5u);
    const JournalEntry& first = entries[4];
    EXPECT_EQ(DateText(first.taken), QStringLiteral("2026-11-02 00:00"));
    // Compares the whole set of values with an entry made by hand, so a value in the wrong
    // parameter is found as well as a wrong number.
    EXPECT_EQ(first.values, (MakeEntry("2026-11-02 00:00", {{P::Calcium, 430},
                                                            {P::Kh, 8.2},
                                                            {P::Magnesium, 1350},
                                                            {P::Nitrate, 5},
                                                            {P::Phosphate, 0.04},
                                                            {P::Salinity, 35},
                                                            {P::Temperature, 25.4},
                                                            {P::Ph, 8.15}})
                                 .values));
    EXPECT_EQ(first.note, QStringLiteral("Подмена 10%"));
    // Empty fields of the third record give no value, not 0, while the rest of the record is
    // imported.
    EXPECT_FALSE(entries[2].value(P::Calcium));
    EXPECT_FALSE(entries[2].value(P::Magnesium));
    EXPECT_EQ(entries[2].value(P::Nitrate), 4);
    EXPECT_EQ(entries[2].note, QStringLiteral("Долил осмос; почистил стекло"));
    EXPECT_EQ(entries[1].value(P::Nitrate), 7.25);
    EXPECT_EQ(entries[0].note, QStringLiteral("Ещё подмена"));
    EXPECT_EQ(entries[0].value(P::Phosphate), 0.02);
}

// A controller's log of 15 days, a reading every 5 minutes, its times in
// ISO 8601 without an offset: the wall clock, every line imported.
TEST_F(JournalImportWindowTest, AProbeLogWithIsoTimesImportsEveryLine) {
    // 15 days of 24 hours with 12 readings an hour.
    constexpr int kLines = 4320;
    // UTC is used here just to count: it has no changes of summer time, so each step of 300
    // seconds moves the written time by exactly 5 minutes. The text carries no offset, so the file
    // says nothing of UTC.
    const QDateTime start(QDate(2026, 11, 18), QTime(7, 0), Qt::UTC);
    QByteArray log = "Date,Temperature,pH\r\n";
    for (int i = 0; i < kLines; ++i) {
        log += start.addSecs(300LL * i).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
               ',' + QByteArray::number(25.11 + (i % 7) * 0.01, 'f', 2) + ',' +
               QByteArray::number(8.07 + (i % 5) * 0.01, 'f', 2) + "\r\n";
    }
    ASSERT_TRUE(log.startsWith("Date,Temperature,pH\r\n2026-11-18T07:00:00,25.11,8.07\r\n"));
    WriteTestFile(file("probe.csv"), log);
    // The zone is UTC+1 on these days. Were the times taken for UTC, the first reading would be
    // stored as 08:00 and not 07:00, and the checks at the end would show it.
    const LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const QString text = importAsProposed(file("probe.csv"), [](QWidget* dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "JournalImportDateCombo")->currentText(),
                  QStringLiteral("гггг-ММ-ддTчч:мм (ISO 8601, с поясом или без)"));
        EXPECT_EQ(Roles(dialog), (QStringList{"Дата и время", "Температура (°C)", "pH"}));
        EXPECT_EQ(Find<QLabel>(dialog, "JournalImportHintLabel")->text(), QString());
    });
    EXPECT_EQ(text, QStringLiteral("Импортировано: 4320, пропущено: 0 (уже в журнале)"));
    const auto entries = form_->database().entries();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(DateText(entries.back().taken), QStringLiteral("2026-11-18 07:00"));
    EXPECT_EQ(entries.back().value(P::Temperature), 25.11);
    EXPECT_EQ(entries.back().value(P::Ph), 8.07);
    // The last reading is 4319 steps after the first: 15 days less 5 minutes from 07:00 on 18
    // November, so 06:55 on 3 December.
    EXPECT_EQ(DateText(entries.front().taken), QStringLiteral("2026-12-03 06:55"));
}

// Columns that held values and were skipped are named in the result with
// the number of their values, in Russian and in English; an empty one is
// not.
TEST_F(JournalImportWindowTest, TheResultNamesEverySkippedColumnWithItsValues) {
    QByteArray bytes = Utf8("Дата;Соленость;Плотность;Аквариум;Цвет;Пусто\n");
    for (int day = 1; day <= 12; ++day) {
        // The days decide the counts: the density is there on all 12, the aquarium only on day 5,
        // the colour on days 4, 8 and 12, and the last column is always empty. That gives 12, 1
        // and 3, which need three different Russian forms of "значение".
        bytes += "2026-12-" + QByteArray::number(day).rightJustified(2, '0') + " 08:30;35;1,025;" +
                 (day == 5 ? "A" : "") + ";" + (day % 4 == 0 ? "синий" : "") + ";\n";
    }
    WriteTestFile(file("skipped.csv"), bytes);
    // The order of the passes matters: both import the same file into one journal, so the first
    // adds 12 entries and the second finds them all there. The skipped columns are reported even
    // when nothing new is imported.
    const struct {
        const char* language;
        const char* result;
    } cases[] = {
        {"ru",
         "Импортировано: 12, пропущено: 0 (уже в журнале)\n\n"
         "Пропущены столбцы: Плотность (12 значений), Аквариум (1 значение), Цвет (3 значения)"},
        {"en",
         "Imported: 0, skipped: 12 (already in the log)\n\n"
         "Skipped columns: Плотность (12 values), Аквариум (1 value), Цвет (3 values)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const InterfaceTexts texts{QString::fromLatin1(c.language)};
        const QString text = importAsProposed(file("skipped.csv"), [](QWidget* dialog) {
            EXPECT_EQ(Roles(dialog)[2], RoleCaption(R::Skip));
            EXPECT_TRUE(Find<QLabel>(dialog, "JournalImportSkippedLabel")->isVisible());
            // Checks just the list of names with the punctuation around it, which is the same in
            // both languages; the sentences before and after it differ.
            EXPECT_TRUE(Find<QLabel>(dialog, "JournalImportSkippedLabel")
                            ->text()
                            .contains(QStringLiteral(": Плотность, Аквариум, Цвет. ")));
            EXPECT_TRUE(Find<QPushButton>(dialog, "JournalImportOkButton")->isEnabled());
        });
        EXPECT_EQ(text, QString::fromUtf8(c.result));
    }
    // Still 12 after two imports: the second pass added no duplicates.
    EXPECT_EQ(form_->database().count(), 12);
}

}  // namespace

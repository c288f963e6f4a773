// The layout of a file told from its first bytes: columns, separators,
// date formats, the journal's own layout; the preview of its records.

#include "csv_test_support.h"
#include "journal/csv/csv_export.h"

namespace {

// The captions differ in case and in wording from the roles' usual order, so a match by place
// would put the PO4 of 0.05 under another parameter.
TEST(JournalImportDetection, FindsColumnsByTheirCaptionsNotTheirPlaces) {
    // PO4 before NO3, the date in the middle, a column of no role.
    const QByteArray bytes = Utf8(
        "po4;no3;Date;Tank;Alk;TEMP (F)\n"
        "0.05;5;2026-12-17 08:30;Main;8.2;77\n"
        "0.07;6;2026-12-18 08:30;Main;8.4;78.8\n");
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral(","));
    EXPECT_TRUE(detection.layout.header);
    EXPECT_EQ(detection.layout.columns,
              (std::vector<R>{R::Phosphate, R::Nitrate, R::Date, R::Skip, R::Kh, R::TemperatureF}));
    // The program's own separator is given as a comma, but 0.05 and 8.2 are written with a point,
    // and the file's numbers win.
    EXPECT_EQ(detection.layout.decimal, u'.');
    EXPECT_FALSE(detection.ownLayout);  // "Tank" is no column of the journal's
    const auto lines = Read(bytes, detection.layout);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].error, QString());
    // Values are compared exactly here; the temperature of the first record also comes out whole,
    // as (77 - 32) * 5 / 9 = 25.
    EXPECT_EQ(lines[0].entry.value(P::Phosphate), 0.05);
    EXPECT_EQ(lines[0].entry.value(P::Nitrate), 5);
    EXPECT_EQ(lines[0].entry.value(P::Kh), 8.2);
    EXPECT_EQ(lines[0].entry.value(P::Temperature), 25);
    // The file has no calcium column, so the value must be absent rather than 0.
    EXPECT_FALSE(lines[0].entry.value(P::Calcium));
    EXPECT_EQ(lines[1].entry.value(P::Phosphate), 0.07);
    EXPECT_EQ(lines[1].entry.value(P::Nitrate), 6);
    // (F - 32) * 5 / 9, not rounded to the journal's decimals.
    EXPECT_DOUBLE_EQ(*lines[1].entry.value(P::Temperature), (78.8 - 32) * 5 / 9);
}

// Both temperature captions mean one parameter although their units differ, so the °F column is
// skipped and 25 is read, not 77. "Ca" and "ca" clash in the same way, since case does not count.
// The skipped columns also keep the file from being the journal's own layout.
TEST(JournalImportDetection, TheFirstOfTwoColumnsOfOneRoleHasIt) {
    const ImportDetection detection = DetectImportLayout(
        Utf8("Date;Temp;Temperature (°F);Ca;ca\n2026-12-17 08:30;25;77;420;421\n"),
        QStringLiteral(","));
    EXPECT_EQ(detection.layout.columns,
              (std::vector<R>{R::Date, R::Temperature, R::Skip, R::Calcium, R::Skip}));
    EXPECT_FALSE(detection.ownLayout);
}

// Without captions, 420 and 8,5 could belong to several parameters, so their columns stay skipped
// until somebody assigns them. Dates can be told by their form alone.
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
    // Where the numbers have no fraction, as in the two files with KH 8 and Ca 420, nothing in the
    // bytes tells the decimal separator and the program's own is taken: the same bytes give a
    // point with "." and a comma with ",". A number such as 8,5 or 8.5 overrides it.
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
        // Quoted text must not be counted as separators: in `"a; b, c"` the semicolon belongs to
        // the note, and the file is still split by commas.
        EXPECT_EQ(detection.layout.separator, c.separator);
        EXPECT_EQ(detection.layout.decimal, c.decimal);
    }
}

// The numbers of the whole head tell the decimal separator, not only those
// of its first records.
TEST(JournalImportDetection, LaterNumbersTellTheDecimalSeparator) {
    // 28 whole numbers come before the one fraction, 8,5, in the 29th record. The program's
    // separator is a point, so detection that stopped earlier would answer with it.
    QByteArray bytes = "Date;KH\n";
    for (int day = 1; day <= 28; ++day) {
        // The day is padded to two digits, so 1 becomes "01"; February 2026 has 28 days, which
        // makes each date a real one.
        bytes += "2026-02-" + QByteArray::number(day).rightJustified(2, '0') + " 08:30;8\n";
    }
    bytes += "2026-03-01 08:30;8,5\n";
    EXPECT_EQ(DetectImportLayout(bytes, QStringLiteral(".")).layout.decimal, u',');
}

TEST(JournalImportDetection, ChoosesTheFirstDateFormatThatReadsTheDates) {
    // Some dates are written with more than their format's name says: seconds after a space still
    // count as IsoMinutes, while a T between date and time leads to Iso8601, with or without an
    // offset or milliseconds.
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
        // Encoding, separator and captions are the same for each case, so the date format alone
        // decides whether the layout is the journal's own.
        EXPECT_EQ(detection.ownLayout, c.format == F::IsoMinutes);
    }
}

// A time of its own column goes with the date of the date's column; alone it
// is the date and time; beside dates that have their times it is skipped.
TEST(JournalImportDetection, ATimeColumnGoesWithTheDate) {
    // The format expected is that of date and time put together: "17.12.2026" with "8:30" is read
    // as DottedMinutes, although the date column by itself holds days without a time. The time may
    // stand before the date, as in "iso", and may have an hour of one digit.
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
        // The layout found is used to read the same bytes, so a right-looking set of columns whose
        // dates cannot be joined still fails.
        for (const ImportLine& line : Read(c.bytes, detection.layout)) {
            EXPECT_EQ(line.error, QString());
            dates << Date(line.entry.taken);
        }
        EXPECT_EQ(dates, c.dates);
    }
    // A missing or bad time is a bad date.
    const auto lines = Read(Utf8("Дата;Время;KH\n17.12.2026;;8\n17.12.2026;8:3;8\n"),
                            Layout({R::Date, R::Time, R::Kh}, u';', u',', F::DottedMinutes));
    // The message quotes the joined text. An empty time leaves the date alone, and "8:3" has its
    // hour padded to "08:3" but is still refused for its one-digit minutes.
    EXPECT_EQ(Outcomes(lines), (std::vector<std::string>{"2: неверная дата «17.12.2026»",
                                                         "3: неверная дата «17.12.2026 08:3»"}));
}

// A spreadsheet saved by a Russian Excel, with the names people write:
// every column is found, none is skipped.
TEST(JournalImportDetection, ARussianSpreadsheetHasEveryColumnFound) {
    // The file comes from the shared test support; the layout expected below describes it: ten
    // columns, split by semicolons, with a decimal comma and days without a time.
    const QByteArray bytes = RussianExcelFile();
    // The program's separator is given as a point, so the comma expected below has to come from
    // the file's numbers.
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
    // Read() fills this with the skipped columns that held values. With a role for each of the ten
    // columns it must stay empty.
    std::vector<ImportSkippedColumn> skipped;
    EXPECT_EQ(Outcomes(Read(bytes, layout, &skipped)),
              (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    EXPECT_TRUE(skipped.empty());
}

TEST(JournalImportDetection, TheJournalsOwnExportImportsAtOnce) {
    // The first note has a semicolon, quotes and a line break, each of which would break the
    // record unless the export quotes it and the import undoes that.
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
    // The order is turned round: the export is written oldest first, so lines[1] is entries[0] and
    // lines[0] is entries[1].
    EXPECT_EQ(lines[1].entry.note, entries[0].note);
    EXPECT_EQ(Date(lines[1].entry.taken), QStringLiteral("2026-12-18 09:00"));
}

TEST(JournalImportDetection, OtherLayoutsGoThroughTheDialog) {
    // Each case marked false departs in one respect from a file that would pass: an unknown
    // column, no date, no header, a tab, another encoding or another date format. A comma as
    // separator, and captions in any case or mixed from two languages, are still the journal's
    // own.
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

TEST(JournalImportPreview, GivesTheFirstRecordsAsFields) {
    // The header ends in a separator, so each record has an empty third field, for which the
    // layout needs a third column. The blank line after the header gives no row.
    QByteArray bytes = "Date;Note;\n\n2026-12-17 08:30;\"a;\nb\";\n";
    for (int i = 0; i < 30; ++i) {
        bytes += "2026-12-18 08:30;" + QByteArray::number(i) + ";\n";
    }
    const ImportLayout layout = Layout({R::Date, R::Note, R::Skip});
    const QList<QStringList> preview = ImportPreview(bytes, layout);
    // The bytes hold 32 records (the header, the quoted one and 30 more), and the preview stops at
    // 20.
    ASSERT_EQ(preview.size(), 20);
    EXPECT_EQ(preview[0], (QStringList{"Date", "Note", ""}));
    EXPECT_EQ(preview[1], (QStringList{"2026-12-17 08:30", "a;\nb", ""}));
    // Rows 0 and 1 are the header and the quoted record, so row 19 is the loop's record 19 - 2 =
    // 17.
    EXPECT_EQ(preview[19], (QStringList{"2026-12-18 08:30", "17", ""}));
    EXPECT_EQ(ImportPreview(Cp1251(QStringLiteral("Дата;Ёж\n")),
                            [] {
                                // The layout names no columns, yet both fields are given: the
                                // preview shows what is in the file, not what has a role.
                                ImportLayout cp = Layout({});
                                cp.encoding = TextEncoding::Windows1251;
                                return cp;
                            }()),
              (QList<QStringList>{{"Дата", "Ёж"}}));
}

}  // namespace

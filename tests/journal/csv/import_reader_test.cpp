// The record reader: bad records and why, the values of skipped columns.

#include "csv_test_support.h"

namespace {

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
    // One more than the limit; the record before it has a note of exactly 1000 characters and must
    // pass.
    const QByteArray longNote(1001, 'x');
    const QByteArray bytes =
        "2026-12-17 08:30;" + QByteArray(1000, 'y') + "\n2026-12-17 09:30;" + longNote + "\n";
    ImportLayout layout = Layout({R::Date, R::Note});
    layout.header = false;
    EXPECT_EQ(Outcomes(Read(bytes, layout)),
              (std::vector<std::string>{"1", "2: заметка длиннее 1000 знаков"}));
}

// The values of the columns the layout skips are counted (fields of more
// than spaces), named by their captions, or by their numbers without a
// header, however the chunks are cut.
TEST(JournalImportReader, CountsTheValuesOfSkippedColumns) {
    // Column 2 holds 1,025, 1,026 and 1,024, so 3 values. Column 4 holds A and B with C, so 2; its
    // quoted space does not count. Columns 3 and 5 have nothing but spaces or empty fields and
    // must not be listed.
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
        // Steps of 1 and 3 cut inside letters, quotes and line breaks; 1000 is longer than the
        // file.
        for (qint64 step : {qint64(1), qint64(3), qint64(1000)}) {
            SCOPED_TRACE(step);
            TrickleDevice device(bytes, step);
            std::vector<ImportSkippedColumn> skipped;
            EXPECT_EQ(Outcomes(ReadDevice(&device, layout, &skipped)),
                      named ? (std::vector<std::string>{"2", "3", "5", "7"})
                            : (std::vector<std::string>{"1", "2", "4", "6"}));
            ASSERT_EQ(skipped.size(), 2u);
            // `column` counts from 0, the made-up caption from 1: column 2 is "Столбец 3".
            EXPECT_EQ(skipped[0].column, 2);
            EXPECT_EQ(skipped[0].caption,
                      named ? QStringLiteral("Плотность") : QStringLiteral("Столбец 3"));
            EXPECT_EQ(skipped[0].values, 3);
            EXPECT_EQ(skipped[1].column, 4);
            // A long caption is cut to 40 characters, the ellipsis included.
            EXPECT_EQ(skipped[1].caption, named
                                              ? QStringLiteral("Аквариум с очень длинным названием "
                                                               "стол…")
                                              : QStringLiteral("Столбец 5"));
            EXPECT_EQ(skipped[1].values, 2);
        }
    }
}

}  // namespace

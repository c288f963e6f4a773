// RFC 4180 records: quotes, and records split anywhere between chunks.

#include <QTemporaryDir>

#include "csv_test_support.h"
#include "test_files.h"

namespace {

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

// Multi-byte characters, CRLF, quotes and a quoted line break, read with
// every possible place of a chunk's end: the same records as in one piece,
// in UTF-8 and in UTF-16 of either byte order.
TEST(JournalImportReader, AnyPlaceOfAChunksEndReadsTheSame) {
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
        for (qint64 step = 1; step <= 8; ++step) {
            SCOPED_TRACE(step);
            TrickleDevice device(file.bytes, step);
            const auto lines = ReadDevice(&device, layout);
            ASSERT_EQ(Outcomes(lines), Outcomes(whole));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].entry.note, whole[i].entry.note);
                EXPECT_EQ(lines[i].entry.values, whole[i].entry.values);
            }
        }
    }
}

// The same at the reader's own chunk size, on a file: a two-byte letter, a
// CRLF and a quoted line break across the end of the first chunk.
TEST(JournalImportReader, RecordsSplitBetweenChunksOfAFileComeWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray header = "Date;Ca;Note;Other\r\n";
    const QByteArray first = "2026-12-17 08:30;420;;";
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
        const QByteArray bytes = header + first + QByteArray(fill, 'z') + "\r\n" + c.record +
                                 "2026-12-19 08:30;422;;\r\n";
        ASSERT_EQ(bytes.indexOf(c.record), ImportReader::kChunkBytes - c.split);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".csv");
        WriteTestFile(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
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

}  // namespace

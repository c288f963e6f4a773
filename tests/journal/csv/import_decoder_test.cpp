// Decoding: the encodings detected and decoded, bytes that are no UTF-8,
// the byte-order mark.

#include "csv_test_support.h"

namespace {

// One row of the table below: a file's bytes and what detection must say of them. `own` is the
// expected ownLayout, true here for the two UTF-8 files and false for the other encodings, though
// the text is the same.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    bool own;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EncodingCase. A failing case is then shown by its name instead of a dump of the struct's bytes.
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

// The ё and Ё lie outside the run from А to я, both in Unicode and in Windows-1251, so a decoder
// that handles that run alone fails on the note.
const QString kEncodedText = QStringLiteral(
    "Дата и время;Ca (ppm);Заметка\r\n"
    "2026-12-17 08:30;420;Подмена воды, ёж Ёлкин\r\n");

class JournalImportEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(JournalImportEncoding, IsDetectedAndDecoded) {
    const EncodingCase& c = GetParam();
    const ImportDetection detection = DetectImportLayout(c.bytes, QStringLiteral(","));
    EXPECT_EQ(detection.layout.encoding, c.encoding);
    EXPECT_EQ(detection.ownLayout, c.own);
    EXPECT_EQ(detection.layout.columns, (std::vector<R>{R::Date, R::Calcium, R::Note}));
    const auto lines = Read(c.bytes, detection.layout);
    // An ASSERT, because the checks below index lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].error, QString());
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[0].entry.note, QStringLiteral("Подмена воды, ёж Ёлкин"));
    EXPECT_EQ(lines[0].entry.value(P::Calcium), 420);
    EXPECT_EQ(Date(lines[0].entry.taken), QStringLiteral("2026-12-17 08:30"));
}

// The last argument turns `name` into the test's name, so each name must be unique and made of
// letters and digits.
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

// The byte-order mark is no part of the first field, however the first
// chunks are cut.
TEST(JournalImportReader, TheByteOrderMarkIsDroppedInAnyChunks) {
    // The literal is cut after the mark because a hex escape takes every hex digit that follows:
    // "\xBF2026" would be one escape.
    const QByteArray bytes =
        "\xEF\xBB\xBF"
        "2026-12-17 08:30;8\n";
    ImportLayout layout = Layout({R::Date, R::Kh});
    layout.header = false;
    // The mark is three bytes long: steps 1 and 2 cut inside it, 3 ends right after it, and 4
    // takes the date's first digit along.
    for (qint64 step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        TrickleDevice device(bytes, step);
        EXPECT_EQ(Outcomes(ReadDevice(&device, layout)), (std::vector<std::string>{"1"}));
    }
}

}  // namespace

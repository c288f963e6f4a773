// The columns by their captions: the names keepers write, the journal's own
// captions, other units converted to the journal's.

#include "app/interface_texts.h"
#include "calc/convert/unit_conversions.h"
#include "csv_test_support.h"
#include "journal/core/journal_columns.h"
#include "journal/window/journal_model.h"

namespace {

// One caption as a file may have it, in UTF-8, and the role expected for it; Skip stands for a
// column that is not recognised.
struct HeaderCase {
    const char* caption;
    ColumnRole role;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of HeaderCase. Without it a failing case would be shown as the raw bytes of the struct instead
// of its caption.
void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << "\"" << c.caption << "\"";
}

// The instantiations run as Captions/JournalImportHeader and KeepersNames/JournalImportHeader. The
// plain TESTs further down form a suite without a prefix, which is why they can share the name
// without sharing this fixture class.
class JournalImportHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(JournalImportHeader, NamesItsColumn) {
    EXPECT_EQ(RoleForHeader(QString::fromUtf8(GetParam().caption)), GetParam().role);
}

// A known name is not enough when a unit follows it: "Ca (ppm)" is calcium but "Ca (mmol/l)" is
// skipped, so that numbers in an unknown unit are not taken for ppm. Fahrenheit gets a role of its
// own because its values need converting.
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
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(ImportColumnNames().empty());
    QStringList seen;
    for (const ImportColumnName& known : ImportColumnNames()) {
        const QString name = QString::fromUtf8(known.name);
        SCOPED_TRACE(name.toStdString());
        // Compared case-folded, since captions are matched in any case: two entries that differ
        // only in case would claim the same caption. The check comes before the name is appended,
        // or each name would find itself.
        EXPECT_FALSE(seen.contains(name.toCaseFolded())) << "twice in the table";
        seen << name.toCaseFolded();
        EXPECT_NE(known.role, R::Skip);
        // The name as it stands, in both cases, and with two spaces before it and one after.
        for (const QString& written :
             {name, name.toUpper(), name.toLower(), QStringLiteral("  ") + name + u' '}) {
            EXPECT_EQ(RoleForHeader(written), known.role) << written.toStdString();
        }
        // The unit stays empty for a role without a parameter, and also for a parameter that has
        // no unit; both take the else branch, where a unit after the name must turn the column
        // into Skip.
        const auto parameter = RoleParameter(known.role);
        const QString unit = parameter ? QString::fromUtf8(Info(*parameter).unit) : QString();
        if (!unit.isEmpty()) {
            EXPECT_EQ(RoleForHeader(name + QStringLiteral(" (") + unit + u')'), known.role);
            // Upper case here, so the unit too has to be matched without regard to case.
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
        // Not used by name below, but it has to live through both loops, because the captions are
        // asked for in the language it sets.
        const InterfaceTexts texts{QString::fromLatin1(language)};
        for (int r = 0; r < kColumnRoleCount; ++r) {
            // The cast relies on the roles being numbered from 0 to kColumnRoleCount - 1 without
            // gaps. Going from role to caption and back also shows that captions are distinct: "KH
            // (mEq/L)" must not come back as plain KH.
            const auto role = static_cast<ColumnRole>(r);
            EXPECT_EQ(RoleForHeader(RoleCaption(role)), role) << RoleCaption(role).toStdString();
        }
        // The model gives captions without roles, so all that can be asked here is that none of
        // them is skipped.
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
    // Compared with the converter itself, so that the import and the converter cannot drift apart;
    // the literal numbers below pin the factors as well.
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhMilliequivalents, 1),
                     static_cast<double>(ConvertUnit(UnitConversion::MilliequivalentsToDkh, 1)));
    // 3 meq/l at 2.804 °dKH each is 8.412.
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhMilliequivalents, 3), 8.412);
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhCaCO3, 17.848), 1);
    // 142.784 / 17.848 = 8, the size of one °dKH in ppm of CaCO3 being 17.848.
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::KhCaCO3, 142.784), 8);
    // (77 - 32) * 5 / 9 = 25.
    EXPECT_DOUBLE_EQ(ToJournalUnit(R::TemperatureF, 77), 25);
    // Exact equality, because a value already in the journal's unit must pass through unchanged.
    EXPECT_EQ(ToJournalUnit(R::Kh, 8.5), 8.5);
    const QByteArray bytes = Utf8(
        "Date;Alkalinity (meq/l)\n"
        "2026-12-17 08:30;3\n"
        "2026-12-18 08:30;15\n");
    const ImportDetection detection = DetectImportLayout(bytes, QStringLiteral("."));
    EXPECT_EQ(detection.layout.columns, (std::vector<R>{R::Date, R::KhMilliequivalents}));
    const auto lines = Read(bytes, detection.layout);
    EXPECT_EQ(Outcomes(lines),
              (std::vector<std::string>{
                  "2", "3: значение 15 в столбце «KH (mEq/L)» вне диапазона от 0 до 14.2653"}));
    EXPECT_DOUBLE_EQ(*lines[0].entry.value(P::Kh), 8.412);
    const auto ppm = Read(Utf8("2026-12-17 08:30;142.784\n"), [] {
        ImportLayout layout = Layout({R::Date, R::KhCaCO3}, u';', u'.');
        layout.header = false;
        return layout;
    }());
    // Fatal, because ppm[0] is read next and its value dereferenced.
    ASSERT_EQ(Outcomes(ppm), (std::vector<std::string>{"1"}));
    EXPECT_DOUBLE_EQ(*ppm[0].entry.value(P::Kh), 8);
}

}  // namespace

// Whole imports as a user makes them through the journal's window: the
// file chosen, the mapping step's proposal accepted, the result read.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../csv/csv_test_support.h"
#include "app/interface_texts.h"
#include "gui_test_support.h"
#include "journal/window/journal_form.h"
#include "test_files.h"

namespace {

// The import as a user makes it: the file chosen, the mapping step's
// proposal accepted as it is, the result box read.
class JournalImportWindowTest : public ::testing::Test {
protected:
    // The form is made directly on a TestHost and a database in the temporary folder, without the
    // main window or the plugin loader.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        form_ = std::make_unique<JournalForm>(&host_, folder_.filePath(QStringLiteral("j.sqlite")));
        ShowAndActivate(form_.get());
    }
    // The form holds a pointer to host_, so it is destroyed here while the host and the folder
    // with its database still exist.
    void TearDown() override { form_.reset(); }

    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Imports `path` through the mapping step, which `look` sees before
    // "Импортировать" is pressed; the text of the result box.
    QString importAsProposed(const QString& path, const std::function<void(QWidget*)>& look) {
        // Created before the import starts, so that the result box is answered whenever it
        // appears.
        MessageBoxAnswerer answerer;
        EXPECT_TRUE(AnswerModal([&] { form_->importFrom(path); },
                                [&](QWidget* dialog) {
                                    EXPECT_EQ(dialog->objectName(),
                                              QStringLiteral("JournalImportDialog"));
                                    look(dialog);
                                    Click(Find<QPushButton>(dialog, "JournalImportOkButton"));
                                }));
        // The result box may come after the mapping dialog has closed, so it is waited for. If
        // none comes within 5 seconds, the failure is noted and an empty text returned, and
        // reading back() of an empty list is avoided.
        EXPECT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
        return answerer.seen().empty() ? QString() : answerer.seen().back().text;
    }

    // Reads the proposed role of each column from combo boxes numbered from 0, until a number has
    // no box. The list is therefore as long as the row of columns, and comparing it also catches a
    // column too many or too few.
    static QStringList Roles(QWidget* dialog) {
        QStringList roles;
        for (int i = 0;; ++i) {
            // A plain findChild(), because null is an expected answer here: it ends the loop.
            auto* combo =
                dialog->findChild<QComboBox*>(QStringLiteral("JournalImportColumnCombo%1").arg(i));
            if (combo == nullptr) {
                return roles;
            }
            roles << combo->currentText();
        }
    }

    // The order of these members matters. host_ is built from the folder's path, so folder_ comes
    // first; destruction runs backwards, so the folder is deleted after the form and the host have
    // let go of their files.
    QTemporaryDir folder_;
    TestHost host_{folder_.path()};
    std::unique_ptr<JournalForm> form_;
};

TEST_F(JournalImportWindowTest, ARussianSpreadsheetImportsEveryColumnAsProposed) {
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
    const auto entries = form_->database().entries();  // newest first
    ASSERT_EQ(entries.size(), 5u);
    // With the newest first, the last of the five is the oldest entry.
    const JournalEntry& first = entries[4];
    EXPECT_EQ(DateText(first.taken), QStringLiteral("2026-11-02 00:00"));
    // Compares the whole set of values with one built by MakeEntry(), so a value put under the
    // wrong parameter fails as well as a missing one.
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
    // An entry without a measurement has no value at all, which is not the same as a zero.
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
    // 12 readings an hour for 24 hours over 15 days make 4320.
    constexpr int kLines = 4320;
    const QDateTime start(QDate(2026, 11, 18), QTime(7, 0), Qt::UTC);
    QByteArray log = "Date,Temperature,pH\r\n";
    for (int i = 0; i < kLines; ++i) {
        // The readings run through short cycles, 25.11 to 25.17 and 8.07 to 8.11, written with two
        // decimals so that the values read back can be compared exactly.
        log += start.addSecs(300LL * i).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
               ',' + QByteArray::number(25.11 + (i % 7) * 0.01, 'f', 2) + ',' +
               QByteArray::number(8.07 + (i % 5) * 0.01, 'f', 2) + "\r\n";
    }
    ASSERT_TRUE(log.startsWith("Date,Temperature,pH\r\n2026-11-18T07:00:00,25.11,8.07\r\n"));
    WriteTestFile(file("probe.csv"), log);
    // Central European time is an hour ahead of UTC on these dates. If the import converted the
    // times between the local zone and UTC, the entries would be an hour off, and the checks for
    // 07:00 and 06:55 below would fail.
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
    // The oldest entry is at the back. The front one is 4319 steps of 5 minutes later, which is 14
    // days 23:55 and so 3 December 06:55.
    EXPECT_EQ(DateText(entries.back().taken), QStringLiteral("2026-11-18 07:00"));
    EXPECT_EQ(entries.back().value(P::Temperature), 25.11);
    EXPECT_EQ(entries.back().value(P::Ph), 8.07);
    EXPECT_EQ(DateText(entries.front().taken), QStringLiteral("2026-12-03 06:55"));
}

// Columns that held values and were skipped are named in the result with
// the number of their values, in Russian and in English; an empty one is
// not.
TEST_F(JournalImportWindowTest, TheResultNamesEverySkippedColumnWithItsValues) {
    QByteArray bytes = Utf8("Дата;Соленость;Плотность;Аквариум;Цвет;Пусто\n");
    // Density has a value on all 12 days, the aquarium only on day 5, the colour on days 4, 8 and
    // 12, and the last column never: hence the counts 12, 1 and 3 in the results.
    for (int day = 1; day <= 12; ++day) {
        bytes += "2026-12-" + QByteArray::number(day).rightJustified(2, '0') + " 08:30;35;1,025;" +
                 (day == 5 ? "A" : "") + ";" + (day % 4 == 0 ? "синий" : "") + ";\n";
    }
    WriteTestFile(file("skipped.csv"), bytes);
    // The order of the cases matters: both import the same file into the same journal, so the
    // first adds the 12 entries and the second finds them all there. The column names come from
    // the file and stay as they are in English.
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
        // Lives until the end of the pass, so the dialog, RoleCaption() and the result box all use
        // the same language.
        const InterfaceTexts texts{QString::fromLatin1(c.language)};
        const QString text = importAsProposed(file("skipped.csv"), [](QWidget* dialog) {
            EXPECT_EQ(Roles(dialog)[2], RoleCaption(R::Skip));
            EXPECT_TRUE(Find<QLabel>(dialog, "JournalImportSkippedLabel")->isVisible());
            // Starting at the colon leaves out the words that depend on the language, and the full
            // stop right after the third name shows that the empty column is not listed.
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

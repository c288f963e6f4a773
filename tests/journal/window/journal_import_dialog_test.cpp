// The mapping dialog of a file in another layout: the detection and the
// preview, the layout chosen, what it refuses.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "../csv/csv_test_support.h"
#include "gui_test_support.h"
#include "journal/window/journal_import_dialog.h"

namespace {

// Drives the mapping dialog through its widgets and compares what it shows and returns with small
// files held in memory. The bytes first go through DetectImportLayout, whose result is the
// dialog's starting state; a test then changes lists by their visible text and looks at the
// preview, the hint and the import button. Widgets are found by object name, so those names are
// part of what the tests rely on. Tests of the finished choice run the dialog modally or read
// chosenLayout(), and one feeds that layout back to Read().
class JournalImportDialogTest : public ::testing::Test {
protected:
    // A file of another program: its own captions, ";" and "," decimals.
    const QByteArray head_ = Utf8(
        "Время;Ca (ppm);KH;Tank\n"
        "17.12.2026 08:30;420;8,5;A\n"
        "18.12.2026 08:30;425;8,1;A\n"
        "31.02.2026 08:30;430;8,0;A\n");

    // The caller owns the dialog and must keep the pointer for as long as it uses any widget found
    // in it.
    std::unique_ptr<JournalImportDialog> open() {
        auto dialog = std::make_unique<JournalImportDialog>(
            head_, DetectImportLayout(head_, QStringLiteral(",")));
        // Shown before it is returned, since isVisible() on a child is true only while its window
        // is shown too.
        ShowAndActivate(dialog.get());
        return dialog;
    }
    // The index counts from 0, as the object names do. The lists come and go with the preview's
    // columns, so the tests look one up again at each use and don't keep its pointer across a
    // change of separator.
    static QComboBox* column(QWidget* dialog, int index) {
        return Find<QComboBox>(dialog, QStringLiteral("JournalImportColumnCombo%1").arg(index));
    }
    // The role travels as the item's data, so this check doesn't depend on the item's text. With
    // nothing selected the data is invalid and toInt() gives 0, which would read as the role of
    // that value.
    static ColumnRole role(QComboBox* combo) {
        return static_cast<ColumnRole>(combo->currentData().toInt());
    }
    static void choose(QComboBox* combo, const QString& text) {
        // findText() matches the whole text and its case by default, so "Время" doesn't pick "Дата
        // и время".
        const int index = combo->findText(text);
        // A missing text gives -1, which setCurrentIndex() would take as clearing the selection.
        // The assertion leaves only this helper: the calling test goes on, already marked as
        // failed.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
};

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
    // The spoken name counts columns from 1, the object name from 0: list 3 is "Столбец 4".
    EXPECT_EQ(column(dialog.get(), 3)->accessibleName(), QStringLiteral("Столбец 4 Tank"));
    QStringList offered;
    for (int i = 0; i < column(dialog.get(), 0)->count(); ++i) {
        offered << column(dialog.get(), 0)->itemText(i);
    }
    // Compared as a whole list, so a new, renamed or moved role has to be entered here too.
    EXPECT_EQ(offered, (QStringList{"Дата и время", "Время", "Ca (ppm)", "KH (°dKH)", "KH (mEq/L)",
                                    "KH (ppm CaCO3)", "Mg (ppm)", "NO3 (ppm)", "PO4 (ppm)",
                                    "Соленость (psu)", "Температура (°C)", "Температура (°F)", "pH",
                                    "Заметка", "Пропустить"}));
    // "Tank" has values: skipped, it is marked, and named under the lists.
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportColumnLabel3")->toolTip(),
              QStringLiteral("В столбце есть значения: он не будет импортирован."));
    // A column that will be imported carries no warning.
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportColumnLabel1")->toolTip(), QString());
    auto* skipped = Find<QLabel>(dialog.get(), "JournalImportSkippedLabel");
    EXPECT_TRUE(skipped->isVisible());
    EXPECT_EQ(skipped->text(),
              QStringLiteral("Не будут импортированы столбцы со значениями: Tank. Выберите, что "
                             "в них, или оставьте «Пропустить»."));

    auto* preview = Find<QTableWidget>(dialog.get(), "JournalImportPreview");
    // Four lines less the captions give three records. Both sizes are asserted because item()
    // returns null outside the table and is dereferenced below.
    ASSERT_EQ(preview->rowCount(), 3);
    ASSERT_EQ(preview->columnCount(), 4);
    EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), QStringLiteral("Ca (ppm)"));
    EXPECT_EQ(preview->item(0, 2)->text(), QStringLiteral("8,5"));
    EXPECT_EQ(preview->verticalHeaderItem(2)->text(), QStringLiteral("4"));
    // The record the layout cannot read is marked, and told of.
    EXPECT_EQ(preview->item(2, 0)->toolTip(), QStringLiteral("неверная дата «31.02.2026 08:30»"));
    EXPECT_EQ(Find<QLabel>(dialog.get(), "JournalImportHintLabel")->text(),
              QStringLiteral("Строка 4: неверная дата «31.02.2026 08:30»"));
    // One unreadable record doesn't block the import; the button stays enabled beside the hint.
    EXPECT_TRUE(Find<QPushButton>(dialog.get(), "JournalImportOkButton")->isEnabled());
}

TEST_F(JournalImportDialogTest, ChangingTheSeparatorReadsThePreviewAgain) {
    const auto dialog = open();
    auto* preview = Find<QTableWidget>(dialog.get(), "JournalImportPreview");
    auto* separator = Find<QComboBox>(dialog.get(), "JournalImportSeparatorCombo");
    // The caption line has no comma and so makes a single field, yet two columns are expected: the
    // width doesn't come from the captions alone.
    choose(separator, QStringLiteral(","));
    // "17.12.2026 08:30;420;8" and "5;A": two columns, known by no caption.
    EXPECT_EQ(preview->columnCount(), 2);
    EXPECT_EQ(preview->item(0, 1)->text(), QStringLiteral("5;A"));
    // findChild() returns null for an absent child, which is the expected result here: the lists
    // past the new width are gone.
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("JournalImportColumnCombo2")), nullptr);
    EXPECT_FALSE(Find<QPushButton>(dialog.get(), "JournalImportOkButton")->isEnabled());
    // Going back restores the columns and also their roles, Ca and the skipped Tank among them.
    choose(separator, QStringLiteral(";"));
    EXPECT_EQ(preview->columnCount(), 4);
    EXPECT_EQ(preview->item(0, 1)->text(), QStringLiteral("420"));
    EXPECT_EQ(role(column(dialog.get(), 1)), R::Calcium);
    EXPECT_EQ(role(column(dialog.get(), 3)), R::Skip);
}

TEST_F(JournalImportDialogTest, ImportsOnlyWithOneDateColumnAndSomethingElse) {
    const auto dialog = open();
    auto* ok = Find<QPushButton>(dialog.get(), "JournalImportOkButton");
    auto* hint = Find<QLabel>(dialog.get(), "JournalImportHintLabel");
    choose(column(dialog.get(), 0), QStringLiteral("Пропустить"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("Укажите столбец с датой и временем."));
    // The records are not marked for the column that is missing.
    EXPECT_EQ(Find<QTableWidget>(dialog.get(), "JournalImportPreview")->item(0, 0)->toolTip(),
              QStringLiteral("17.12.2026 08:30"));
    // Tank holds only "A", no date at all, yet the button is enabled: it depends on the roles
    // chosen, not on whether the records can be read.
    choose(column(dialog.get(), 3), QStringLiteral("Дата и время"));
    EXPECT_TRUE(ok->isEnabled());
    // Columns 0 and 3 are now both dates, which is refused just as having none is.
    choose(column(dialog.get(), 0), QStringLiteral("Дата и время"));
    EXPECT_FALSE(ok->isEnabled());
    // Leaves column 0 as the only date, then empties the rest, so that the missing values are the
    // one reason left for refusing.
    choose(column(dialog.get(), 3), QStringLiteral("Пропустить"));
    choose(column(dialog.get(), 1), QStringLiteral("Пропустить"));
    choose(column(dialog.get(), 2), QStringLiteral("Пропустить"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(),
              QStringLiteral("Укажите хотя бы один столбец со значениями или заметкой."));
    // A note alone is enough beside the date; no measured value is required.
    choose(column(dialog.get(), 3), QStringLiteral("Заметка"));
    EXPECT_TRUE(ok->isEnabled());
    // The two units are separate items but one parameter, so they clash. The date and the note are
    // still in place, which leaves the clash as the only obstacle, and the hint names it by the
    // first column's item.
    choose(column(dialog.get(), 1), QStringLiteral("Температура (°C)"));
    choose(column(dialog.get(), 2), QStringLiteral("Температура (°F)"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(hint->text(), QStringLiteral("«Температура (°C)» выбрано для двух столбцов."));
}

TEST_F(JournalImportDialogTest, ImportReturnsTheChosenLayout) {
    JournalImportDialog dialog(head_, DetectImportLayout(head_, QStringLiteral(",")));
    // Starts as neither Accepted (1) nor Rejected (0), so the checked value must come from exec().
    int result = -1;
    AnswerModal([&] { result = dialog.exec(); },
                [&](QWidget* shown) {
                    ASSERT_EQ(shown, &dialog);
                    choose(column(shown, 3), QStringLiteral("Заметка"));
                    choose(Find<QComboBox>(shown, "JournalImportDecimalCombo"),
                           QStringLiteral("."));
                    Click(Find<QPushButton>(shown, "JournalImportOkButton"));
                });
    EXPECT_EQ(result, QDialog::Accepted);
    // Read after exec() has returned: the dialog lives on the stack, and its choice outlasts its
    // closing.
    const ImportLayout layout = dialog.chosenLayout();
    EXPECT_EQ(layout.encoding, TextEncoding::Utf8);
    EXPECT_EQ(layout.separator, u';');
    // Changed by hand from the detected comma; the separator, encoding and date format around it
    // keep their detected values.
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
    // The same dialog is run a second time, and Escape has to end it as the cancel button does.
    AnswerModal([&] { result = dialog.exec(); },
                [](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(JournalImportDialogTest, AnotherEncodingAndNoHeaderAreChosenToo) {
    const QByteArray head = Cp1251(QStringLiteral("17.12.2026;Подмена;35\n18.12.2026;Ёж;34,5\n"));
    const ImportDetection detection = DetectImportLayout(head, QStringLiteral(","));
    EXPECT_EQ(detection.layout.encoding, TextEncoding::Windows1251);
    EXPECT_FALSE(detection.layout.header);
    JournalImportDialog dialog(head, detection);
    ShowAndActivate(&dialog);
    auto* preview = Find<QTableWidget>(&dialog, "JournalImportPreview");
    // Two lines, two records: without captions the first line is data.
    ASSERT_EQ(preview->rowCount(), 2);
    EXPECT_EQ(preview->item(1, 1)->text(), QStringLiteral("Ёж"));
    // With no caption to show, the label falls back to the column's number, counted from 1.
    EXPECT_EQ(Find<QLabel>(&dialog, "JournalImportColumnLabel1")->text(),
              QStringLiteral("Столбец 2:"));
    // Roles are set before the encoding changes, to show that reading the bytes anew doesn't reset
    // them.
    choose(column(&dialog, 1), QStringLiteral("Заметка"));
    choose(column(&dialog, 2), QStringLiteral("Соленость (psu)"));
    choose(Find<QComboBox>(&dialog, "JournalImportEncodingCombo"), QStringLiteral("UTF-8"));
    // Not UTF-8: the letters are bad bytes; the roles stay by place.
    EXPECT_EQ(role(column(&dialog, 1)), R::Note);
    EXPECT_EQ(preview->item(0, 0)->toolTip(), QStringLiteral("файл не в кодировке UTF-8"));
    // Back to the encoding the bytes were written in, so that the layout handed to Read() can
    // decode them.
    choose(Find<QComboBox>(&dialog, "JournalImportEncodingCombo"), QStringLiteral("Windows-1251"));
    const auto lines = Read(head, dialog.chosenLayout());
    ASSERT_EQ(Outcomes(lines), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(lines[1].entry.note, QStringLiteral("Ёж"));
    // The file's "34,5" is read with a decimal comma; 34.5 is exact in binary, so plain equality
    // holds.
    EXPECT_EQ(lines[1].entry.value(P::Salinity), 34.5);
}

TEST_F(JournalImportDialogTest, FitsTheScreenAndEveryListIsNamed) {
    // A file of many columns.
    QByteArray head = "Date";
    QByteArray data = "2026-12-17 08:30";
    // Makes 31 columns with the date, captions "Column 0" to "Column 29" over the values 0 to 29.
    for (int i = 0; i < 30; ++i) {
        head += ";Column " + QByteArray::number(i);
        data += ";" + QByteArray::number(i);
    }
    head += "\n" + data + "\n";
    JournalImportDialog dialog(head, DetectImportLayout(head, QStringLiteral(",")));
    ShowAndActivate(&dialog);
    // frameGeometry() counts the window's frame as well, so the title bar has to fit too.
    EXPECT_LE(dialog.frameGeometry().width(), 1280);
    EXPECT_LE(dialog.frameGeometry().height(), 1024);
    EXPECT_LE(dialog.minimumSizeHint().height(), 1024 - 60);
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        EXPECT_FALSE(combo->accessibleName().isEmpty()) << combo->objectName().toStdString();
        bool labelled = false;
        // A list counts as labelled when some label has it as its buddy, the link that ties a
        // label to the widget it names.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            labelled = labelled || label->buddy() == combo;
        }
        EXPECT_TRUE(labelled) << combo->objectName().toStdString();
    }
    // The keyboard reaches the lists in order.
    FocusOn(Find<QCheckBox>(&dialog, "JournalImportHeaderCheck"));
    // Each key goes to whatever holds the focus at that moment, so the second Tab starts from
    // where the first one landed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), column(&dialog, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), column(&dialog, 1));
}

}  // namespace

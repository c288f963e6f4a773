// The journal's parts on a real SQLite file in a temporary folder: the
// database, the table's texts, the entry form, the chart, the consumption
// line, the files it must leave alone, CSV, and two programs writing at once.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <iostream>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "gui_test_support.h"
#include "journal/chart/journal_chart_panel.h"
#include "journal/storage/journal_database.h"
#include "journal/window/journal_entry_form.h"
#include "journal/window/journal_form.h"
#include "journal/window/journal_model.h"
#include "journal/window/journal_csv_jobs.h"
#include "journal/window/journal_job.h"
#include "journal_test_support.h"
#include "test_files.h"

namespace {

using P = Parameter;

// A Google Test fixture in which the tests work on one journal file inside their own temporary
// folder. They reach that file by two routes: a JournalDatabase opened on path(), which fills the
// journal or reads back what was stored, and the JournalForm window opened on the same path,
// driven through its widgets by object name. Filling usually sits in an inner block, so that its
// connection is closed before the window opens. host_ stands for the rest of the program: it
// supplies the settings and the title and records what the window sends out. Rows are counted
// newest first throughout.
class JournalTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes Google Test skip the test's body, so nothing runs without a
    // folder to write in.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    // The window holds a pointer to host_ and an open file inside folder_, so it is closed while
    // both still exist.
    void TearDown() override { form_.reset(); }
    QString path() const { return folder_.filePath(QStringLiteral("journal.sqlite")); }
    // The name is read as Latin-1, so only plain names come through unchanged. The file itself is
    // not created here.
    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // The window on the journal file, shown.
    JournalForm* openForm() {
        // When form_ still holds a window, the new one is built before the old one is destroyed. A
        // test that needs the file released first, to delete or compare it, calls form_.reset()
        // itself before opening again.
        form_ = std::make_unique<JournalForm>(&host_, path());
        ShowAndActivate(form_.get());
        return form_.get();
    }
    QTableView* table() { return Find<QTableView>(form_.get(), "JournalTable"); }
    // Makes exactly these rows the selection, whatever was selected before. The numbers are
    // positions in what the table shows at the moment, so a row means another entry after an
    // insertion, a deletion or a change of filter.
    void selectRows(std::initializer_list<int> rows) {
        table()->clearSelection();
        for (int row : rows) {
            // Select adds to what earlier passes chose; with ClearAndSelect, {0, 2} would end with
            // row 2 alone. The Rows flag widens the one index in column 0 to the whole row, which
            // is what selectedRows() needs to report it.
            table()->selectionModel()->select(
                table()->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The order of the members matters: host_ is built from folder_.path(), so the folder must
    // come first, and destruction runs backwards, removing the folder last.
    QTemporaryDir folder_;
    // One host serves the whole test, so what a window leaves in its settings is still there for
    // the next window that the same test opens.
    TestHost host_{folder_.path()};
    std::unique_ptr<JournalForm> form_;
};

TEST_F(JournalTest, EntriesAreAddedChangedDeletedAndStayAfterReopening) {
    qint64 kept = 0;
    {
        // The block ends this connection, so the checks below read what reached the file and not
        // what this object may hold in memory.
        JournalDatabase db(path());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        JournalEntry first = MakeEntry("2026-12-01 08:30", {{P::Calcium, 420}, {P::Kh, 8.5}});
        JournalEntry second =
            MakeEntry("2026-12-08 09:00", {{P::Ph, 8.12}}, QStringLiteral("после подмены"));
        JournalEntry third = MakeEntry("2026-12-15 10:15", {{P::Magnesium, 1320}});
        ASSERT_TRUE(db.add(first)) << db.lastError().toStdString() << "/"
                                   << db.problem().toStdString() << int(db.access());
        ASSERT_TRUE(db.add(second));
        ASSERT_TRUE(db.add(third));
        // update() and remove() below address entries by id, so add() has to put the stored id
        // into the entry it is given.
        EXPECT_NE(first.id, second.id);
        // Both a value and the date change in one update. The date moves from 8 to 9 December,
        // still later than the first entry's, so this entry is expected at position 0 after
        // reopening.
        second.values[static_cast<int>(P::Ph)] = 8.2;
        second.taken = DateFromText(QStringLiteral("2026-12-09 07:45"));
        ASSERT_TRUE(db.update(second));
        ASSERT_TRUE(db.remove({third.id}));
        kept = second.id;
    }
    JournalDatabase reopened(path());
    ASSERT_TRUE(reopened.writable());
    const auto entries = reopened.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, kept);  // newest first
    EXPECT_EQ(DateText(entries[0].taken), QStringLiteral("2026-12-09 07:45"));
    EXPECT_EQ(entries[0].value(P::Ph), 8.2);
    // A parameter that was not measured must come back as no value, which is different from a
    // measured 0.
    EXPECT_FALSE(entries[0].value(P::Calcium).has_value());
    EXPECT_EQ(entries[0].note, QStringLiteral("после подмены"));
    EXPECT_EQ(entries[1].value(P::Kh), 8.5);
    EXPECT_TRUE(reopened.hasDate(entries[1].taken));
    // The second argument leaves one entry out of the search. An entry's own date therefore does
    // not count as taken by itself, which matters when an entry is changed but keeps its date.
    EXPECT_FALSE(reopened.hasDate(entries[1].taken, entries[1].id));

    // The schema carries its version.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    raw.setDatabaseName(path());
    ASSERT_TRUE(raw.open());
    {
        // The query lives in a block of its own because it holds on to the connection. It has to
        // be gone before the connection is closed and removed.
        QSqlQuery query(raw);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), JournalDatabase::kSchemaVersion);
    }
    raw.close();
    // The handle is emptied first: removeDatabase() warns that the connection is still in use
    // while a QSqlDatabase object refers to it.
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

TEST_F(JournalTest, TheSameDateAndTimeIsRefusedByTheDatabase) {
    JournalDatabase db(path());
    JournalEntry first = MakeEntry("2026-12-01 08:30", {{P::Calcium, 420}});
    // The calcium differs on purpose, 430 against 420, so the refusal must come from the equal
    // date and time and not from equal contents.
    JournalEntry again = MakeEntry("2026-12-01 08:30", {{P::Calcium, 430}});
    ASSERT_TRUE(db.add(first));
    EXPECT_FALSE(db.add(again));
    EXPECT_EQ(db.count(), 1);
}

TEST_F(JournalTest, TheTableShowsTheFormsDecimalsAndEmptyCellsForWhatWasNotMeasured) {
    // The model is given its entries directly, without a database, and the decimal comma is passed
    // in, so the texts do not depend on the locale of the machine.
    JournalModel model(QStringLiteral(","));
    model.setEntries({MakeEntry("2026-12-17 08:30",
                                {{P::Calcium, 425},
                                 {P::Kh, 8.5},
                                 {P::Magnesium, 0},
                                 {P::Nitrate, 5.126},
                                 {P::Phosphate, 0.035},
                                 {P::Salinity, 35},
                                 {P::Temperature, 25.55},
                                 {P::Ph, 8.1}},
                                QStringLiteral("Заметка; с точкой с запятой")),
                      MakeEntry("2026-12-10 20:05", {{P::Kh, 7.25}})});
    EXPECT_EQ(JournalModel::captions(),
              QStringList({"Дата и время", "Ca (ppm)", "KH (°dKH)", "Mg (ppm)", "NO3 (ppm)",
                           "PO4 (ppm)", "Соленость (psu)", "Температура (°C)", "pH", "Заметка"}));
    for (int column = 0; column < JournalModel::kColumnCount; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  JournalModel::captions().at(column));
    }
    // Collects a whole row as the user sees it. data() without a role asks for DisplayRole, so
    // these are formatted texts and not numbers.
    auto row = [&model](int r) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            texts << model.data(model.index(r, column)).toString();
        }
        return texts;
    };
    // Each column has its own number of decimals: nitrate 5.126 becomes 5,13, phosphate 0.035
    // keeps three places, temperature 25.55 becomes 25,6 and pH 8.1 is padded to 8,10. The
    // measured magnesium of 0 shows as "0", while unmeasured cells in the next row are empty.
    EXPECT_EQ(row(0), QStringList({"2026-12-17 08:30", "425", "8,50", "0", "5,13", "0,035", "35,00",
                                   "25,6", "8,10", "Заметка; с точкой с запятой"}));
    EXPECT_EQ(row(1), QStringList({"2026-12-10 20:05", "", "7,25", "", "", "", "", "", "", ""}));

    // A new entry takes its place by date; only its row is announced.
    int inserted = -1;
    // The starting -1 would remain if the model announced a full reset instead of an inserted row,
    // so the check below also tells the two apart.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&inserted](const QModelIndex&, int first, int) { inserted = first; });
    // 12 December falls between the entries of the 17th and the 10th, so the new row must appear
    // at position 1.
    model.insertEntry(MakeEntry("2026-12-12 12:00", {{P::Calcium, 430}}));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("2026-12-12 12:00"));
}

// The entry form's refusals: each in a box with the program's title, the
// form open afterwards with what was typed, nothing saved.
TEST_F(JournalTest, TheEntryFormRefusesBadInputAndStaysOpen) {
    JournalDatabase db(path());
    JournalEntry existing = MakeEntry("2026-12-01 08:30", {{P::Calcium, 420}});
    ASSERT_TRUE(db.add(existing));

    struct Case {
        const char* field;  // typed into, or nullptr
        const char* typed;
        QDateTime taken;
        const char* message;
    };
    // Cut to the minute and taken once, so that the cases share one time. The future case lies a
    // day and two minutes ahead and stays in the future even if the minute turns while the test
    // runs.
    const QDateTime now = ToMinute(QDateTime::currentDateTime());
    // The numbers sit just outside the ranges: 2001 over 2000, 40,5 over 40, 4,9 under 5. A lone
    // comma holds no digit, so it counts as a bad value and not as an empty field. The last case
    // uses the minute of the stored entry with 430 where the journal has 420, so both values must
    // be named.
    const Case cases[] = {
        {"JournalCaEdit", "2001", now, "Значение поля «Ca (ppm)» должно быть от 0 до 2000."},
        {"JournalKhEdit", "40,5", now, "Значение поля «KH (°dKH)» должно быть от 0 до 40."},
        {"JournalPhEdit", "4,9", now, "Значение поля «pH» должно быть от 5 до 10."},
        {"JournalPo4Edit", ",", now, "Значение поля «PO4 (ppm)» должно быть от 0 до 10."},
        {nullptr, "", now, "Введите хотя бы одно значение."},
        {"JournalMgEdit", "1300", now.addDays(1).addSecs(120), "Дата измерения в будущем."},
        {"JournalCaEdit", "430", existing.taken,
         "В записи 2026-12-01 08:30 уже есть другие значения:\nCa (ppm): в журнале 420, "
         "введено 430\n\nИзмените их или время записи."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The third argument lets the form look up the entry stored at a given minute. That is how
        // it can name a conflicting value itself before anything is saved.
        JournalEntryForm form(QStringLiteral(","), host_.applicationTitle(),
                              [&db](const QDateTime& taken) { return db.entryAt(taken); });
        ShowAndActivate(&form);
        Find<QDateTimeEdit>(&form, "JournalDateEdit")->setDateTime(LocalTime(c.taken));
        if (c.field) {
            TypeInto(Find<QWidget>(&form, c.field), QString::fromUtf8(c.typed));
        }
        // Created before the click, so that it is already there when the form brings up its box.
        MessageBoxAnswerer answerer;
        Click(Find<QPushButton>(&form, "JournalEntryOkButton"));
        // The box may appear only after Click has returned, so the test waits for it up to five
        // seconds. The assertion also keeps front() below from being called on an empty list.
        ASSERT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
        EXPECT_EQ(answerer.seen().front().title, QStringLiteral("Пелагрум"));
        EXPECT_EQ(answerer.seen().front().text, QString::fromUtf8(c.message));
        EXPECT_TRUE(form.isVisible());
        // A refused OK must leave the dialog open and unaccepted; either check alone would miss
        // half of that.
        EXPECT_NE(form.result(), QDialog::Accepted);
        if (c.field) {
            // The text must be what was typed, character for character, so that the user can
            // correct it; even the lone comma stays.
            EXPECT_EQ(Find<QLineEdit>(&form, c.field)->text(), QString::fromUtf8(c.typed));
        }
    }
    EXPECT_EQ(db.count(), 1);
}

TEST_F(JournalTest, TheEntryFormTakesTheLocalesSeparatorAndLeavesEmptyFieldsEmpty) {
    // With an empty function in place of the lookup, the form has no stored entries to compare
    // with.
    JournalEntryForm form(QStringLiteral(","), host_.applicationTitle(), {});
    ShowAndActivate(&form);
    auto* kh = Find<QLineEdit>(&form, "JournalKhEdit");
    // The point is turned into the comma the form was given and the letter is dropped, so "8.5x"
    // becomes "8,5".
    TypeInto(kh, QStringLiteral("8.5x"));
    EXPECT_EQ(kh->text(), QStringLiteral("8,5"));
    auto* ca = Find<QLineEdit>(&form, "JournalCaEdit");
    // Focus enters the empty calcium field and leaves it again. Leaving must not turn the empty
    // text into a 0, because that would be stored as a measurement.
    FocusOn(ca);
    FocusOn(kh);
    EXPECT_EQ(ca->text(), QString());
    Click(Find<QPushButton>(&form, "JournalEntryOkButton"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.entry().value(P::Kh), 8.5);
    EXPECT_FALSE(form.entry().value(P::Calcium).has_value());
}

// A date typed the natural way, with its separators or as digits alone, is
// the date stored; Tab leaves the date for the first value.
TEST_F(JournalTest, TheDateIsTypedTheNaturalWayAndTabLeavesIt) {
    // Where only a date is typed, the time already in the field stays: "01.09.2026" and "01092026"
    // both give 21:05, the time set below. "1.9.2026 7:5" shows that single digits work without
    // leading zeros.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"15.11.2026 10:00", "2026-11-15 10:00"}, {"01.09.2026", "2026-09-01 21:05"},
        {"151120261000", "2026-11-15 10:00"},     {"01092026", "2026-09-01 21:05"},
        {"1.9.2026 7:5", "2026-09-01 07:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        JournalEntryForm form(QStringLiteral(","), host_.applicationTitle(), {});
        auto* date = Find<QDateTimeEdit>(&form, "JournalDateEdit");
        // A known starting value whose day, month and time differ from those typed in full, so
        // text that had no effect would show up in the stored date.
        date->setDateTime(LocalTime(DateFromText(QStringLiteral("2026-12-17 21:05"))));
        ShowAndActivate(&form);
        // The reason matters: on focus by Tab a QDateTimeEdit selects its first section, so typing
        // starts at the beginning of the date.
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        // One Tab must be enough. A plain QDateTimeEdit moves from section to section on Tab,
        // which would leave the cursor inside the date instead of in the calcium field.
        QTest::keyClick(date, Qt::Key_Tab);
        auto* calcium = Find<QLineEdit>(&form, "JournalCaEdit");
        ASSERT_TRUE(QTest::qWaitFor([calcium] { return calcium->hasFocus(); }, 5000));
        // The form refuses an entry without any value, so one has to be typed before OK can
        // succeed.
        QTest::keyClicks(calcium, QStringLiteral("415"));
        Click(Find<QPushButton>(&form, "JournalEntryOkButton"));
        ASSERT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(DateText(form.entry().taken), QString::fromLatin1(c.stored));
        EXPECT_EQ(form.entry().value(P::Calcium), 415);
    }
}

TEST_F(JournalTest, AddingEditingAndDeletingThroughTheWindow) {
    openForm();
    // The first function brings up a modal dialog and the second works on it while it is open.
    // This keeps the test from hanging inside the click.
    ASSERT_TRUE(AnswerModal(
        [this] { Click(Find<QPushButton>(form_.get(), "JournalAddButton")); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("JournalEntryForm"));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Запись журнала"));
            Find<QDateTimeEdit>(dialog, "JournalDateEdit")
                ->setDateTime(LocalTime(DateFromText(QStringLiteral("2026-12-01 08:30"))));
            TypeInto(Find<QWidget>(dialog, "JournalKhEdit"), QStringLiteral("8,5"));
            Click(Find<QPushButton>(dialog, "JournalEntryOkButton"));
        }));
    ASSERT_EQ(table()->model()->rowCount(), 1);
    // Column 0 is the date and the parameters follow, so KH is column 2. The typed "8,5" is shown
    // with the two decimals of its column.
    EXPECT_EQ(table()->model()->index(0, 2).data().toString(), QStringLiteral("8,50"));
    // A second connection to the same file counts what is stored, independent of what the window
    // holds.
    EXPECT_EQ(JournalDatabase(path()).count(), 1);

    selectRows({0});
    ASSERT_TRUE(AnswerModal(
        [this] { Click(Find<QPushButton>(form_.get(), "JournalEditButton")); },
        [](QWidget* dialog) {
            // The form opens with the value formatted as in the table. Only calcium is typed
            // afterwards, so KH is left as loaded.
            EXPECT_EQ(Find<QLineEdit>(dialog, "JournalKhEdit")->text(), QStringLiteral("8,50"));
            TypeInto(Find<QWidget>(dialog, "JournalCaEdit"), QStringLiteral("415"));
            Click(Find<QPushButton>(dialog, "JournalEntryOkButton"));
        }));
    EXPECT_EQ(table()->model()->index(0, 1).data().toString(), QStringLiteral("415"));
    EXPECT_EQ(JournalDatabase(path()).entries().front().value(P::Calcium), 415);

    // A No keeps the entry, a Yes deletes it.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Selected anew in each pass, so that the second deletion does not depend on what the
        // refused first one left selected.
        selectRows({0});
        ASSERT_TRUE(
            AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalDeleteButton")); },
                        [answer](QWidget* dialog) {
                            auto* box = qobject_cast<QMessageBox*>(dialog);
                            ASSERT_NE(box, nullptr);
                            EXPECT_EQ(box->windowTitle(), QStringLiteral("Пелагрум"));
                            // Pressing the box's own standard button takes the path a user's
                            // answer takes. The loop runs No first, while the entry still exists
                            // for Yes to delete.
                            box->button(answer)->click();
                        }));
    }
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(JournalDatabase(path()).count(), 0);
}

TEST_F(JournalTest, SeveralSelectedRowsAreDeletedAtOnce) {
    {
        JournalDatabase db(path());
        for (const char* taken : {"2026-12-01 08:30", "2026-12-02 08:30", "2026-12-03 08:30"}) {
            JournalEntry entry = MakeEntry(taken, {{P::Kh, 8}});
            ASSERT_TRUE(db.add(entry));
        }
    }
    openForm();
    // Rows 0 and 2 are 3 and 1 December, with 2 December between them. If rows were removed by
    // position one after another, removing row 0 would shift the others and the wrong entry could
    // go.
    selectRows({0, 2});
    ASSERT_TRUE(
        AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalDeleteButton")); },
                    [](QWidget* dialog) {
                        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
                    }));
    ASSERT_EQ(table()->model()->rowCount(), 1);
    EXPECT_EQ(table()->model()->index(0, 0).data().toString(), QStringLiteral("2026-12-02 08:30"));
    EXPECT_EQ(JournalDatabase(path()).count(), 1);
}

TEST_F(JournalTest, TheDefaultTargetBandsAreThoseOfAReefTank) {
    JournalChartPanel panel(QStringLiteral(","), nullptr);
    auto* parameter = Find<QComboBox>(&panel, "JournalChartParameter");
    // The pairs are low and high limits in the order of the combo box's items, the same order as
    // the columns of the table: calcium first, pH last.
    const std::pair<double, double> expected[] = {{400, 450},   {7.0, 9.0},   {1250, 1400},
                                                  {2, 10},      {0.03, 0.10}, {34.0, 35.5},
                                                  {24.5, 26.5}, {7.9, 8.4}};
    for (int i = 0; i < kParameterCount; ++i) {
        // Changing the item is expected to load that parameter's band into both boxes at once. The
        // check on 0.03 also needs the boxes to keep at least two decimals, since a spin box
        // rounds its value.
        parameter->setCurrentIndex(i);
        EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->value(),
                         expected[i].first);
        EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetHighEdit")->value(),
                         expected[i].second);
    }
}

TEST_F(JournalTest, TwoSelectedRowsShowTheDailyConsumptionAndTransferIt) {
    {
        JournalDatabase db(path());
        // Each entry is taken by copy: the elements of an initializer list are const, while add()
        // changes the entry it is given.
        for (auto entry : {MakeEntry("2026-12-01 08:00",
                                     {{P::Calcium, 430}, {P::Kh, 8.6}, {P::Magnesium, 1350}}),
                           MakeEntry("2026-12-11 08:00",
                                     {{P::Calcium, 400}, {P::Kh, 4.3}, {P::Magnesium, 1335}}),
                           MakeEntry("2026-12-13 20:00", {{P::Calcium, 405}, {P::Kh, 4.5}}),
                           MakeEntry("2026-12-14 08:00", {{P::Magnesium, 1330}})}) {
            ASSERT_TRUE(db.add(entry));
        }
    }
    openForm();
    auto* label = Find<QLabel>(form_.get(), "JournalConsumptionLabel");
    auto* transfer = Find<QPushButton>(form_.get(), "JournalToConsumptionButton");
    EXPECT_EQ(transfer->text(), QStringLiteral("Перенести в «Расход (Баллинг)»"));
    struct Case {
        std::initializer_list<int> rows;  // newest first: 0 is 14 December
        const char* text;
        bool transferable;
    };
    // The rate is the fall divided by the days between. Rows 3 and 2 lie 10 days apart: calcium 30
    // / 10 = 3,0, KH 4.3 / 10 = 0,43, magnesium 15 / 10 = 1,5. Rows 2 and 1 lie 2.5 days apart and
    // rose: -5 / 2.5 = -2,0. Rows 0 and 3 share only magnesium, 20 / 13 = 1,5, which this button
    // does not transfer. One row or three give no text.
    const Case cases[] = {
        {{3, 2}, "Расход в сутки: Ca 3,0 ppm, KH 0,43 °dKH, Mg 1,5 ppm", true},
        {{2, 1}, "Расход в сутки: Ca -2,0 ppm, KH -0,08 °dKH", true},  // a rise, no Mg
        {{1, 0}, "", false},                                           // nothing measured in both
        {{0, 3}, "Расход в сутки: Mg 1,5 ppm", false},
        {{2}, "", false},
        {{0, 1, 2}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        selectRows(c.rows);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        // The button follows whether calcium or KH is present in both entries. A rise leaves it
        // enabled, and the refusal comes only on the click.
        EXPECT_EQ(transfer->isEnabled(), c.transferable);
    }
    // 1 December 08:00 to 13 December 20:00: 12.5 days; 1 to 11 December:
    // 10 days. Each fall over the period as it is.
    selectRows({1, 3});
    Click(transfer);
    selectRows({2, 3});
    Click(transfer);
    ASSERT_EQ(host_.transfers.size(), 2u);
    // What is sent is the fall over the whole period, not the daily rate: calcium 430 - 405 = 25
    // and KH 8.6 - 4.5 = 4.1, with the 12.5 days beside them.
    EXPECT_DOUBLE_EQ(host_.transfers[0].calcium, 25);
    EXPECT_DOUBLE_EQ(host_.transfers[0].kh, 4.1);
    EXPECT_DOUBLE_EQ(host_.transfers[0].days, 12.5);
    // Between 1 and 11 December calcium falls 430 - 400 = 30 and KH 8.6 - 4.3 = 4.3.
    EXPECT_DOUBLE_EQ(host_.transfers[1].calcium, 30);
    EXPECT_DOUBLE_EQ(host_.transfers[1].kh, 4.3);
    EXPECT_DOUBLE_EQ(host_.transfers[1].days, 10);

    // 11 to 13 December both rose: a box says so and nothing is sent.
    selectRows({1, 2});
    {
        MessageBoxAnswerer answerer;
        Click(transfer);
        // Exactly one box is expected although both parameters rose: their two messages are joined
        // in it, each with the old and the new value in its own decimals.
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text,
                  QStringLiteral("Кальций за этот период не снизился (400 → 405 ppm): расход не "
                                 "рассчитать.\nKH за этот период не снизился (4,30 → 4,50 °dKH): "
                                 "расход не рассчитать."));
    }
    // What the program refuses (a fall beyond its field) is shown as it says.
    host_.refusal = QStringLiteral("слишком много");
    selectRows({2, 3});
    {
        MessageBoxAnswerer answerer;
        Click(transfer);
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("слишком много"));
    }
    // Two transfers went out earlier, the pair that rose sent none, and the refused one counts as
    // the third: the window did pass it on, and the refusal came from the host.
    EXPECT_EQ(host_.transfers.size(), 3u);
}

// The «Препараты» page gets the daily fall of its own parameter, as the
// consumption label shows it; a parameter the entries lack, or one that rose,
// is refused with a box and nothing is sent.
TEST_F(JournalTest, TwoSelectedRowsTransferTheProductsPagesParameter) {
    {
        JournalDatabase db(path());
        // The last entry has no magnesium, which provides the pair for the case of a missing
        // value.
        for (auto entry : {MakeEntry("2026-12-01 08:00",
                                     {{P::Calcium, 430}, {P::Kh, 8.6}, {P::Magnesium, 1350}}),
                           MakeEntry("2026-12-11 08:00",
                                     {{P::Calcium, 400}, {P::Kh, 4.3}, {P::Magnesium, 1335}}),
                           MakeEntry("2026-12-13 20:00", {{P::Calcium, 405}, {P::Kh, 4.5}})}) {
            ASSERT_TRUE(db.add(entry));
        }
    }
    openForm();
    auto* transfer = Find<QPushButton>(form_.get(), "JournalToProductsButton");
    EXPECT_EQ(transfer->text(), QStringLiteral("Перенести в «Препараты»"));
    selectRows({0});
    EXPECT_FALSE(transfer->isEnabled());
    // Here a daily rate is sent: calcium 30 / 10 = 3.0, KH 4.3 / 10 = 0.43, and between rows 0 and
    // 2 calcium 25 / 12.5 = 2.0. The rows are given in both orders, {2, 1} and {1, 2}, because the
    // order of selecting must not change the sign.
    const struct {
        std::initializer_list<int> rows;  // newest first: 0 is 13 December
        DosingParameter parameter;
        double daily;  // sent when no refusal
        const char* refusal;
    } cases[] = {
        {{2, 1}, DosingParameter::Calcium, 3.0, nullptr},
        {{1, 2}, DosingParameter::Kh, 0.43, nullptr},
        {{2, 1}, DosingParameter::Magnesium, 1.5, nullptr},
        {{0, 2}, DosingParameter::Calcium, 25.0 / 12.5, nullptr},
        {{0, 2},
         DosingParameter::Magnesium,
         0,
         "В выбранных записях нет значения Mg: расход не рассчитать."},
        {{0, 1},
         DosingParameter::Kh,
         0,
         "KH за этот период вырос (4,30 → 4,50 °dKH): расход не рассчитать."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.parameter));
        // Emptied for each case, so that the size checked below counts this click only.
        host_.productTransfers.clear();
        // The parameter is changed in the host while the window is open, so the window has to ask
        // for the current one rather than keep an earlier answer.
        host_.dosing = c.parameter;
        selectRows(c.rows);
        // Two selected rows are enough to enable this button, even for the pairs that are then
        // refused on the click.
        ASSERT_TRUE(transfer->isEnabled());
        MessageBoxAnswerer answerer;
        Click(transfer);
        if (c.refusal) {
            ASSERT_EQ(answerer.seen().size(), 1u);
            EXPECT_EQ(answerer.seen()[0].text, QString::fromUtf8(c.refusal));
            EXPECT_TRUE(host_.productTransfers.empty());
        } else {
            EXPECT_TRUE(answerer.seen().empty());
            ASSERT_EQ(host_.productTransfers.size(), 1u);
            // The rate comes from subtracting and dividing decimals such as 8.6 and 4.3, which are
            // not exact in binary, so a small tolerance is allowed.
            EXPECT_NEAR(host_.productTransfers[0], c.daily, 1e-9);
        }
    }
}

// The period goes to the page rounded to 0.1 day and each fall scaled to it,
// so that the page's daily rate is the journal's.
TEST(JournalTransfer, KeepsTheFractionOfADay) {
    // The first period is 6 days 11 h 2 min, about 6.46 days, sent as 6.5, so the calcium fall of
    // 15 grows to about 15.09. Half an hour is raised to the least period, 0.1 day, and 15 becomes
    // 72. The two years span 731 days, since 2024 is a leap year, and are cut to 365, so 15
    // becomes about 7.49. In each case the fall divided by the days stays the same.
    const struct {
        const char* earlier;
        const char* later;
        double calcium, kh;  // falls over the period sent
        double days;
    } cases[] = {
        {"2026-12-01 08:00", "2026-12-07 19:02", 15 * 6.5 / (6 + 11 / 24.0 + 2 / 1440.0),
         0.6 * 6.5 / (6 + 11 / 24.0 + 2 / 1440.0), 6.5},
        {"2026-12-01 08:00", "2026-12-01 20:00", 15, 0.6, 0.5},
        {"2026-12-01 08:00", "2026-12-01 08:30", 15 * 0.1 / (30 / 1440.0),
         0.6 * 0.1 / (30 / 1440.0), 0.1},
        {"2024-01-01 08:00", "2026-01-01 08:00", 15 * 365 / 731.0, 0.6 * 365 / 731.0, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        // The later entry goes first and the earlier second; swapped, the falls would become
        // rises.
        const auto plan = TransferBetween(MakeEntry(c.later, {{P::Calcium, 415}, {P::Kh, 7.9}}),
                                          MakeEntry(c.earlier, {{P::Calcium, 430}, {P::Kh, 8.5}}),
                                          QStringLiteral(","));
        // Both levels are checked because there may be no plan at all, or a plan that carries no
        // transfer.
        ASSERT_TRUE(plan && plan->transfer);
        EXPECT_NEAR(plan->transfer->calcium, c.calcium, 1e-9);
        EXPECT_NEAR(plan->transfer->kh, c.kh, 1e-9);
        EXPECT_DOUBLE_EQ(plan->transfer->days, c.days);
    }
}

// Files the journal cannot take as its own are never changed: the window
// says what is wrong and where, and works read-only or empty.
TEST_F(JournalTest, FilesThatAreNotAWritableJournalAreLeftAlone) {
    // name labels the case in a failure, make builds the file at the given path, access is the
    // state expected on opening, and says is a part of the text the status line must show.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        JournalDatabase::Access access;
        const char* says;
    };
    // Runs plain SQL on a file through a connection of its own. The inner block destroys the
    // handle and the query before the connection's name is removed, so the next case can use the
    // same name again.
    auto sqlite = [](const QString& path, const QStringList& statements) {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements) {
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    };
    // Makes a good journal with one entry. Three of the cases start from it, and the two read-only
    // ones are expected to show exactly this one row.
    auto journal = [](const QString& path) {
        JournalDatabase db(path);
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    };
    const Case cases[] = {
        {"not a database", [](const QString& path) { WriteTestFile(path, "Ca;KH\n420;8,5\n"); },
         JournalDatabase::Access::Unavailable, "не является базой данных журнала"},
        {"corrupt",
         [&](const QString& path) {
             journal(path);
             QByteArray bytes = ReadTestFile(path);
             // SQLite's file header takes the first 100 bytes. It is kept, so the file still looks
             // like a database, and everything after it is overwritten. The journal must then
             // report damage, and not a file of the wrong kind as in the first case.
             for (qsizetype i = 100; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
             }
             WriteTestFile(path, bytes);
         },
         JournalDatabase::Access::Unavailable, "поврежден"},
        {"another program's database",
         [&](const QString& path) {
             sqlite(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)"),
                           QStringLiteral("INSERT INTO contacts VALUES ('x')")});
         },
         JournalDatabase::Access::Unavailable, "другой программе"},
        {"a newer version",
         [&](const QString& path) {
             journal(path);
             // The file gets a column this version does not know and a version number one higher
             // than its own. Such a journal may still be read, but writing to it could lose what
             // the newer version keeps.
             sqlite(path, {QStringLiteral("ALTER TABLE entries ADD COLUMN alkalinity REAL"),
                           QStringLiteral("PRAGMA user_version = %1")
                               .arg(JournalDatabase::kSchemaVersion + 1)});
         },
         JournalDatabase::Access::ReadOnly, "более новой версией"},
        {"no permission to write",
         [&](const QString& path) {
             journal(path);
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         JournalDatabase::Access::ReadOnly, "Нет права записи"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left a file without write permission, which on some systems
        // cannot be removed until the permission is given back.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path());
        c.make(path());
        // Applies only to the case without write permission. The newer version is also expected to
        // be read-only, but on a file that is writable, so its text is used to keep it from being
        // skipped here.
        if (c.access == JournalDatabase::Access::ReadOnly && QFileInfo(path()).isWritable() &&
            !QString::fromUtf8(c.says).contains(QStringLiteral("новой"))) {
            // The superuser may write any file: there is no such file for it.
            std::cout << "not tried: " << c.name << " (the superuser may write any file)\n";
            continue;
        }
        // Taken before the window opens, so that even a change made by merely opening the file
        // would be found by the comparison below.
        const QByteArray before = ReadTestFile(path());
        openForm();
        EXPECT_EQ(form_->database().access(), c.access);
        auto* status = Find<QLabel>(form_.get(), "JournalStatusLabel");
        EXPECT_TRUE(status->isVisible());
        EXPECT_TRUE(status->text().contains(QString::fromUtf8(c.says)))
            << status->text().toStdString();
        EXPECT_TRUE(status->text().contains(QDir::toNativeSeparators(path())));
        EXPECT_FALSE(Find<QPushButton>(form_.get(), "JournalAddButton")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(form_.get(), "JournalImportButton")->isEnabled());
        const int rows = table()->model()->rowCount();
        // A read-only journal still shows its entry, while one that is unavailable leaves the
        // table empty.
        EXPECT_EQ(rows, c.access == JournalDatabase::Access::ReadOnly ? 1 : 0);
        if (rows > 0) {
            // A row is selected first, because a button that is disabled for lack of a selection
            // would prove nothing.
            selectRows({0});
            EXPECT_FALSE(Find<QPushButton>(form_.get(), "JournalDeleteButton")->isEnabled());
        }
        // The date is one the journal does not hold, so the refusal cannot be put down to a
        // duplicate.
        JournalEntry entry = MakeEntry("2026-12-02 08:00", {{P::Kh, 8}});
        EXPECT_FALSE(form_->database().add(entry));
        // The window is closed before the bytes are compared, so anything written on closing would
        // be caught as well.
        form_.reset();
        EXPECT_EQ(ReadTestFile(path()), before);
        // SQLite names its rollback file after the database with "-journal" added. One left here
        // would mean a write was begun and not finished.
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
    }
    // The last case leaves the file read-only; it gets its permissions back before the folder is
    // removed.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(JournalTest, CsvExportAndImportGiveBackTheSameJournal) {
    {
        JournalDatabase db(path());
        // Chosen to be hard for CSV: a note with the separator, quotes and a line break, entries
        // with gaps, and one that has a note but no value at all.
        for (auto entry : {MakeEntry("2026-12-17 08:30", {{P::Kh, 8.5}, {P::Phosphate, 0.035}},
                                     QStringLiteral("шум; \"кавычки\"\nи новая строка")),
                           MakeEntry("2026-12-01 21:05", {{P::Calcium, 420}, {P::Ph, 8.1}}),
                           MakeEntry("2026-11-20 07:00", {}, QStringLiteral("только заметка"))}) {
            ASSERT_TRUE(db.add(entry));
        }
    }
    openForm();
    ASSERT_TRUE(form_->exportTo(file("export.csv")));
    const QByteArray bytes = ReadTestFile(file("export.csv"));
    // The file begins with the UTF-8 byte order mark. Its three bytes are cut off before the text
    // is compared.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // The export runs oldest first, the reverse of the table. Numbers keep their columns'
    // decimals, and an unmeasured value is an empty field. Only the note that needs it is quoted,
    // with its inner quotes doubled. Its line break stays a bare \n, while the lines of the file
    // end in \r\n.
    EXPECT_EQ(
        text,
        QStringLiteral(
            "Дата и время;Ca (ppm);KH (°dKH);Mg (ppm);NO3 (ppm);PO4 (ppm);Соленость (psu);"
            "Температура (°C);pH;Заметка\r\n"
            "2026-11-20 07:00;;;;;;;;;только заметка\r\n"
            "2026-12-01 21:05;420;;;;;;;8,10;\r\n"
            "2026-12-17 08:30;;8,50;;;0,035;;;;\"шум; \"\"кавычки\"\"\nи новая строка\"\r\n"));
    // Read while the window is still open: the journal file is deleted next, and these entries are
    // what the import is measured against.
    const auto exported = form_->database().entries();
    form_.reset();

    // The window was closed just before, so the file is free to be deleted, and the import then
    // starts from an empty journal.
    QFile::remove(path());
    openForm();
    MessageBoxAnswerer answerer;
    form_->importFrom(file("export.csv"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, QStringLiteral("Пелагрум"));
    EXPECT_EQ(answerer.seen()[0].text,
              QStringLiteral("Импортировано: 3, пропущено: 0 (уже в журнале)"));
    const auto imported = form_->database().entries();
    ASSERT_EQ(imported.size(), exported.size());
    // Date, values and note are compared but not the ids, which belong to the database and need
    // not survive a trip through CSV.
    for (std::size_t i = 0; i < imported.size(); ++i) {
        EXPECT_EQ(imported[i].taken, exported[i].taken);
        EXPECT_EQ(imported[i].values, exported[i].values);
        EXPECT_EQ(imported[i].note, exported[i].note);
    }
    EXPECT_EQ(table()->model()->rowCount(), 3);
}

// Columns are read by their header, in any order; a line of a date already
// in the journal fills only its empty values, and what it would change is
// left as it was and reported.
TEST_F(JournalTest, ImportReadsColumnsByHeaderAndReportsWhatItLeftAlone) {
    {
        JournalDatabase db(path());
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    }
    // PO4 stands before NO3 here, unlike in the journal's own layout, so reading by position would
    // swap the two. The separator is a comma, the decimals use a point, and the quoted note
    // contains the separator.
    WriteTestFile(file("points.csv"),
                  "Date,Ca,KH,Mg,PO4,NO3,Salinity,Temp,pH,Note\n"
                  "2026-12-01 08:00,,8.2,,,,,,,\n"
                  "2026-12-02 08:00,425,8.25,,,,,,,\"a, b\"\n"
                  "2026-12-02 08:00,426,,,,,,,,same date twice\n"
                  "2026-12-03 08:00,,,,0.05,5,,,,\n"
                  "2026-12-01 08:00,,8,,,,,,,\n");
    openForm();
    MessageBoxAnswerer answerer;
    form_->importFrom(file("points.csv"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    // The five lines give: KH 8.2 against the stored 8, left alone; 2 December, new; calcium 426
    // for that same date against 425, left alone; 3 December, new; and KH 8 for 1 December, equal
    // to what is stored and so merely skipped. That makes 2 imported, 1 skipped and 2 that differ.
    EXPECT_EQ(answerer.seen()[0].text,
              QStringLiteral("Импортировано: 2, пропущено: 1 (уже в журнале), 2 с той же датой, "
                             "но другими значениями\n\nЗаписи с этими датами оставлены как "
                             "были:\n2026-12-01 08:00\n2026-12-02 08:00"));
    const auto entries = form_->database().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].value(P::Phosphate), 0.05);
    EXPECT_EQ(entries[0].value(P::Nitrate), 5);
    // The first of the two lines for 2 December stands. The second, with 426 and another note,
    // changes nothing.
    EXPECT_EQ(entries[1].value(P::Calcium), 425);
    EXPECT_EQ(entries[1].value(P::Kh), 8.25);
    EXPECT_EQ(entries[1].note, QStringLiteral("a, b"));
    EXPECT_EQ(entries[2].value(P::Kh), 8);  // the existing entry stays as it was
    EXPECT_EQ(table()->model()->rowCount(), 3);
}

TEST_F(JournalTest, AnEmptyFileImportsNothing) {
    openForm();
    // Four ways of holding no entries: no bytes, only the byte order mark, the mark with blank
    // lines, and a header without lines after it. All must give the same message rather than a
    // count of zero or an error about the layout.
    for (const QByteArray& content :
         {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\r\n  \r\n"),
          QByteArray("Дата и время;Ca (ppm)\r\n")}) {
        SCOPED_TRACE(content.toStdString());
        WriteTestFile(file("empty.csv"), content);
        MessageBoxAnswerer answerer;
        form_->importFrom(file("empty.csv"));
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("Файл пуст"));
    }
    EXPECT_EQ(form_->database().count(), 0);
}

// A file of another program (windows-1251, its own names and dates) goes
// through the mapping step: its columns are chosen there, or nothing is
// imported.
TEST_F(JournalTest, AFileInAnotherLayoutIsMappedBeforeItIsImported) {
    WriteTestFile(file("excel.csv"),
                  "\xC4\xE0\xF2\xE0;\xD2\xE5\xEC\xEF. \xE2\xEE\xE4\xFB;"
                  "\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\r\n"
                  "17.12.2026 08:30;25,5;\xEE\xEA\r\n17.12.2026 09:30;25,7;\r\n");
    openForm();
    // Cancelling goes first, while the journal is still empty, so the count of 0 shows that
    // nothing was stored. The second pass then imports the same file.
    for (const bool accept : {false, true}) {
        MessageBoxAnswerer answerer;
        ASSERT_TRUE(AnswerModal(
            [this] { form_->importFrom(file("excel.csv")); },
            [accept](QWidget* dialog) {
                EXPECT_EQ(dialog->objectName(), QStringLiteral("JournalImportDialog"));
                EXPECT_EQ(Find<QComboBox>(dialog, "JournalImportEncodingCombo")->currentText(),
                          QStringLiteral("Windows-1251"));
                auto* temperature = Find<QComboBox>(dialog, "JournalImportColumnCombo1");
                // The item is looked up by its caption, so the test does not depend on the order
                // of the list. The date column is not set here: the dialog has to recognise it by
                // itself.
                temperature->setCurrentIndex(
                    temperature->findText(QStringLiteral("Температура (°C)")));
                auto* note = Find<QComboBox>(dialog, "JournalImportColumnCombo2");
                note->setCurrentIndex(note->findText(QStringLiteral("Заметка")));
                // Cancel is pressed after the columns were chosen, so a mapping that is complete
                // must still have no effect.
                Click(Find<QPushButton>(
                    dialog, accept ? "JournalImportOkButton" : "JournalImportCancelButton"));
            }));
        if (!accept) {
            // The user gave up on purpose, so no box reports it.
            EXPECT_TRUE(answerer.seen().empty());
            EXPECT_EQ(form_->database().count(), 0);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
        EXPECT_EQ(answerer.seen()[0].text,
                  QStringLiteral("Импортировано: 2, пропущено: 0 (уже в журнале)"));
    }
    const auto entries = form_->database().entries();
    ASSERT_EQ(entries.size(), 2u);
    // Newest first, the 08:30 line of the file comes second. Its date, written as 17.12.2026, is
    // read day first.
    EXPECT_EQ(DateText(entries[1].taken), QStringLiteral("2026-12-17 08:30"));
    EXPECT_EQ(entries[1].value(P::Temperature), 25.5);
    EXPECT_EQ(entries[1].note, QStringLiteral("ок"));
}

// Cancel in the progress dialog stops the import: nothing is stored.
TEST_F(JournalTest, ACancelledImportStoresNothing) {
    QByteArray lines = "Дата и время;Температура (°C)\r\n";
    // Two thousand lines at distinct minutes, five minutes apart, make a file that is otherwise
    // good, so an empty journal afterwards can only come from the cancelling.
    for (int i = 0; i < 2000; ++i) {
        lines +=
            DateText(DateFromText(QStringLiteral("2026-01-01 00:00")).addSecs(300LL * i)).toUtf8() +
            ";25,5\r\n";
    }
    WriteTestFile(file("probe.csv"), lines);
    openForm();
    bool seen = false;
    // The hook is called with the progress dialog, which is how the test gets at it while
    // importFrom is still running.
    JournalJob::Observer() = [&seen](QProgressDialog* dialog) {
        seen = true;
        EXPECT_EQ(dialog->objectName(), QStringLiteral("JournalProgressDialog"));
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Отмена"));
        cancel->click();
    };
    MessageBoxAnswerer answerer;
    form_->importFrom(file("probe.csv"));
    // The function refers to the local variable seen and the hook outlives this test, so it is
    // cleared before the variable is gone.
    JournalJob::Observer() = nullptr;
    // Without this check the test could not tell a cancelled import from one in which the dialog
    // was never shown to the hook.
    EXPECT_TRUE(seen);
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("Импорт отменен: ничего не импортировано."));
    EXPECT_EQ(form_->database().count(), 0);
    // No rollback file remains, so the cancelled import left no transaction open.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
}

TEST_F(JournalTest, AFileWithABadLineImportsNothingAndSaysWhichLines) {
    const QByteArray header =
        "Дата и время;Ca (ppm);KH (°dKH);Mg (ppm);NO3 (ppm);PO4 (ppm);Соленость (psu);"
        "Температура (°C);pH;Заметка\n";
    // Good lines first: the layout is told from the first lines of a file.
    const QByteArray good =
        "2026-11-29 08:00;420;8,50;;;;;;;\n"
        "2026-11-30 08:00;420;8,50;;;;;;;\n"
        "2026-12-01 08:00;420;8,50;;;;;;;\n";
    struct Case {
        const char* name;
        QByteArray lines;
        const char* listed;
    };
    // Each case breaks one rule. The limits are passed by the smallest step: 2001 where 2000 is
    // allowed, and a note of 1001 characters where 1000 are. A date without a time is refused
    // here, although the entry form accepts one.
    const Case cases[] = {
        {"bad date", "2026-13-01 08:00;420;;;;;;;;\n",
         "Строка 5: неверная дата «2026-13-01 08:00»"},
        {"no time", "2026-12-02;420;;;;;;;;\n", "Строка 5: неверная дата «2026-12-02»"},
        {"out of range", "2026-12-02 08:00;2001;;;;;;;;\n",
         "Строка 5: значение 2001 в столбце «Ca (ppm)» вне диапазона от 0 до 2000"},
        {"not a number", "2026-12-02 08:00;;8,5,1;;;;;;;\n",
         "Строка 5: неверное число «8,5,1» в столбце «KH (°dKH)»"},
        {"fields", "2026-12-02 08:00;420;8,5\n", "Строка 5: неверное число полей (3 вместо 10)"},
        {"long note", "2026-12-02 08:00;;;;;;;;;" + QByteArray(1001, 'x') + "\n",
         "Строка 5: заметка длиннее 1000 знаков"},
        {"open quote", "2026-12-02 08:00;;;;;;;;;\"no end\n", "Строка 5: кавычки не закрыты"},
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTestFile(file("bad.csv"), header + good + c.lines);
        MessageBoxAnswerer answerer;
        form_->importFrom(file("bad.csv"));
        ASSERT_EQ(answerer.seen().size(), 1u);
        // The import is all or nothing: the three good lines before the bad one must not be stored
        // either.
        EXPECT_TRUE(answerer.seen()[0].text.startsWith(QStringLiteral("Ничего не импортировано")));
        EXPECT_TRUE(answerer.seen()[0].text.contains(QString::fromUtf8(c.listed)))
            << answerer.seen()[0].text.toStdString();
        EXPECT_EQ(form_->database().count(), 0);
    }

    // At most the first 20 bad lines are listed, with the count of all.
    QByteArray many = header + good + good + good;  // 9 good lines with 3 dates
    for (int i = 0; i < 25; ++i) {
        many += "yesterday;;;;;;;;;\n";
    }
    WriteTestFile(file("bad.csv"), many);
    MessageBoxAnswerer answerer;
    form_->importFrom(file("bad.csv"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    const QString text = answerer.seen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("ошибок в строках файла: 25")));
    EXPECT_TRUE(text.contains(QStringLiteral("Строка 30:")));
    EXPECT_FALSE(text.contains(QStringLiteral("Строка 31:")));
    EXPECT_EQ(form_->database().count(), 0);
}

// Changing an entry that another running copy has deleted says so.
TEST_F(JournalTest, ChangingAnEntryAnotherCopyDeletedSaysItIsGone) {
    {
        JournalDatabase db(path());
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    }
    // The window reads the journal before the other connection deletes the entry, so it still
    // shows a row that no longer exists in the file.
    openForm();
    {
        // A second JournalDatabase on the same path plays the other running copy.
        JournalDatabase other(path());
        ASSERT_TRUE(other.remove({other.entries().front().id}));
    }
    selectRows({0});
    // Placed around the whole dialog, since the message comes from saving and not from the form's
    // own checks.
    MessageBoxAnswerer answerer;
    ASSERT_TRUE(AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalEditButton")); },
                            [](QWidget* dialog) {
                                TypeInto(Find<QWidget>(dialog, "JournalKhEdit"),
                                         QStringLiteral("8,2"));
                                Click(Find<QPushButton>(dialog, "JournalEntryOkButton"));
                            }));
    ASSERT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
    EXPECT_EQ(answerer.seen()[0].text,
              QStringLiteral("Запись не сохранена: ее уже удалила другая копия программы."));
    // The row is dropped from the table as well, so the same stale entry cannot be chosen again,
    // and the count of 0 shows that the edit did not bring it back.
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(JournalDatabase(path()).count(), 0);
}

// A journal another program holds is named busy, with a button to try again.
TEST_F(JournalTest, ABusyJournalOffersToTryAgain) {
    {
        JournalDatabase db(path());
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    }
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(path());
    ASSERT_TRUE(other.open());
    // An exclusive transaction in SQLite keeps other connections from writing, and with a rollback
    // journal from reading too, so the window cannot even read the entries.
    QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // The deletion is never committed. It gives the transaction a pending change, and the rollback
    // below must bring the entry back.
    QSqlQuery(other).exec(QStringLiteral("DELETE FROM entries"));
    // Built here directly, because openForm() passes only the host and the path.
    form_ = std::make_unique<JournalForm>(&host_, path(), nullptr, 100);
    ShowAndActivate(form_.get());
    auto* status = Find<QLabel>(form_.get(), "JournalStatusLabel");
    auto* retry = Find<QPushButton>(form_.get(), "JournalRetryButton");
    EXPECT_TRUE(status->text().contains(QStringLiteral("занят другой программой")));
    // A locked file must not be mistaken for a damaged one, which the user would treat quite
    // differently.
    EXPECT_FALSE(status->text().contains(QStringLiteral("поврежден")));
    EXPECT_TRUE(retry->isVisible());
    EXPECT_FALSE(Find<QPushButton>(form_.get(), "JournalAddButton")->isEnabled());
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    // As with any named connection, the handle is emptied before the name is removed.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // The lock is gone by now, so one click must bring the same window fully back to work: the
    // message and the button disappear, Add is enabled and the entry is shown.
    Click(retry);
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(retry->isVisible());
    EXPECT_TRUE(Find<QPushButton>(form_.get(), "JournalAddButton")->isEnabled());
    EXPECT_EQ(table()->model()->rowCount(), 1);
}

// An export that cannot be written says why and leaves the old file as it
// was: here on a full file system (a small tmpfs, which only the superuser
// can mount).
TEST_F(JournalTest, AnExportOnAFullDiskSaysSoAndKeepsTheOldFile) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "a full file system is made with tmpfs, on Linux only";
#else
    const QString disk = file("full");
    QDir().mkpath(disk);
    // The user id is tested first, so mount is not even started for an ordinary user. A failed
    // mount, for instance in a container, skips the test as well.
    if (geteuid() != 0 ||
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=256k"), QStringLiteral("tmpfs"), disk}) != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
    }
    // Unmounts in its destructor, so the file system is released however the test ends, including
    // the early return of a failed assertion. It is created only after the mount has succeeded.
    struct Unmount {
        QString disk;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {disk}); }
    } unmount{disk};
    {
        JournalDatabase db(path());
        std::vector<JournalEntry> entries;
        for (int i = 0; i < 20; ++i) {
            entries.push_back(MakeEntry("2026-12-01 08:00", {{P::Kh, 8}, {P::Calcium, 420}}));
            // The entries are made with one date and then moved back a day each, because two
            // entries may not share a date and time.
            entries.back().taken = entries.back().taken.addDays(-i);
        }
        ASSERT_TRUE(db.addNew(entries).ok);
    }
    const QString csv = disk + QStringLiteral("/journal.csv");
    // The old file is a valid export with contents of its own, so a file cut short or emptied by
    // the failed attempt would differ from it. It is written before the disk is filled.
    const QByteArray old = "Дата и время;Ca (ppm)\r\n2026-01-01 08:00;400\r\n";
    WriteTestFile(csv, old);
    // The rest of the disk filled.
    {
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Unbuffered writes report at once how much was taken. The loop ends with the first block
        // that does not fit whole, when less than one block is free.
        while (filler.write(block) == block.size()) {
        }
    }
    openForm();
    MessageBoxAnswerer answerer;
    EXPECT_FALSE(form_->exportTo(csv));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.startsWith(QStringLiteral("Не удалось записать файл")))
        << answerer.seen()[0].text.toStdString();
    // The old file must be intact byte for byte, so the export may not open it for writing before
    // the new contents are known to fit.
    EXPECT_EQ(ReadTestFile(csv), old);
#endif
}

// A copy made from the window, and a restore from it; a damaged copy changes
// nothing.
TEST_F(JournalTest, ACopyIsSavedAndRestoredThroughTheWindow) {
    {
        JournalDatabase db(path());
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    }
    openForm();
    ASSERT_TRUE(form_->backupTo(file("copy.sqlite")));
    // Added after the copy was made, so the two differ: the copy has one entry and the journal
    // two. The row count then tells which of them is in use.
    ASSERT_TRUE(form_->addEntry(MakeEntry("2026-12-02 08:00", {{P::Kh, 7.8}})));
    QByteArray damaged = ReadTestFile(file("copy.sqlite"));
    // Half the file is gone, but its beginning is intact, so looking at the start alone would not
    // reveal the damage.
    damaged.truncate(damaged.size() / 2);
    WriteTestFile(file("damaged.sqlite"), damaged);
    // Read after the second entry was added: this is the state that the failed restore must leave
    // exactly as it is.
    const QByteArray before = ReadTestFile(path());
    {
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(form_->restoreFrom(file("damaged.sqlite")));
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_TRUE(answerer.seen()[0].text.startsWith(QStringLiteral("Журнал не восстановлен")));
    }
    EXPECT_EQ(ReadTestFile(path()), before);
    EXPECT_EQ(table()->model()->rowCount(), 2);
    {
        MessageBoxAnswerer answerer;
        EXPECT_TRUE(form_->restoreFrom(file("copy.sqlite")));
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_TRUE(answerer.seen()[0].text.startsWith(QStringLiteral("Журнал восстановлен")));
    }
    EXPECT_EQ(table()->model()->rowCount(), 1);
    // The pattern matches neither journal.sqlite nor copy.sqlite. Exactly one such file is
    // expected, though two restores were tried, so the refused one must not leave any behind.
    EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("journal-*.sqlite")}).size(), 1);
}

// Two programs writing the same journal at once: each change waits for the
// other's transaction, none is lost; the window shows the other's entries
// when it is activated.
TEST_F(JournalTest, TwoConnectionsWriteAtOnceAndTheWindowSeesTheOthersEntries) {
    openForm();
    constexpr int kEach = 100;
    // Counted in the other thread and read in this one, hence atomic.
    std::atomic<int> otherAdded{0};
    // A thread of Qt's own, as the journal's jobs have.
    const std::unique_ptr<QThread> other(QThread::create([this, &otherAdded] {
        // The connection is made inside the thread, because Qt allows a database connection to be
        // used only by the thread that created it.
        JournalDatabase db(path());
        for (int i = 0; i < kEach; ++i) {
            JournalEntry entry;
            // One thread writes minutes of 2025 and the other minutes of 2026, so the dates can
            // never collide. A failed add can then only come from the two getting in each other's
            // way.
            entry.taken = DateFromText(QStringLiteral("2025-01-01 00:00")).addSecs(i * 60);
            entry.values[0] = 400;
            if (db.add(entry)) {
                ++otherAdded;
            }
        }
    }));
    other->start();
    int added = 0;
    for (int i = 0; i < kEach; ++i) {
        JournalEntry entry;
        entry.taken = DateFromText(QStringLiteral("2026-01-01 00:00")).addSecs(i * 60);
        entry.values[1] = 8;
        // Goes straight to the window's database and not through addEntry, so the table is not
        // told about these rows either.
        added += form_->database().add(entry) ? 1 : 0;
    }
    // The counts are final only once the thread has ended. The counter is also a local variable
    // the thread refers to, so the thread must not outlive it.
    other->wait();
    EXPECT_EQ(added, kEach);
    EXPECT_EQ(otherAdded.load(), kEach);
    EXPECT_EQ(form_->database().count(), 2 * kEach);
    // Called directly, in place of activating the window. Afterwards the table must show 200 rows,
    // its own connection's and the other's.
    form_->reloadIfChanged();
    EXPECT_EQ(table()->model()->rowCount(), 2 * kEach);
}

}  // namespace

namespace {

// Adds through the window an entry older than those of a long journal and one
// in its middle, with a value of `parameter`: the table has one more row each,
// the oldest last, every row newer than the next.
void AddOldestAndMiddle(JournalForm* form, QAbstractItemModel* model, Parameter parameter) {
    const int rows = model->rowCount();
    // `parameter` lets a caller with a filter on add entries that the filter shows, so that the
    // row count grows by one each time.
    ASSERT_TRUE(form->addEntry(MakeEntry("2025-01-01 08:00", {{parameter, 7}})));
    // Half past the hour lies between the hourly entries of the callers' journals, so this makes a
    // row of its own and does not meet an existing one.
    ASSERT_TRUE(form->addEntry(MakeEntry("2026-11-01 08:30", {{parameter, 7}})));
    ASSERT_EQ(model->rowCount(), rows + 2);
    auto dateAt = [model](int row) { return model->index(row, 0).data().toString(); };
    EXPECT_EQ(dateAt(rows + 1), QStringLiteral("2025-01-01 08:00"));
    // Every 13th row is compared with the one above it, a sample that keeps the check quick. The
    // dates can be compared as text because year, month, day and time stand in that order with
    // leading zeros.
    for (int row = 1; row < model->rowCount(); row += 13) {
        ASSERT_LT(dateAt(row), dateAt(row - 1)) << row;
    }
}

// The table knows every entry at once and reads the rows it shows: Ctrl+End
// reaches the oldest entry in one step, and scrolling back and forth, adding,
// changing and deleting keep each row at its place by date.
TEST_F(JournalTest, ALongJournalScrollsFromEndToEndInOneStep) {
    constexpr int kEntries = 3000;
    {
        JournalDatabase db(path());
        std::vector<JournalEntry> entries;
        for (int i = 0; i < kEntries; ++i) {
            JournalEntry entry;
            // One entry an hour going backwards, so row i is exactly i hours before the newest and
            // the expected date of any row can be worked out from its number.
            entry.taken = DateFromText(QStringLiteral("2026-12-01 08:00")).addSecs(-3600LL * i);
            entry.values[static_cast<int>(P::Kh)] = 7 + (i % 100) / 100.0;
            entries.push_back(entry);
        }
        // The whole list goes in with one call, instead of 3000 calls of add().
        ASSERT_TRUE(db.addNew(entries).ok);
    }
    openForm();
    QAbstractItemModel* model = table()->model();
    // Watches the model from here on and ends the program at the first broken rule, such as a row
    // inserted without the matching signals.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->rowCount(), kEntries);
    // The full number of rows is known from the start. If rows were fetched in portions, Ctrl+End
    // would stop at the end of the first portion.
    EXPECT_FALSE(model->canFetchMore({}));
    table()->setFocus();
    table()->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(table()->currentIndex().row(), kEntries - 1);
    // The last row is 2999 hours before 1 December 08:00, which is 124 days and 23 hours, so 29
    // July 09:00.
    EXPECT_EQ(model->index(table()->currentIndex().row(), 0).data().toString(),
              QStringLiteral("2026-07-29 09:00"));
    auto dateAt = [model](int row) { return model->index(row, 0).data().toString(); };
    // Rows read by position, from a neighbour, backwards and forwards.
    for (int row : {kEntries - 1, 1500, 1499, 1627, 0, 128, 127, 2999, 2871}) {
        // The rows are asked for in jumps to the ends, to the middle and to direct neighbours in
        // both directions, so whichever part the model read last, the next row must still be the
        // right one.
        EXPECT_EQ(dateAt(row),
                  DateText(DateFromText(QStringLiteral("2026-12-01 08:00")).addSecs(-3600LL * row)))
            << row;
    }
    // An entry older than all, one in the middle, then a change that moves one.
    AddOldestAndMiddle(form_.get(), model, P::Kh);
    // Without a filter, the position the database gives for a date must be the row of the table.
    const int middle = form_->database().rowOf(DateFromText(QStringLiteral("2026-11-01 08:30")));
    EXPECT_EQ(dateAt(middle), QStringLiteral("2026-11-01 08:30"));
    ASSERT_TRUE(form_->exportTo(file("all.csv")));
    // One line end for the header, 3000 for the entries and two for those just added. The entries
    // have no notes, so no line end can come from inside a field.
    EXPECT_EQ(ReadTestFile(file("all.csv")).count("\r\n"),
              kEntries + 3);  // the header and every entry
}

// A probe's log of every 5 minutes from 09:00 to 09:55 on 17 December: the
// temperature and pH.
void AddProbeLines(const QString& path) {
    JournalDatabase db(path);
    std::vector<JournalEntry> lines;
    for (int i = 0; i < 12; ++i) {
        lines.push_back(MakeEntry("2026-12-17 09:00", {{P::Temperature, 25.5}, {P::Ph, 8.1}}));
        // Each line starts as 09:00 and is moved on by i times five minutes; the twelfth gets 55
        // minutes and ends at 09:55.
        lines.back().taken = lines.back().taken.addSecs(300LL * i);
    }
    ASSERT_TRUE(db.addNew(lines).ok);
}

// Sets the entry form's date and types values into its fields (by name).
void FillEntryForm(QWidget* dialog, const char* taken,
                   std::initializer_list<std::pair<const char*, const char*>> values) {
    // Replaces the whole date and time. With an empty list of values only the date changes, which
    // is how an entry is moved to another minute.
    Find<QDateTimeEdit>(dialog, "JournalDateEdit")
        ->setDateTime(LocalTime(DateFromText(QString::fromLatin1(taken))));
    for (const auto& [field, typed] : values) {
        TypeInto(Find<QWidget>(dialog, QString::fromLatin1(field)), QString::fromUtf8(typed));
    }
}

// OK of the entry form, which must take what it holds: no box comes.
void AcceptEntryForm(QWidget* dialog) {
    MessageBoxAnswerer answerer;
    Click(Find<QPushButton>(dialog, "JournalEntryOkButton"));
    // There is no waiting here: the dialog must be closed by the time the click returns. A box, if
    // one came, is reported with its text, so the failure says why the form refused.
    EXPECT_FALSE(dialog->isVisible());
    for (const SeenMessageBox& box : answerer.seen()) {
        ADD_FAILURE() << "a box: " << box.text.toStdString();
    }
}

// OK of the entry form, which must refuse with a box: its text.
QString RefusalOf(QWidget* dialog) {
    MessageBoxAnswerer answerer;
    Click(Find<QPushButton>(dialog, "JournalEntryOkButton"));
    // The box may come after the click. If none comes the test has failed, but it goes on and
    // returns an empty text instead of reading the front of an empty list.
    EXPECT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
    EXPECT_TRUE(dialog->isVisible());
    return answerer.seen().empty() ? QString() : answerer.seen().front().text;
}

// A test taken at the minute of a probe's line fills that line's empty
// values, as an import does, and the table selects it; a value that differs
// from the line's is named in a box, the form stays open and nothing changes.
TEST_F(JournalTest, ATestAtTheMinuteOfAProbesLineFillsItsEmptyValues) {
    AddProbeLines(path());
    openForm();
    ASSERT_TRUE(AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalAddButton")); },
                            [](QWidget* dialog) {
                                FillEntryForm(dialog, "2026-12-17 09:30",
                                              {{"JournalCaEdit", "420"},
                                               {"JournalKhEdit", "8,5"},
                                               {"JournalPhEdit", "8,1"}});  // the line's own pH
                                AcceptEntryForm(dialog);
                            }));
    // Newest first: 09:30 is the sixth row.
    QAbstractItemModel* model = table()->model();
    // Still 12 rows: the test went into the probe's line and did not make a second entry for the
    // same minute.
    ASSERT_EQ(model->rowCount(), 12);
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 5);
    // Calcium and KH were typed, temperature and pH are the probe's, and the four columns between
    // them stay empty because neither source has a value.
    const QStringList shown = {QStringLiteral("2026-12-17 09:30"),
                               QStringLiteral("420"),
                               QStringLiteral("8,50"),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("25,5"),
                               QStringLiteral("8,10")};
    for (int column = 0; column < shown.size(); ++column) {
        EXPECT_EQ(model->index(5, column).data().toString(), shown[column]) << column;
    }
    // Reads one entry from position 5 through a fresh connection, so the joined values are checked
    // in the file too.
    const auto stored = JournalDatabase(path()).entriesAt(5, 1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().value(P::Calcium), 420);
    EXPECT_EQ(stored.front().value(P::Temperature), 25.5);
    EXPECT_EQ(JournalDatabase(path()).count(), 12);

    // Another pH at the same minute: named, and the form stays open.
    ASSERT_TRUE(AnswerModal(
        [this] { Click(Find<QPushButton>(form_.get(), "JournalAddButton")); },
        [](QWidget* dialog) {
            // Magnesium alone could fill an empty value, but the pH of 8,3 contradicts the line's
            // 8,10. The two come in one entry, so neither may be stored.
            FillEntryForm(dialog, "2026-12-17 09:30",
                          {{"JournalMgEdit", "1300"}, {"JournalPhEdit", "8,3"}});
            EXPECT_EQ(RefusalOf(dialog), QStringLiteral("В записи 2026-12-17 09:30 уже есть "
                                                        "другие значения:\npH: в журнале 8,10, "
                                                        "введено 8,30\n\nИзмените их или время "
                                                        "записи."));
        }));
    const auto kept = JournalDatabase(path()).entriesAt(5, 1);
    ASSERT_EQ(kept.size(), 1u);
    // No magnesium: the refused entry was not taken in part.
    EXPECT_FALSE(kept.front().value(P::Magnesium).has_value());
    EXPECT_EQ(kept.front().value(P::Ph), 8.1);
    EXPECT_EQ(model->rowCount(), 12);
}

// A change that moves an entry to the minute of another joins the two by the
// same rule: the other's empty values are filled and the entry moved is gone
// into it; where a value differs, the box names it and nothing changes.
TEST_F(JournalTest, AnEntryMovedToAnotherEntrysMinuteJoinsIt) {
    AddProbeLines(path());
    {
        JournalDatabase db(path());
        // 09:31 has only calcium and a note, which fit beside a probe's line, while the pH 8.3 of
        // 09:41 conflicts with the probe's 8.1. The two entries serve the two halves of the test.
        for (JournalEntry entry :
             {MakeEntry("2026-12-17 09:31", {{P::Calcium, 430}}, QStringLiteral("тест")),
              MakeEntry("2026-12-17 09:41", {{P::Ph, 8.3}})}) {
            ASSERT_TRUE(db.add(entry));
        }
    }
    openForm();
    QAbstractItemModel* model = table()->model();
    // Twelve lines of the probe and the two tests. Newest first, 09:41 is row 3 and 09:31 is row
    // 6, just above 09:30.
    ASSERT_EQ(model->rowCount(), 14);
    ASSERT_EQ(model->index(6, 0).data().toString(), QStringLiteral("2026-12-17 09:31"));
    selectRows({6});
    ASSERT_TRUE(AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalEditButton")); },
                            [](QWidget* dialog) {
                                // Nothing but the date is changed, so the calcium and the note
                                // brought to 09:30 are those the entry already had.
                                FillEntryForm(dialog, "2026-12-17 09:30", {});
                                AcceptEntryForm(dialog);
                            }));
    // One row fewer, because the moved entry was absorbed by the other. Its old minute must be
    // gone too, for which rowOf() gives -1 below.
    ASSERT_EQ(model->rowCount(), 13);
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(model->index(selected.front().row(), 0).data().toString(),
              QStringLiteral("2026-12-17 09:30"));
    EXPECT_EQ(model->index(selected.front().row(), 1).data().toString(), QStringLiteral("430"));
    EXPECT_EQ(model->index(selected.front().row(), 7).data().toString(), QStringLiteral("25,5"));
    {
        JournalDatabase db(path());
        EXPECT_EQ(db.count(), 13);
        const auto joined =
            db.entriesAt(db.rowOf(DateFromText(QStringLiteral("2026-12-17 09:30"))), 1);
        ASSERT_EQ(joined.size(), 1u);
        EXPECT_EQ(joined.front().value(P::Calcium), 430);
        EXPECT_EQ(joined.front().value(P::Ph), 8.1);
        EXPECT_EQ(joined.front().note, QStringLiteral("тест"));
        EXPECT_EQ(db.rowOf(DateFromText(QStringLiteral("2026-12-17 09:31"))), -1);
    }

    // 09:41 holds another pH than the line of 09:40.
    ASSERT_EQ(model->index(3, 0).data().toString(), QStringLiteral("2026-12-17 09:41"));
    // The joining happened further down the list, so 09:41 is still at row 3.
    selectRows({3});
    ASSERT_TRUE(AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalEditButton")); },
                            [](QWidget* dialog) {
                                FillEntryForm(dialog, "2026-12-17 09:40", {});
                                EXPECT_EQ(RefusalOf(dialog),
                                          QStringLiteral("В записи 2026-12-17 09:40 уже есть "
                                                         "другие значения:\npH: в журнале 8,10, "
                                                         "введено 8,30\n\nИзмените их или время "
                                                         "записи."));
                            }));
    // After the refusal both entries remain, and 09:41 keeps its date: the move was not carried
    // out halfway.
    EXPECT_EQ(model->rowCount(), 13);
    EXPECT_EQ(JournalDatabase(path()).count(), 13);
    EXPECT_EQ(model->index(3, 0).data().toString(), QStringLiteral("2026-12-17 09:41"));
}

// «Показывать:» lists only the entries with a value of one parameter: the
// keeper's own tests among a probe's lines. The choice is remembered; the
// selection, the consumption line, changes and deletions work on what it
// shows; an entry added that it would hide brings every entry back.
TEST_F(JournalTest, TheTableShowsOnlyTheEntriesWithTheChosenParameter) {
    AddProbeLines(path());
    {
        JournalDatabase db(path());
        // Three entries are given, but 09:20 is also a minute of the probe's log, so that one
        // fills the existing line. This is why the table has 14 rows below and not 15.
        ASSERT_TRUE(db.addNew({MakeEntry("2026-12-16 20:00", {{P::Kh, 7.9}}),
                               MakeEntry("2026-12-17 09:12", {{P::Calcium, 420}, {P::Kh, 8}}),
                               MakeEntry("2026-12-17 09:20", {{P::Calcium, 415}, {P::Kh, 7.8}})})
                        .ok);
    }
    openForm();
    auto* filter = Find<QComboBox>(form_.get(), "JournalFilterCombo");
    ASSERT_NE(filter, nullptr);
    auto* label = Find<QLabel>(form_.get(), "JournalFilterLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Показывать:"));
    EXPECT_EQ(label->buddy(), filter);
    QStringList items;
    for (int i = 0; i < filter->count(); ++i) {
        items << filter->itemText(i);
    }
    // The list stands in extra parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(items, (QStringList{"Все записи", "С Ca", "С KH", "С Mg", "С NO3", "С PO4",
                                  "С Соленость", "С Температура", "С pH"}));
    EXPECT_EQ(filter->currentIndex(), 0);
    QAbstractItemModel* model = table()->model();
    EXPECT_EQ(model->rowCount(), 14);
    // model is captured by reference because the test later points it at the model of a reopened
    // window, and the same function must then read that one.
    auto dates = [&model] {
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row) {
            shown << model->index(row, 0).data().toString();
        }
        return shown;
    };
    // Noted before the filter changes, to show that the choice for the table does not touch the
    // choice for the chart.
    const int chartParameter =
        Find<QComboBox>(form_.get(), "JournalChartParameter")->currentIndex();

    filter->setCurrentIndex(1);  // С Ca
    EXPECT_EQ(dates(), (QStringList{"2026-12-17 09:20", "2026-12-17 09:12"}));
    EXPECT_EQ(host_.settings()->value(QStringLiteral("Journal/TableFilter")).toString(),
              QStringLiteral("ca"));
    EXPECT_EQ(Find<QComboBox>(form_.get(), "JournalChartParameter")->currentIndex(),
              chartParameter);

    // The consumption between the two tests, the probe's lines between them
    // left out.
    selectRows({0, 1});
    // The two tests are eight minutes apart, 1/180 of a day. Calcium falls by 5, giving 5 × 180 =
    // 900 a day, and KH by 0.2, giving 36. The probe's line of 09:15 lies between them but is
    // hidden, so the two count as neighbouring rows.
    EXPECT_EQ(Find<QLabel>(form_.get(), "JournalConsumptionLabel")->text(),
              QStringLiteral("Расход в сутки: Ca 900,0 ppm, KH 36,00 °dKH"));

    // A change, and a test added with Ca: shown and selected in their places.
    selectRows({1});
    ASSERT_TRUE(AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalEditButton")); },
                            [](QWidget* dialog) {
                                TypeInto(Find<QWidget>(dialog, "JournalCaEdit"),
                                         QStringLiteral("425"));
                                AcceptEntryForm(dialog);
                            }));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("425"));
    ASSERT_TRUE(
        AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalAddButton")); },
                    [](QWidget* dialog) {
                        // 09:15 is a line of the probe without calcium, hidden until now. Filling
                        // in calcium makes it pass the filter, so it appears between the other two
                        // although the journal has no more entries than before.
                        FillEntryForm(dialog, "2026-12-17 09:15", {{"JournalCaEdit", "418"}});
                        AcceptEntryForm(dialog);
                    }));
    EXPECT_EQ(dates(), (QStringList{"2026-12-17 09:20", "2026-12-17 09:15", "2026-12-17 09:12"}));
    QModelIndexList selected = table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 1);

    // Deleted through the filter.
    selectRows({0});
    ASSERT_TRUE(
        AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalDeleteButton")); },
                    [](QWidget* dialog) {
                        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
                    }));
    EXPECT_EQ(dates(), (QStringList{"2026-12-17 09:15", "2026-12-17 09:12"}));
    // One fewer than the 14 before: only the selected row was deleted, and the entries hidden by
    // the filter were not touched.
    EXPECT_EQ(JournalDatabase(path()).count(), 13);

    // Remembered with the window.
    form_.reset();
    openForm();
    // The earlier pointers belonged to the window just destroyed, so the filter and the model have
    // to be looked up again.
    filter = Find<QComboBox>(form_.get(), "JournalFilterCombo");
    EXPECT_EQ(filter->currentIndex(), 1);
    model = table()->model();
    EXPECT_EQ(dates(), (QStringList{"2026-12-17 09:15", "2026-12-17 09:12"}));

    // A test without Ca would be hidden: every entry is shown again, with it
    // selected.
    ASSERT_TRUE(
        AnswerModal([this] { Click(Find<QPushButton>(form_.get(), "JournalAddButton")); },
                    [](QWidget* dialog) {
                        // Only KH is typed, and no line of the probe stands at 09:17, so this
                        // makes a new entry without calcium that the current filter would hide.
                        FillEntryForm(dialog, "2026-12-17 09:17", {{"JournalKhEdit", "7,9"}});
                        AcceptEntryForm(dialog);
                    }));
    EXPECT_EQ(filter->currentIndex(), 0);
    EXPECT_EQ(host_.settings()->value(QStringLiteral("Journal/TableFilter")).toString(),
              QStringLiteral("all"));
    // The 13 entries left after the deletion and the new one.
    EXPECT_EQ(model->rowCount(), 14);
    selected = table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(model->index(selected.front().row(), 0).data().toString(),
              QStringLiteral("2026-12-17 09:17"));
}

// With a filter on, the table still knows its rows at once and reads those it
// shows: Ctrl+End reaches the oldest entry with the value in one step, and
// every row by position is the one the filtered list has there.
TEST_F(JournalTest, AFilteredLongJournalScrollsFromEndToEndInOneStep) {
    constexpr int kEntries = 3000;
    const QDateTime newest = DateFromText(QStringLiteral("2026-12-01 08:00"));
    {
        JournalDatabase db(path());
        std::vector<JournalEntry> entries;
        for (int i = 0; i < kEntries; ++i) {
            JournalEntry entry;
            entry.taken = newest.addSecs(-3600LL * i);
            entry.values[static_cast<int>(P::Kh)] = 7 + (i % 100) / 100.0;
            // Only every seventh entry has calcium, so row r of the filtered table must be entry
            // 7r of the journal, which the check by position below relies on.
            if (i % 7 == 0) {
                entry.values[static_cast<int>(P::Calcium)] = 400 + i % 50;
            }
            entries.push_back(entry);
        }
        ASSERT_TRUE(db.addNew(entries).ok);
    }
    openForm();
    auto* filter = Find<QComboBox>(form_.get(), "JournalFilterCombo");
    ASSERT_NE(filter, nullptr);
    filter->setCurrentIndex(1);  // С Ca
    QAbstractItemModel* model = table()->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The number of multiples of 7 from 0 up to 2999, a division rounded up: 3006 / 7 gives 429.
    // The last of them is entry 428 × 7 = 2996.
    constexpr int kRows = (kEntries + 6) / 7;
    EXPECT_EQ(model->rowCount(), kRows);
    table()->setFocus();
    table()->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End must land on the last filtered row at once, so the model has to know the filtered
    // count without reading all the rows.
    EXPECT_EQ(table()->currentIndex().row(), kRows - 1);
    auto dateAt = [model](int row) { return model->index(row, 0).data().toString(); };
    for (int row : {kRows - 1, 214, 213, 300, 0, 128, 127, 256, kRows - 129}) {
        // Seven hours lie between neighbouring rows here. A position counted in the unfiltered
        // journal would give a date seven times too close to the newest.
        EXPECT_EQ(dateAt(row), DateText(newest.addSecs(-3600LL * 7 * row))) << row;
    }
    // Added with Ca: older than all, and in the middle.
    AddOldestAndMiddle(form_.get(), model, P::Calcium);
}

}  // namespace

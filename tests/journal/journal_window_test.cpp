// The journal as the program opens it: the menu item loads the plugin and
// opens its window, which closes with the main window and remembers its
// place; the transfer fills the consumption page of the main window.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/application.h"
#include "app/journal_launcher.h"
#include "app/main_form.h"
#include "config.h"
#include "gui_test_support.h"
#include "journal/csv/csv_export.h"
#include "journal/storage/journal_database.h"
#include "journal_test_support.h"
#include "pages/page_engine.h"
#include "plugin_api/journal_host.h"
#include "settings/interface_language.h"
#include "settings/program_settings.h"
#include "ui/numeric_field.h"

namespace {

// Asked of QStandardPaths on each call instead of being kept in a constant: the folder is derived
// from the application's name, so a value worked out too early would point elsewhere.
QString JournalPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal.sqlite"));
}

// Looks through the top-level widgets by object name, hidden ones included. A journal that was
// merely closed may therefore still be found, so tests check isVisible() as well; null means that
// no such window exists.
QWidget* JournalWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("JournalForm")) {
            return widget;
        }
    }
    return nullptr;
}

// JournalWindow() stops at the first match and could not tell one window from two, so the test for
// a second opening counts them.
int JournalWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == QStringLiteral("JournalForm") ? 1 : 0;
    }
    return count;
}

// Runs each test with the settings file in use and with no journal left from the test before. A
// test that needs entries writes them to JournalPath() first and then calls open(), so that the
// window finds them when it is made.
class JournalWindowTest : public MainWindowTest {
protected:
    // The journal keeps its place in the program's settings file, which the
    // other test programs go without.
    void SetUp() override {
        // Done before the base SetUp, so that the variable is already gone while the base fixture
        // prepares the application.
        qunsetenv("PELAGRUM_NO_SETTINGS");
        MainWindowTest::SetUp();
        // The data folder is known once the application has its name.
        QFile::remove(JournalPath());
    }
    // The reverse order of SetUp: the base fixture finishes while the settings are still on, and
    // only then is the variable put back. The environment belongs to the process, so leaving it
    // unset would reach the tests that run later.
    void TearDown() override {
        MainWindowTest::TearDown();
        qputenv("PELAGRUM_NO_SETTINGS", "1");
    }
    // Looked up anew each time, because one test shuts the application down and starts it again,
    // and an action kept from before would be dangling.
    QAction* menuItem() { return Find<QAction>(window(), "JournalMenuItem"); }
    // Expects the window to be there as soon as trigger() returns, without waiting. An ASSERT
    // cannot be used in a function that returns a value, so a failure is only noted here and null
    // is returned: callers check the result with ASSERT_NE before using it.
    QWidget* open() {
        menuItem()->trigger();
        QWidget* journal = JournalWindow();
        EXPECT_NE(journal, nullptr);
        return journal;
    }
};

TEST_F(JournalWindowTest, TheFileMenuOpensOneJournalWindow) {
    QAction* item = menuItem();
    EXPECT_EQ(item->text(), QStringLiteral("Журнал измерений..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    const QList<QAction*> file = Find<QMenu>(window(), "N1")->actions();
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file[0], item);  // above «Выход»
    EXPECT_EQ(file[1]->text(), QStringLiteral("Выход"));

    // Nothing opens the journal ahead of the shortcut, so the window found after the key press is
    // the one the shortcut made.
    EXPECT_EQ(JournalWindow(), nullptr);
    QTest::keyClick(window(), Qt::Key_J, Qt::ControlModifier);
    QWidget* journal = JournalWindow();
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->isVisible());
    EXPECT_EQ(journal->windowTitle(), QStringLiteral("Журнал измерений"));
    EXPECT_FALSE(journal->windowIcon().isNull());
    EXPECT_FALSE(journal->isModal());
    // A window of fixed size has equal minimum and maximum sizes, so a difference shows that it
    // can be resized.
    EXPECT_NE(journal->minimumSize(), journal->maximumSize());  // resizable
    EXPECT_TRUE(QFile::exists(JournalPath()));

    // Again: the same window to the front.
    window()->activateWindow();
    // Minimized and behind the main window, the journal gives the second trigger something to
    // undo; left in front, it would pass the checks below even if the trigger did nothing.
    journal->showMinimized();
    menuItem()->trigger();
    EXPECT_EQ(JournalWindows(), 1);
    EXPECT_EQ(JournalWindow(), journal);
    EXPECT_FALSE(journal->isMinimized());
    // The window system grants activation some time after it is asked for, hence the wait of up to
    // 5 seconds instead of a direct check.
    EXPECT_TRUE(QTest::qWaitFor([journal] { return journal->isActiveWindow(); }, 5000));
}

TEST_F(JournalWindowTest, ClosingTheMainWindowClosesTheJournalWhichRemembersItsPlace) {
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    // The size set here is what the restarted program has to give back at the end of the test.
    journal->setGeometry(140, 120, 960, 700);
    window()->close();
    EXPECT_FALSE(journal->isVisible());

    // A second QSettings object on the program's file. Qt lets objects on the same file within a
    // process see each other's changes, so the key is visible here even if it has not reached the
    // disk yet.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelagrum"),
                       QStringLiteral("pelagrum"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Journal/Geometry")));
    EXPECT_TRUE(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));

    // The old window has to be gone before the restart. Otherwise open() could find it still
    // holding its size, and the last check would prove nothing about the saved geometry.
    ShutdownApplication();
    EXPECT_EQ(JournalWindow(), nullptr);
    InitApplication(*qApp);
    MainForm->clock().setStepped(true);
    ShowAndActivate(MainForm);
    journal = open();
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->size(), QSize(960, 700));
}

// Two entries 6.46 days apart: the page gets the period to 0.1 day and each
// fall over it, so its daily rate is the journal's (2.3 ppm of calcium a day,
// not 2.5 over a whole 6 days).
TEST_F(JournalWindowTest, TheTransferFillsTheConsumptionPageAndBringsTheMainWindowForward) {
    {
        // The inner block ends the database object's life before the journal window opens the same
        // file.
        JournalDatabase db(JournalPath());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        JournalEntry earlier;
        earlier.taken = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        earlier.values[0] = 430;  // Ca
        earlier.values[1] = 8.5;  // KH
        // A copy, so that only the date and the values that fell need setting; the other
        // parameters stay without a value in both entries.
        JournalEntry later = earlier;
        later.taken = QDateTime(QDate(2026, 12, 7), QTime(19, 2), Qt::UTC);
        later.values[0] = 415;
        later.values[1] = 7.9;
        ASSERT_TRUE(db.add(earlier));
        ASSERT_TRUE(db.add(later));
    }
    // Starts from another section, so the consumption page can be on view at the end only if the
    // transfer switched to it.
    showSection(TMainForm::Aquarium);
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    // With the journal active, the later wait for the main window shows that the transfer brought
    // it forward.
    ShowAndActivate(journal);
    auto* table = Find<QTableView>(journal, "JournalTable");
    // Confirms that both entries were read before they are selected; the transfer needs the two of
    // them to have a period.
    ASSERT_EQ(table->model()->rowCount(), 2);
    table->selectAll();
    Click(Find<QPushButton>(journal, "JournalToConsumptionButton"));
    finishSlide();

    EXPECT_TRUE(QTest::qWaitFor([this] { return window()->isActiveWindow(); }, 5000));
    QTabWidget* chemistry = window()->pageControl(TMainForm::Chemistry);
    EXPECT_TRUE(chemistry->isVisible());
    EXPECT_EQ(chemistry->currentWidget()->objectName(), QStringLiteral("ConsumptionPage"));
    // From 1 December 08:00 to 7 December 19:02 is 6 days 11:02, or 6.4597 days, shown as 6,5.
    // Calcium fell by 15, which is 2.322 a day, and over 6.5 days that makes 15.09, shown as 15,1
    // and not the measured 15. KH fell by 0.6, or 0.0929 a day, which gives 0.604 and is shown as
    // 0,60.
    EXPECT_EQ(Find<NumericField>(window(), "ConsCaDropEdit")->text(), QStringLiteral("15,1"));
    EXPECT_EQ(Find<NumericField>(window(), "ConsKhDropEdit")->text(), QStringLiteral("0,60"));
    EXPECT_EQ(Find<NumericField>(window(), "ConsDaysEdit")->text(), QStringLiteral("6,5"));
}

// The «Препараты» page set to replace the KH consumption of the two entries:
// 0,60 °dKH over 6,46 days, about 0,09 a day.
TEST_F(JournalWindowTest, TheTransferToTheProductsPageSetsItsConsumption) {
    {
        JournalDatabase db(JournalPath());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        JournalEntry earlier;
        earlier.taken = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        earlier.values[1] = 8.5;  // KH
        JournalEntry later = earlier;
        later.taken = QDateTime(QDate(2026, 12, 7), QTime(19, 2), Qt::UTC);
        later.values[1] = 7.9;
        ASSERT_TRUE(db.add(earlier));
        ASSERT_TRUE(db.add(later));
    }
    auto* products = Find<QComboBox>(window(), "ProductCombo");
    // Found by its key and not by its caption, so neither the language nor the order of the list
    // matters.
    const int soda = products->findData(QStringLiteral("nahco3"), kListItemKeyRole);
    products->setCurrentIndex(soda);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to have the page react as it would to a click.
    emit products->activated(soda);
    showSection(TMainForm::Aquarium);
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    ShowAndActivate(journal);
    Find<QTableView>(journal, "JournalTable")->selectAll();
    Click(Find<QPushButton>(journal, "JournalToProductsButton"));
    finishSlide();

    EXPECT_TRUE(QTest::qWaitFor([this] { return window()->isActiveWindow(); }, 5000));
    QTabWidget* chemistry = window()->pageControl(TMainForm::Chemistry);
    EXPECT_EQ(chemistry->currentWidget()->objectName(), QStringLiteral("ProductDosePage"));
    EXPECT_TRUE(Find<QRadioButton>(window(), "ProductDailyRadio")->isChecked());
    EXPECT_EQ(Find<NumericField>(window(), "ProductDailyEdit")->text(), QStringLiteral("0,09"));
    EXPECT_TRUE(Find<NumericField>(window(), "ProductDailyEdit")->isEnabled());
}

// Entries minutes apart: the falls over 0.1 day would be beyond the page's
// fields, which would clamp them. A box says so and nothing is sent.
TEST_F(JournalWindowTest, AFallBeyondThePagesFieldIsNotSent) {
    {
        JournalDatabase db(JournalPath());
        JournalEntry earlier;
        earlier.taken = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        earlier.values[0] = 430;
        earlier.values[1] = 8.5;
        JournalEntry later = earlier;
        // Five minutes are 5/1440 of a day. Calcium falling by 30 in that time is 8640 a day, and
        // over the shortest period of 0.1 day that makes 864, the number the box names.
        later.taken = QDateTime(QDate(2026, 12, 1), QTime(8, 5), Qt::UTC);
        later.values[0] = 400;
        later.values[1] = 8.0;
        ASSERT_TRUE(db.add(earlier));
        ASSERT_TRUE(db.add(later));
    }
    // Kept to compare with afterwards: a refused transfer has to leave the field as it was.
    const QString before = Find<NumericField>(window(), "ConsCaDropEdit")->text();
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    ShowAndActivate(journal);
    Find<QTableView>(journal, "JournalTable")->selectAll();
    // Created before the click, because a modal box would hold up Click() until something answers
    // it.
    MessageBoxAnswerer answerer;
    Click(Find<QPushButton>(journal, "JournalToConsumptionButton"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen()[0].text.startsWith(
        QStringLiteral("Падение кальция за 0,1 сут. (864,0) больше")))
        << answerer.seen()[0].text.toStdString();
    EXPECT_EQ(Find<NumericField>(window(), "ConsCaDropEdit")->text(), before);
    // The period is untouched too, so the refusal comes before any part of the transfer is
    // written.
    EXPECT_EQ(Find<NumericField>(window(), "ConsDaysEdit")->text(), QStringLiteral("1,0"));
}

// The journal's window, its chart and its entry form speak the interface's
// language: switched while the window is open, every text changes at once and
// comes back as it was; files keep their captions whatever the language.
TEST_F(JournalWindowTest, EveryTextFollowsTheInterfaceLanguage) {
    {
        JournalDatabase db(JournalPath());
        // Exactly 6 days apart with a fall of 12 ppm, which gives the round 2,0 ppm a day that the
        // label is checked for in both languages.
        for (JournalEntry entry : {MakeEntry("2026-12-01 08:00", {{Parameter::Calcium, 430}}),
                                   MakeEntry("2026-12-07 08:00", {{Parameter::Calcium, 418}})}) {
            ASSERT_TRUE(db.add(entry));
        }
    }
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    ShowAndActivate(journal);
    Find<QTableView>(journal, "JournalTable")->selectAll();
    // The texts as they were before the switch. The last check compares the whole list with them,
    // so a single text left in English would fail it.
    const QStringList russian = WindowTexts(journal);
    ASSERT_TRUE(russian.contains("JournalConsumptionLabel text: Расход в сутки: Ca 2,0 ppm"));

    // Puts Russian back when the test ends, also when an ASSERT leaves it early. The language is
    // shared by the whole process, and the tests after this one expect Russian captions.
    struct BackToRussian {
        ~BackToRussian() { SetInterfaceLanguage(QString::fromLatin1(kRussian)); }
    } backToRussian;
    // The application posts the change to each window.
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    EXPECT_TRUE(QTest::qWaitFor([journal] { return journal->windowTitle() == "Measurement log"; }));
    EXPECT_EQ(Find<QPushButton>(journal, "JournalAddButton")->text(), "Add...");
    auto* table = Find<QTableView>(journal, "JournalTable");
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "Date and time");
    // Column 0 holds the date, so the parameters start at 1 and salinity, the sixth, is at 6. The
    // filter below has the same numbering, with "All entries" in the first place.
    EXPECT_EQ(table->model()->headerData(6, Qt::Horizontal).toString(), "Salinity (psu)");
    EXPECT_EQ(Find<QComboBox>(journal, "JournalChartPeriod")->itemText(0), "All");
    EXPECT_EQ(Find<QLabel>(journal, "JournalFilterLabel")->text(), "Show:");
    auto* filter = Find<QComboBox>(journal, "JournalFilterCombo");
    EXPECT_EQ(filter->itemText(0), "All entries");
    EXPECT_EQ(filter->itemText(1), "With Ca");
    EXPECT_EQ(filter->itemText(6), "With Salinity");
    // The decimal comma stays in the English text: the separator does not follow the interface
    // language.
    EXPECT_EQ(Find<QLabel>(journal, "JournalConsumptionLabel")->text(),
              "Daily consumption: Ca 2,0 ppm");
    EXPECT_EQ(RussianIn(WindowTexts(journal)), QStringList());
    // The form is modal, so its texts are read in the callback, which runs while Click() is still
    // waiting for the form to close.
    AnswerModal([journal] { Click(Find<QPushButton>(journal, "JournalAddButton")); },
                [](QWidget* form) {
                    EXPECT_EQ(form->windowTitle(), "Log entry");
                    EXPECT_EQ(RussianIn(WindowTexts(form)), QStringList());
                });
    // Asked for while the interface is still English; after the switch back this would prove
    // nothing.
    EXPECT_TRUE(JournalCsvHeader().contains("Дата и время;Ca (ppm)"));

    SetInterfaceLanguage(QString::fromLatin1(kRussian));
    EXPECT_TRUE(QTest::qWaitFor([&] { return WindowTexts(journal) == russian; }));
}

// The order of the list is the order of preference, so the checks look at positions and not only
// at presence: the program's folder first, the build folder last, the variable's folder before it.
TEST(JournalPlugin, IsLookedForBesideTheProgramThenWhereTheVariableSaysThenInTheBuildTree) {
    // The variable is shared by the whole process, so its value is kept here and put back at the
    // end.
    const QString before = qEnvironmentVariable("PELAGRUM_PLUGIN_DIR");
    qputenv("PELAGRUM_PLUGIN_DIR", "/opt/pelagrum-plugins");
    QStringList folders = JournalLauncher::pluginFolders();
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders.front(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders.contains(QStringLiteral("/opt/pelagrum-plugins")));
    EXPECT_EQ(folders.back(), QDir::cleanPath(QStringLiteral(PELAGRUM_PLUGIN_BUILD_DIR)));
    EXPECT_LT(folders.indexOf(QStringLiteral("/opt/pelagrum-plugins")), folders.size() - 1);
    // A relative folder would depend on the current folder: it is not taken.
    qputenv("PELAGRUM_PLUGIN_DIR", "plugins");
    folders = JournalLauncher::pluginFolders();
    EXPECT_FALSE(folders.contains(QStringLiteral("plugins")));
    qputenv("PELAGRUM_PLUGIN_DIR", before.toLocal8Bit());
}

// The plugin says which interface it was built for and with which program;
// the program reads that before loading it, and refuses another version.
TEST(JournalPlugin, SaysWhatItIsAndAnotherVersionIsRefused) {
    // The name is given without a suffix; Qt's loader adds the one the platform uses.
    QPluginLoader loader(QDir(QStringLiteral(PELAGRUM_PLUGIN_BUILD_DIR))
                             .filePath(QStringLiteral("pelagrum_journal")));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value(QStringLiteral("IID")).toString(),
              QStringLiteral(PELAGRUM_JOURNAL_PLUGIN_IID));
    const QJsonObject own = meta.value(QStringLiteral("MetaData")).toObject();
    EXPECT_EQ(own.value(QStringLiteral("name")).toString(),
              QStringLiteral("Pelagrum measurement journal"));
    EXPECT_EQ(own.value(QStringLiteral("programVersion")).toString(),
              QStringLiteral(PELAGRUM_VERSION));
    EXPECT_FALSE(loader.isLoaded());  // read without loading it
    // An empty text is how refusalOf() accepts a plugin. The metadata built with this program has
    // to pass, or the refusals below would say nothing about the version.
    EXPECT_EQ(JournalLauncher::refusalOf(meta, loader.fileName()), QString());

    const QString file = QStringLiteral("/opt/pelagrum/pelagrum_journal.so");
    // QJsonObject behaves as a value, so changing the copy leaves `meta` intact for the next case.
    // For the same reason the nested object is changed on its own and then inserted back.
    QJsonObject older = meta;
    older.insert(QStringLiteral("IID"), QStringLiteral("example.pelagrum.JournalPlugin/1"));
    QJsonObject olderOwn = own;
    olderOwn.insert(QStringLiteral("programVersion"), QStringLiteral("1.2.0"));
    older.insert(QStringLiteral("MetaData"), olderOwn);
    const QString refusal = JournalLauncher::refusalOf(older, file);
    EXPECT_TRUE(refusal.startsWith(QDir::toNativeSeparators(file))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("интерфейс 1, собран с Pelagrum 1.2.0")))
        << refusal.toStdString();
    // The required number is taken from the part of the IID after the last "/", so this check
    // still holds when the interface version is raised.
    EXPECT_TRUE(
        refusal.contains(QStringLiteral("нужен интерфейс %1")
                             .arg(QStringLiteral(PELAGRUM_JOURNAL_PLUGIN_IID).section(u'/', -1))));
    // Here the name before the "/" differs, not just the number, and the answer is that this is no
    // journal plugin at all instead of a version mismatch.
    QJsonObject foreign = meta;
    foreign.insert(QStringLiteral("IID"), QStringLiteral("org.example.Other/2"));
    EXPECT_TRUE(
        JournalLauncher::refusalOf(foreign, file).endsWith(QStringLiteral("не модуль журнала")));
}

// With the settings file turned off the program gets null and not an empty object, so callers have
// to check before use.
TEST(JournalSettings, AreThoseOfTheProgramAndOffWithThem) {
    SetSettingsFileUsed(false);
    EXPECT_EQ(OpenProgramSettings(), nullptr);
    SetSettingsFileUsed(true);
    const auto settings = OpenProgramSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->format(), QSettings::IniFormat);
    EXPECT_TRUE(settings->fileName().endsWith(QStringLiteral("pelagrum/pelagrum.ini")));
    // The switch is global; it is set again from the command line so that later tests run as this
    // program was started.
    SetSettingsFileUsed(SettingsFileWanted(QCoreApplication::arguments()));
}

}  // namespace

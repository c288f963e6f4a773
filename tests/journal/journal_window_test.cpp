// The journal as the program opens it: the menu item loads the plugin and
// opens its window, which closes with the main window and remembers its
// place; the transfer fills the consumption page of the main window.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/application.h"
#include "app/journal_launcher.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "journal/journal_database.h"
#include "settings/program_settings.h"
#include "ui/numeric_field.h"

namespace {

QString JournalPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal.sqlite"));
}

QWidget* JournalWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("JournalForm")) {
            return widget;
        }
    }
    return nullptr;
}

int JournalWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == QStringLiteral("JournalForm") ? 1 : 0;
    }
    return count;
}

class JournalWindowTest : public MainWindowTest {
protected:
    // The journal keeps its place in the program's settings file, which the
    // other test programs go without.
    void SetUp() override {
        qunsetenv("PELAGRUM_NO_SETTINGS");
        MainWindowTest::SetUp();
        // The data folder is known once the application has its name.
        QFile::remove(JournalPath());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        qputenv("PELAGRUM_NO_SETTINGS", "1");
    }
    QAction* menuItem() { return Find<QAction>(window(), "JournalMenuItem"); }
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

    EXPECT_EQ(JournalWindow(), nullptr);
    QTest::keyClick(window(), Qt::Key_J, Qt::ControlModifier);
    QWidget* journal = JournalWindow();
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->isVisible());
    EXPECT_EQ(journal->windowTitle(), QStringLiteral("Журнал измерений"));
    EXPECT_FALSE(journal->windowIcon().isNull());
    EXPECT_FALSE(journal->isModal());
    EXPECT_NE(journal->minimumSize(), journal->maximumSize());  // resizable
    EXPECT_TRUE(QFile::exists(JournalPath()));

    // Again: the same window to the front.
    window()->activateWindow();
    journal->showMinimized();
    menuItem()->trigger();
    EXPECT_EQ(JournalWindows(), 1);
    EXPECT_EQ(JournalWindow(), journal);
    EXPECT_FALSE(journal->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([journal] { return journal->isActiveWindow(); }, 5000));
}

TEST_F(JournalWindowTest, ClosingTheMainWindowClosesTheJournalWhichRemembersItsPlace) {
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    journal->setGeometry(140, 120, 960, 700);
    window()->close();
    EXPECT_FALSE(journal->isVisible());

    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelagrum"),
                       QStringLiteral("pelagrum"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Journal/Geometry")));
    EXPECT_TRUE(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));

    ShutdownApplication();
    EXPECT_EQ(JournalWindow(), nullptr);
    InitApplication(*qApp);
    MainForm->clock().setStepped(true);
    ShowAndActivate(MainForm);
    journal = open();
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->size(), QSize(960, 700));
}

TEST_F(JournalWindowTest, TheTransferFillsTheConsumptionPageAndBringsTheMainWindowForward) {
    {
        JournalDatabase db(JournalPath());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        JournalEntry earlier;
        earlier.taken = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        earlier.values[0] = 1050;  // Ca
        earlier.values[1] = 8.6;   // KH
        JournalEntry later = earlier;
        later.taken = QDateTime(QDate(2026, 12, 11), QTime(20, 0));  // 10.5 days: 10
        later.values[0] = 430;
        later.values[1] = 8.05;
        ASSERT_TRUE(db.add(earlier));
        ASSERT_TRUE(db.add(later));
    }
    showSection(TMainForm::Aquarium);
    QWidget* journal = open();
    ASSERT_NE(journal, nullptr);
    ShowAndActivate(journal);
    auto* table = Find<QTableView>(journal, "JournalTable");
    ASSERT_EQ(table->model()->rowCount(), 2);
    table->selectAll();
    Click(Find<QPushButton>(journal, "JournalToConsumptionButton"));
    finishSlide();

    EXPECT_TRUE(QTest::qWaitFor([this] { return window()->isActiveWindow(); }, 5000));
    QTabWidget* chemistry = window()->pageControl(TMainForm::Chemistry);
    EXPECT_TRUE(chemistry->isVisible());
    EXPECT_EQ(chemistry->currentWidget()->objectName(), QStringLiteral("ConsumptionPage"));
    // Each value through the field's own rules: the calcium drop of 620 to
    // its limit of 500, the decimals of each field.
    EXPECT_EQ(Find<NumericField>(window(), "ConsCaDropEdit")->text(), QStringLiteral("500,0"));
    EXPECT_EQ(Find<NumericField>(window(), "ConsKhDropEdit")->text(), QStringLiteral("0,55"));
    EXPECT_EQ(Find<NumericField>(window(), "ConsDaysEdit")->text(), QStringLiteral("10"));
}

TEST(JournalPlugin, IsLookedForBesideTheProgramThenWhereTheVariableSaysThenInTheBuildTree) {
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

TEST(JournalSettings, AreThoseOfTheProgramAndOffWithThem) {
    SetSettingsFileUsed(false);
    EXPECT_EQ(OpenProgramSettings(), nullptr);
    SetSettingsFileUsed(true);
    const auto settings = OpenProgramSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->format(), QSettings::IniFormat);
    EXPECT_TRUE(settings->fileName().endsWith(QStringLiteral("pelagrum/pelagrum.ini")));
    SetSettingsFileUsed(SettingsFileWanted(QCoreApplication::arguments()));
}

}  // namespace

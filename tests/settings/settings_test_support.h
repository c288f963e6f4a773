#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "gui_test_support.h"

class TMainForm;

// QStrings in the tests' messages as text.
void PrintTo(const QString& text, std::ostream* out);

// The head of a settings file of this version's format, and of the next
// version's.
QByteArray ThisFormat();
QByteArray LaterFormat();
// This version's format as the file keeps it.
QString ThisVersion();

// What every named input and result of the pages shows, by "page/control": a
// field's text, an option's or check box's "on" or "off", a list's chosen
// item, and " (disabled)" or " (hidden)" after it when the page has made it so.
using Snapshot = std::map<QString, QString>;
Snapshot Take(const std::vector<QTabWidget*>& controls);

// Every page as it is built without a settings file: the defaults.
Snapshot Defaults();

// The page controls of the program's main window (MainForm).
std::vector<QTabWidget*> ProgramPages();

// The entries of `snapshot` that differ from `expected`, one a line.
std::string Differences(const Snapshot& snapshot, const Snapshot& expected);

// Changes every input of the pages as a user could: the next item of each
// list, each check box turned over, the last enabled option of each group,
// each field the user can edit up (or down) a step.
void ChangeEveryInput(const std::vector<QTabWidget*>& pages);

// Every test runs the program with its settings file, in a folder of its own
// that goes with the test; the other test programs run without one.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return folder_.path() + QStringLiteral("/pelagrum"); }
    QString filePath() const { return folder() + QStringLiteral("/pelagrum.ini"); }
    QString setAsidePath() const { return filePath() + QStringLiteral(".bad"); }

    // Starts the program's windows as the program does, shows the main
    // window and waits until every page is filled.
    void start();
    // Closes the main window as the user does, and ends the program.
    void quit();

    // Brings a section and one of its pages to the front, as a user does.
    void showPage(int section, const char* page);

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Find<T>(mainWindow(), QString::fromLatin1(name));
    }

    // Types into a field and leaves it, as a user does.
    void enter(const char* field, const QString& text);
    // Chooses the item of a list with the key `item`, as a user does.
    void choose(const char* list, const char* item);

    // Opens the settings window from the menu, hands it to `look` and closes it.
    void inSettingsWindow(const std::function<void(QWidget* dialog)>& look);

    // Opens the measurement journal from the menu and closes it again (it
    // writes its place into the settings file when it closes).
    void openAndCloseTheJournal();

    QSettings file() const { return QSettings(filePath(), QSettings::IniFormat); }

private:
    QWidget* mainWindow() const;

    QTemporaryDir folder_;
};

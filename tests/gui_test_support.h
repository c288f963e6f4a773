#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>

class TMainForm;

// Every text of `root` and its widgets that the interface's language
// changes, one line each with the widget's object name: captions, labels,
// titles, tabs, list items, menus, table captions, and what assistive tools
// read.
QStringList WindowTexts(const QWidget* root);
// The lines of `texts` with a Russian letter in them.
QStringList RussianIn(const QStringList& texts);

// The widget named `name` below `root`; fails the test when there is none.
template <typename T = QWidget>
T* Find(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

// Shows a window and waits until it is the active window, so that focus
// changes (and the normalising of fields on leaving) happen as for a user.
void ShowAndActivate(QWidget* window);

// Moves the focus to `widget` and waits for it.
void FocusOn(QWidget* widget);

// A left click in the middle of a widget.
void Click(QWidget* widget);

// Replaces the text of a field by typing `text` into it, key by key.
void TypeInto(QWidget* field, const QString& text);

// What a message box showed.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers every message box that opens while it lives by pressing OK and
// records what each showed.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    const std::vector<SeenMessageBox>& seen() const { return seen_; }

private:
    QTimer timer_;
    std::vector<SeenMessageBox> seen_;
};

// The dialog named `name` once it is the active modal widget (a dialog opened
// without an event loop of its own, by open()); nullptr, and the test fails,
// when it has not come within 5 s.
QDialog* WaitForModalDialog(const QString& name);

// Runs `action`, which must open a modal dialog; as soon as the dialog is the
// active modal widget, `answer` gets it (to look at it and close it). When
// `answer` leaves it open, the dialog is closed; boxes that come after it are
// left to the test (a MessageBoxAnswerer). Fails the test, and never hangs,
// when no modal dialog came: returns whether one did.
bool AnswerModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer);

// The program's windows, started as the program starts them, and shut down
// when the guard goes however the test ends, so that a failed assertion
// leaves no window to the next test.
class ApplicationWindows {
public:
    ApplicationWindows();
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;
};

// Starts the application's windows as the program does, shows the main window
// and waits for its first activation; closes everything afterwards. The
// slides and the banner run on the window's stepped clock, which the tests
// move on themselves.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TMainForm* window() const;
    // Brings a section in with its button, as a user does, stepping the slide
    // to its end; the section's page control then has its real place and
    // size, and leaving a field on it normalises the field as for a user.
    void showSection(int section);
    // Steps the window's clock 20 ms at a time until the slide has ended.
    void finishSlide();
};

// One section's page control alone, with every page filled, shown as an
// active window the size of the section area: the pages are tested without
// the main window around them.
class SectionTest : public ::testing::Test {
protected:
    // `page`, when given, is brought to the front before the test.
    explicit SectionTest(int section, const char* page = nullptr)
        : section_(section), page_(page) {}
    void SetUp() override;
    void TearDown() override;
    // The window: the page control.
    QTabWidget* window() const { return pages_; }
    QTabWidget* pageControl() const { return pages_; }
    // Brings a page to the front by its name.
    void showPage(const char* name);
    // Makes the window active again (a closed message box leaves none active
    // on the offscreen platform).
    void reactivate();

private:
    int section_;
    const char* page_;
    QTabWidget* pages_ = nullptr;
};

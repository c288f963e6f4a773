#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class TMainForm;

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

// Starts the application's windows as the program does, shows the main window
// and waits for its first activation; closes everything afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TMainForm* window() const;
    // Brings a section in with its button, as a user does, and waits for the
    // slide to end; the section's page control then has its real place and
    // size, and leaving a field on it normalises the field as for a user.
    void showSection(int section);
};

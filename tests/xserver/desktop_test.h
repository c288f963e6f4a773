#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "http_test_server.h"
#include "x_desktop.h"

// The widget named `name` below `root`; fails the test when there is none.
template <typename T = QWidget>
T* Find(const QObject* root, const QString& name) {
    T* found = root ? root->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

// Windows-1251 bytes of a text (the encoding of the site's content files).
QByteArray Cp1251(const QString& text);

// A test of the program on the X server: a home, XDG folders and a runtime
// folder of its own, no desktop session (see IsolateFromTheDesktop), and the
// maker's web site on 127.0.0.1 (version "1.3.1", no news until a test
// serves some).
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the program's windows as main() does.
    void initProgram();
    // Shows the main window and waits until the window manager has made it
    // active, its first activation is over (the three downloads done) and
    // every section has its pages.
    void showProgram();
    void startProgram() {
        initProgram();
        showProgram();
    }

    // A click of the real mouse (through the X server) in a widget, at its
    // centre unless told.
    void click(QWidget* widget, int button = 1);
    void click(QWidget* widget, QPoint at, int button = 1);
    // Brings a section in with a click on its button and waits for the
    // slide to end.
    void showSection(int section);

    static xcb_window_t xWindow(QWidget* widget) { return xcb_window_t(widget->window()->winId()); }

    QString root() const { return root_.path(); }

    ContentSite server_;
    XDesktop x_;

private:
    QTemporaryDir root_;
};

// A stand-in web browser, installed as a user installs one: a program (at a
// path without blanks, which xdg-open needs) and its desktop entry under one
// desktop id, in the test's own data folder. It writes the arguments of
// every start to a file; the test reads them. Stand-ins still running when
// it goes are killed by their process ids.
class StandInBrowser {
public:
    static constexpr char kDesktopId[] = "pelagrum-test-browser.desktop";

    // `root` is the test's temporary folder.
    explicit StandInBrowser(const QString& root);
    ~StandInBrowser();

    // Registered as an installed browser is on a desktop without defaults:
    // its entry declares the http and https schemes and the desktop database
    // is rebuilt (update-desktop-database writes mimeinfo.cache).
    void registerInDesktopDatabase();
    // Named the default for http and https in the user's mimeapps.list; its
    // entry declares no scheme.
    void registerInMimeAppsList();

    QString program() const;
    // Waits until the stand-in has been started `count` times in all and
    // returns the argument lists of every start so far.
    QList<QStringList> waitForStarts(int count);
    QList<QStringList> starts() const;

private:
    void writeEntry(bool withSchemes);
    QString record() const;
    QString root_;
};

// Answers a modal dialog that a test expects: the first time `dialog` is the
// active modal window, `answer` runs; whatever it does, the dialog is closed
// afterwards. Fails the test when the dialog never came.
class DialogAnswerer {
public:
    DialogAnswerer(QWidget* dialog, std::function<void()> answer);
    ~DialogAnswerer();
    bool answered() const { return answered_; }

private:
    QTimer timer_;
    bool answered_ = false;
};

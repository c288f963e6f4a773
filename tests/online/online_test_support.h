#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include "http_test_server.h"

// Windows-1251 bytes of a text (the encoding of the site's content files).
QByteArray Cp1251(const QString& text);

// A content site on 127.0.0.1 for the program's windows: the program's base
// address points at it while the test runs.
class ContentSiteTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts the program's windows as main() does, without showing them.
    void startWindows();
    // Shows the main window and waits for its first activation (downloads
    // included); a new-version window that opens meanwhile is recorded and
    // closed with its close box.
    void showAndActivate();
    bool versionWindowShown() const { return versionWindowShown_; }

    ContentSite server_;

private:
    bool versionWindowShown_ = false;
};

// A stand-in web browser registered for http and https in a temporary home
// (a desktop entry named by mimeapps.list), for the links that the program
// hands to xdg-open; it writes the arguments it receives to a file, one per
// line. xdg-open looks a browser up only when there is a display: the
// offscreen tests have none, so while the stand-in lives xdg-open is shown
// one that no server serves (a socket path that does not exist), and the
// lookup reads only the stand-in's files.
class StandInBrowser {
public:
    StandInBrowser();
    ~StandInBrowser();

    // The program the desktop entry (on Windows the registry's http open
    // command) starts.
    QString program() const;
    // The arguments the stand-in receives for a link: the desktop entry
    // adds one of its own; on Windows the link comes alone.
    static QStringList startOf(const QString& link);
    // Waits until the stand-in has been started `count` times in all and
    // returns the argument lists of every start so far.
    QList<QStringList> waitForStarts(int count);
    // The starts so far, without waiting.
    QList<QStringList> starts() const;

private:
    QTemporaryDir home_;
    QList<QPair<QByteArray, QByteArray>> savedEnvironment_;
    QVariant savedCommand_;
};

/*
 * Runs the program against a real X server inside a throwaway home, and stands in for the web
 * browser and for the user who answers dialogs. SetUp() points the environment at the test's own
 * folders first; after that a test calls initProgram() and then showProgram(), and clicks through
 * the server. The browser is a shell script that records its arguments as files, which the test
 * polls. Much here is asynchronous, so steps wait for a visible result instead of sleeping.
 */
#include "desktop_test.h"

#include "stand_in_files.h"

#include <QWindow>

#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "desktop_isolation.h"
#include "ui/panel_button.h"

#ifndef PELAGRUM_UPDATE_DESKTOP_DATABASE
// The build can define the full path of the tool; otherwise QProcess looks the bare name up in
// PATH.
#define PELAGRUM_UPDATE_DESKTOP_DATABASE "update-desktop-database"
#endif

QByteArray Cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

void DesktopTest::SetUp() {
    ASSERT_TRUE(x_.connected()) << "no connection to the test's X server";
    ASSERT_TRUE(root_.isValid());
    // A home and XDG folders of this test's own; the fallbacks of xdg-open
    // find no desktop, no session bus and a browser that fails.
    const QString r = root_.path();
    const std::pair<const char*, QString> folders[] = {
        {"HOME", r + "/home"},
        {"XDG_CONFIG_HOME", r + "/home/.config"},
        {"XDG_DATA_HOME", r + "/home/.local/share"},
        {"XDG_CACHE_HOME", r + "/home/.cache"},
        {"XDG_STATE_HOME", r + "/home/.local/state"},
        {"XDG_CONFIG_DIRS", r + "/etc/xdg"},
        {"XDG_DATA_DIRS", r + "/usr/share"},
        {"XDG_RUNTIME_DIR", r + "/runtime"},
    };
    // Programs started later inherit these variables, so they too see the test's folders instead
    // of the user's own.
    for (const auto& [name, path] : folders) {
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    // The XDG base directory rules want the runtime folder open to its owner alone, and programs
    // may reject one with wider permissions.
    QFile::setPermissions(r + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    IsolateFromTheDesktop();
    server_.serveVersion("1.3.1");
}

void DesktopTest::TearDown() {
    ShutdownApplication();
}

void DesktopTest::initProgram() {
    InitApplication(*qApp);
}

void DesktopTest::showProgram() {
    MainForm->show();
    // The first activation downloads the news, the links and the version
    // file while the window goes on handling its events; the test sees the
    // third request only once it is over.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server_.requests().size() >= 3; }, 20000))
        << "the first activation did not come: visible " << MainForm->isVisible() << ", exposed "
        << (MainForm->windowHandle() && MainForm->windowHandle()->isExposed()) << ", active "
        << MainForm->isActiveWindow() << ", WM_STATE " << x_.wmState(xWindow(MainForm))
        << ", the window manager's active window " << x_.activeWindow() << " (this one "
        << xWindow(MainForm) << "), requests " << server_.requests().size();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm, 10000));
    // Waits for the pages as well, because an active window may still be filling them and a test
    // would look up controls that do not exist yet.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 10000));
}

void DesktopTest::click(QWidget* widget, int button) {
    click(widget, widget->rect().center(), button);
}

void DesktopTest::click(QWidget* widget, QPoint at, int button) {
    // Takes screen coordinates, so the click travels through the X server and the window must be
    // visible and unobscured at that point.
    x_.click(widget->mapToGlobal(at), button);
}

void DesktopTest::showSection(int section) {
    click(MainForm->sectionButton(section));
    // The click goes through the X server: first the slide starts, then it
    // ends with the section's pages in the section area.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->sectionSlideRunning(); }, 10000))
        << "the click on section " << section << " started no slide";
    ASSERT_TRUE(QTest::qWaitFor(
        [section] {
            return !MainForm->sectionSlideRunning() &&
                   MainForm->pageControl(section)->isVisible() &&
                   MainForm->pageControl(section)->geometry() == MainForm->pagesArea();
        },
        10000))
        << "section " << section << " did not come in";
}

StandInBrowser::StandInBrowser(const QString& root) : root_(root) {
    EXPECT_FALSE(program().contains(u' ')) << "xdg-open splits Exec lines at blanks";
    QDir().mkpath(record());
    // The script notes its pid while it runs, writes one argument per line to a hidden file and
    // then renames it. The rename makes a record appear complete or not at all, and the nanosecond
    // time in its name keeps the starts apart and in order.
    WriteTestFile(program(),
                  "#!/bin/sh\n"
                  "record='" +
                      QFile::encodeName(record()) +
                      "'\n"
                      "echo $$ > \"$record/pid-$$\"\n"
                      "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$record/.start-$$\"\n"
                      "mv \"$record/.start-$$\" \"$record/start-$(date +%s%N)-$$\"\n"
                      "rm -f \"$record/pid-$$\"\n");
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

StandInBrowser::~StandInBrowser() {
    const QDir dir(record());
    // A pid file still present belongs to a script that did not reach its last line. mid(4) cuts
    // off "pid-".
    for (const QString& name : dir.entryList({"pid-*"}, QDir::Files)) {
        const pid_t pid = name.mid(4).toInt();
        // A name that is no number converts to 0, and kill(0) would signal the test's whole
        // process group.
        if (pid > 0) {
            kill(pid, SIGKILL);
        }
    }
}

QString StandInBrowser::program() const {
    return root_ + "/bin/pelagrum-test-browser";
}

QString StandInBrowser::record() const {
    return root_ + "/browser-starts";
}

void StandInBrowser::writeEntry(bool withSchemes) {
    QByteArray entry = "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" +
                       QFile::encodeName(program()) + " --new-window %u\n";
    if (withSchemes) {
        entry += "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n";
    }
    WriteTestFile(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/" + kDesktopId, entry);
}

void StandInBrowser::registerInDesktopDatabase() {
    // The entry must name the schemes, because the tool builds mimeinfo.cache from the MimeType
    // lines it finds.
    writeEntry(true);
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
    QProcess update;
    update.setStandardInputFile(QProcess::nullDevice());
    update.setStandardOutputFile(QProcess::nullDevice());
    update.setStandardErrorFile(QProcess::nullDevice());
    update.start(PELAGRUM_UPDATE_DESKTOP_DATABASE, {applications});
    ASSERT_TRUE(update.waitForFinished(30000));
    ASSERT_EQ(update.exitCode(), 0);
    QFile cache(applications + "/mimeinfo.cache");
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly)) << "no mimeinfo.cache";
    EXPECT_TRUE(cache.readAll().contains(QByteArray("x-scheme-handler/http=") + kDesktopId));
}

void StandInBrowser::registerInMimeAppsList() {
    // Written without the schemes, so the association comes from mimeapps.list alone and not from
    // the desktop entry.
    writeEntry(false);
    WriteTestFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list",
                  QByteArray("[Default Applications]\nx-scheme-handler/http=") + kDesktopId +
                      "\nx-scheme-handler/https=" + kDesktopId + "\n");
}

QList<QStringList> StandInBrowser::starts() const {
    return RecordedStarts(record());
}

QList<QStringList> StandInBrowser::waitForStarts(int count) {
    // A timeout is reported but does not stop the test; the caller gets the starts recorded so far
    // and must check the count before indexing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return starts().size() >= count; }, 15000))
        << "the stand-in browser was started " << starts().size() << " times, not " << count;
    return starts();
}

DialogAnswerer::DialogAnswerer(QWidget* dialog, std::function<void()> answer) {
    timer_.setInterval(10);
    // A modal dialog blocks the code that opens it, but its own event loop still runs timers, so
    // polling every 10 ms can answer from inside. The dialog must outlive this object's timer.
    QObject::connect(&timer_, &QTimer::timeout, [this, dialog, answer] {
        if (answered_ || QApplication::activeModalWidget() != dialog || !dialog->isVisible()) {
            return;
        }
        // Marked and stopped before answering, because the answer may run an event loop in which
        // another tick would answer twice.
        answered_ = true;
        timer_.stop();
        answer();
        // Closes a dialog that the answer left open, so that the blocked caller gets control back.
        if (dialog->isVisible()) {
            dialog->close();
        }
    });
    timer_.start();
}

DialogAnswerer::~DialogAnswerer() {
    EXPECT_TRUE(answered_) << "the expected dialog did not come";
}

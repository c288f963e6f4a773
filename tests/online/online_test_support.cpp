#include "online_test_support.h"

#include "stand_in_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online/new_version_form.h"

QByteArray Cp1251(const QString& text) {
#ifdef _WIN32
    // Qt for Windows has no windows-1251 encoder of its own (it would need
    // ICU); Windows has the code page.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    // The first call only measures and the second converts. The text's length is passed without a
    // terminator, so the size counts none either.
    const int size =
        WideCharToMultiByte(1251, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, '\0');
    WideCharToMultiByte(1251, 0, wide, int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
#else
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
#endif
}

void ContentSiteTest::TearDown() {
    // Each test thus leaves no windows behind, and the next one gets a first activation of its
    // own.
    ShutdownApplication();
}

void ContentSiteTest::startWindows() {
    InitApplication(*qApp);
}

void ContentSiteTest::showAndActivate() {
    // A test may have started the windows already, to change something before they are shown.
    if (!MainForm) {
        startWindows();
    }
    versionWindowShown_ = false;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [this] {
        // The version window is modal and holds up the first activation until it is closed. This
        // timer goes on firing meanwhile, notes that the window was seen and closes it, so that
        // the waits below can end.
        if (QApplication::activeModalWidget() == NewVersionForm && NewVersionForm->isVisible()) {
            versionWindowShown_ = true;
            NewVersionForm->close();
        }
    });
    watcher.start();
    MainForm->show();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->firstActivationDone(); }, 10000));
    // The first activation returns once the downloads are done and the
    // version window, if any, is closed.
    ASSERT_TRUE(QTest::qWaitFor([] { return !NewVersionForm->isVisible(); }, 10000));
    watcher.stop();
    // This is the free function of the GUI support, not a call of this method again. It runs once
    // the version window has gone.
    ShowAndActivate(MainForm);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 5000));
}

#ifdef _WIN32

namespace {

const QString kOpenCommandKey = QStringLiteral("HKEY_CLASSES_ROOT\\http\\shell\\open\\command");

}  // namespace

// The browser registered for http is the stand-in: the program reads the
// registry's open command and starts the browser it names with the link.
StandInBrowser::StandInBrowser() {
    // QFile::copy does not create folders, so the target's folder must be there first.
    QDir().mkpath(QFileInfo(program()).absolutePath());
    const QString built = QCoreApplication::applicationDirPath() + "/pelagrum_standin_browser.exe";
    EXPECT_TRUE(QFile::copy(built, program())) << built.toStdString();
    QSettings command(kOpenCommandKey, QSettings::NativeFormat);
    // The earlier command is read before it is overwritten, for the destructor to put back.
    savedCommand_ = command.value("Default");
    // The path is quoted because it may contain blanks, and %1 is quoted so that the link stays
    // one argument.
    command.setValue("Default", "\"" + QDir::toNativeSeparators(program()) + "\" \"%1\"");
}

StandInBrowser::~StandInBrowser() {
    QSettings command(kOpenCommandKey, QSettings::NativeFormat);
    // An invalid value means that no command was registered before, so the entry is removed rather
    // than left empty.
    if (savedCommand_.isValid()) {
        command.setValue("Default", savedCommand_);
    } else {
        command.remove("Default");
    }
}

QString StandInBrowser::program() const {
    return home_.path() + "/bin/browser-stand-in.exe";
}

QStringList StandInBrowser::startOf(const QString& link) {
    // The registered command passes nothing but %1, so the link is the only argument.
    return {link};
}

#else

namespace {

const char* const kEnvironment[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                    "XDG_DATA_HOME", "XDG_DATA_DIRS",   "DISPLAY"};

}  // namespace

StandInBrowser::StandInBrowser() {
    // All the variables are saved before the first one is changed.
    for (const char* name : kEnvironment) {
        savedEnvironment_.append({name, qgetenv(name)});
    }
    const QString root = home_.path();
    // With every search folder inside the temporary home, the lookup meets the files written below
    // and not the user's own settings.
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/etc-xdg"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/usr-share"));
    qputenv("DISPLAY", QFile::encodeName(root + "/no-x-server:0"));

    // xdg-open splits the Exec line at blanks: the stand-in's path has none.
    // It is started with an argument of its own before the link.
    WriteTestFile(program(),
                  "#!/bin/sh\n"
                  "dir=$(dirname \"$0\")\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$dir/.start.tmp.$$\"\n"
                  "mv \"$dir/.start.tmp.$$\" \"$dir/start-$(date +%s%N)-$$\"\n");
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The Exec line supplies --new-window, and %u is replaced by the link. That gives the two
    // arguments that startOf returns.
    WriteTestFile(
        root + "/data/applications/stand-in.desktop",
        "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=" + QFile::encodeName(program()) +
            " --new-window %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    WriteTestFile(root + "/config/mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/http=stand-in.desktop;\n"
                  "x-scheme-handler/https=stand-in.desktop;\n");
}

StandInBrowser::~StandInBrowser() {
    for (const auto& [name, value] : savedEnvironment_) {
        // A null value means that the variable was not set, so it is unset again instead of being
        // set to an empty string.
        if (value.isNull()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), value);
        }
    }
}

QString StandInBrowser::program() const {
    return home_.path() + "/bin/browser-stand-in";
}

QStringList StandInBrowser::startOf(const QString& link) {
    return {"--new-window", link};
}

#endif

QList<QStringList> StandInBrowser::starts() const {
    return RecordedStarts(QFileInfo(program()).absolutePath());
}

QList<QStringList> StandInBrowser::waitForStarts(int count) {
    // Waiting for at least the count lets extra starts through to the caller. After a timeout the
    // starts so far are still returned, so the caller's comparison shows what is missing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return starts().size() >= count; }, 10000))
        << "the stand-in browser was started " << starts().size() << " times, not " << count;
    return starts();
}

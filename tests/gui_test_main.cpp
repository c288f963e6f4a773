#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>

#include "app/interface_texts.h"
#include "desktop_isolation.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <optional>
#endif

namespace {

void SetDefault(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name)) {
        qputenv(name, value);
    }
}

}  // namespace

// Every window test runs on the offscreen platform, under the Russian locale
// the program is made for, and with the web site at a closed loopback port,
// so that no test waits on a name lookup or meets a version window.
int main(int argc, char** argv) {
    SetDefault("QT_QPA_PLATFORM", "offscreen");
    // A link clicked by a test reaches no browser: xdg-open looks the
    // browser up only on a display, and these windows need none.
    IsolateFromTheDesktop();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
    SetDefault("PELAGRUM_SITE_URL", "http://127.0.0.1:9");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QTemporaryDir runtimeDir;
    SetDefault("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
#ifdef _WIN32
    // Wine hands no QT_* variable of the host to Windows programs, so the
    // offscreen platform's font folder comes under a name of our own.
    if (!qEnvironmentVariableIsEmpty("PELAGRUM_TEST_FONTDIR")) {
        SetDefault("QT_QPA_FONTDIR", qgetenv("PELAGRUM_TEST_FONTDIR"));
    }
#endif
    // No test reads or writes the user's files: the settings and the data
    // folder are in a temporary home. No test reads a settings file either,
    // the user's or one another test left: the program runs without one
    // (QSettings::setPath covers Windows, where the variables do not count);
    // the settings tests turn the file on in a folder of their own.
    QTemporaryDir home;
    const QByteArray homePath = QFile::encodeName(home.path());
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/.config");
    qputenv("XDG_DATA_HOME", homePath + "/.local/share");
    qputenv("PELAGRUM_NO_SETTINGS", "1");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/.config");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
#ifdef _WIN32
    // The offscreen platform of Qt for Windows has no system font of its own
    // and reads its fonts from one folder (QT_QPA_FONTDIR): it gets what the
    // offscreen platform has on Linux, DejaVu Sans at 9 points, so that the
    // tests measure the same texts.
    if (QGuiApplication::platformName() == u"offscreen") {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
#endif
    // Tests close main windows and go on: closing one must not tell every
    // event loop of the process to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // PELAGRUM_TEST_LANGUAGE=en: the pages built alone (SectionTest) are in
    // English; the page tests then run a second time in that language.
    std::optional<InterfaceTexts> language;
    if (!qEnvironmentVariableIsEmpty("PELAGRUM_TEST_LANGUAGE")) {
        language.emplace(qEnvironmentVariable("PELAGRUM_TEST_LANGUAGE"));
    }
    const int result = RUN_ALL_TESTS();
    language.reset();
#ifdef _WIN32
    // Under Wine a test program now and then never finished exiting once
    // its tests had passed (its last thread stuck in the process's exit, a
    // debugger refused), and the run waited for it until its timeout. What
    // the program leaves is cleaned up here, and the process ends without
    // the exit's library teardown, which no test is about.
    std::fflush(nullptr);
    home.remove();
    runtimeDir.remove();
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
#endif
    return result;
}

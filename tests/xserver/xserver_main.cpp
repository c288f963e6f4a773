#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "desktop_isolation.h"
#include "x_desktop.h"

// The tests of this layer run the program's windows on the xcb platform, on
// an X server of their own with the openbox window manager. Listing the tests
// (gtest_discover_tests does it while building) starts nothing.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }

    // The platform is forced: scripts/test exports the offscreen one.
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (const char* name :
         {"WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "SESSION_MANAGER"}) {
        qunsetenv(name);
    }
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("PELAGRUM_SITE_URL", "http://127.0.0.1:9");
    IsolateFromTheDesktop();
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    // The windows start with their defaults: no settings file is read or
    // written, and its folder is a throwaway one.
    qputenv("PELAGRUM_NO_SETTINGS", "1");
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir.path());

    XServer server;
    const QString error = server.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        // Tests close main windows and go on.
        QApplication::setQuitOnLastWindowClosed(false);
        status = RUN_ALL_TESTS();
    }
    server.stop();
    return status;
}

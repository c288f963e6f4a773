#pragma once

#include <QByteArray>
#include <QtGlobal>

// Links that tests click go to xdg-open. It must never reach a real desktop
// or browser: no desktop session it could hand the link to (the variables by
// which xdg-open recognises one are unset), no session bus, and a $BROWSER,
// its last fallback, that fails.
inline void IsolateFromTheDesktop() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                             "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DESKTOP",
                             "XDG_MENU_PREFIX", "TERMINAL"}) {
        qunsetenv(name);
    }
    qputenv("BROWSER", "/bin/false");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

#include "browser.h"

#include "browser_rule.h"

#ifdef _WIN32
#include "win/windows_browser.h"
#else
#include <QProcess>
#include <QStandardPaths>
#endif

#ifdef _WIN32

QString GetDefaultBrowserPath() {
    return QString::fromStdWString(windows_browser::GetDefaultBrowserPath());
}

void OpenUrlInBrowser(const QString& url) {
    windows_browser::OpenUrlInBrowser(url.toStdWString());
}

#else

QString GetDefaultBrowserPath() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void OpenUrlInBrowser(const QString& url) {
    // xdg-open knows the desktop's own opener and every way a browser can be
    // registered (mimeapps.list, the desktop database); the address goes to
    // it as one argument, with no shell in between.
    const QString opener = GetDefaultBrowserPath();
    if (!opener.isEmpty()) {
        QProcess::startDetached(opener, {url}, QString());
    }
}

#endif

void OpenWebLinkInBrowser(const QString& link) {
    if (IsOpenableWebLink(link.toStdWString())) {
        OpenUrlInBrowser(link);
    }
}

#include "browser.h"

#include "browser_rule.h"

#ifdef _WIN32
#include "win/windows_browser.h"
#else
#include <QProcess>

#include "xdg_browser.h"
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
    if (const auto command = xdg_browser::FindHttpHandler()) {
        return command->program;
    }
    return QStringLiteral("iexplore.exe");
}

void OpenUrlInBrowser(const QString& url) {
    const auto command = xdg_browser::FindHttpHandler();
    const QString program = command ? command->program : QStringLiteral("iexplore.exe");
    const QStringList arguments =
        xdg_browser::ExpandFieldCodes(command ? command->arguments : QStringList(), url);
    QProcess::startDetached(program, arguments, QString());
}

#endif

void OpenWebLinkInBrowser(const QString& link) {
    if (IsOpenableWebLink(link.toStdWString())) {
        OpenUrlInBrowser(link);
    }
}

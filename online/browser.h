#pragma once

#include <QString>

// The program that opens links: on Windows the browser registered for the
// http scheme ("iexplore.exe" when none is registered); on free desktops the
// full path of xdg-open, or an empty text when it is not installed.
QString GetDefaultBrowserPath();

// Opens `url` in the web browser without waiting for it. On Windows the
// registered browser gets it as its one argument; on free desktops xdg-open
// gets it, unchanged, as its one argument, and hands it to the desktop's own
// opener or the browser registered for the scheme. Failures are silent;
// without xdg-open nothing opens.
void OpenUrlInBrowser(const QString& url);

// Opens a link that came from the network, but only a web address (see
// IsOpenableWebLink); anything else opens nothing.
void OpenWebLinkInBrowser(const QString& link);

#pragma once

#include <QString>

// The program of the web browser registered for the http scheme, or
// "iexplore.exe" when none is registered.
QString GetDefaultBrowserPath();

// Starts the web browser registered for the http scheme with `url` as its one
// argument, without waiting for it. Failures are silent.
void OpenUrlInBrowser(const QString& url);

// Opens a link that came from the network, but only a web address (see
// IsOpenableWebLink); anything else opens nothing.
void OpenWebLinkInBrowser(const QString& link);

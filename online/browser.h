#pragma once

#include <QString>

// Starts the web browser registered for the http scheme with `url` as its one
// argument, without waiting for it. Failures are silent.
void OpenUrlInBrowser(const QString& url);

#include "browser.h"

void OpenUrlInBrowser(const QString& url) {
    Q_UNUSED(url);
}

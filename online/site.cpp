/*
 * Takes the site's base address from the environment at each call, falling back to the
 * PELAGRUM_SITE_URL macro.
 */
#include "site.h"

#include <QByteArray>

#include "config.h"

QString SiteBaseUrl() {
    const QByteArray fromEnvironment = qgetenv("PELAGRUM_SITE_URL");
    if (!fromEnvironment.isEmpty()) {
        return QString::fromUtf8(fromEnvironment);
    }
    return QStringLiteral(PELAGRUM_SITE_URL);
}

QString SiteUrl(const QString& path) {
    return SiteBaseUrl() + path;
}

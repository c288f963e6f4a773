#pragma once

#include <QString>

// Base address of the maker's web site (scheme and host, no trailing slash):
// the environment variable PELAGRUM_SITE_URL when it is set, otherwise the
// address chosen when the program was built.
QString SiteBaseUrl();

// The base address followed by `path`, unchanged.
QString SiteUrl(const QString& path = QString());

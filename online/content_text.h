#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the downloaded content files become lines.

// The longest line a content list keeps; a longer line is cut.
inline constexpr qsizetype kMaxContentLineLength = 4096;

// The address of a content file: the base address followed by the stored
// path, with every backslash after "://" and before any "?" or "#" turned
// into a slash.
QString ContentAddress(const QString& baseUrl, const QString& storedPath);

// Whether this build can decode the content files. They are written in the
// Russian Windows code page: on Windows the system's ANSI code page decodes
// them, elsewhere Qt's windows-1251 decoder, which only Qt builds with ICU
// have.
bool ContentDecoderAvailable();

// The body decoded as above and cut at every CR LF pair (a CR or LF alone
// does not split): "a\r\nb" gives a and b, a final CR LF one more empty line,
// an empty body one empty line. Lines are cut to kMaxContentLineLength.
// Without the decoder the content cannot be read: no lines at all, and a
// warning.
QStringList ContentLines(const QByteArray& body);

#pragma once

#include <QFont>
#include <QString>

// The program's sans-serif face, "MS Sans Serif" (the font system substitutes
// its own sans-serif where that is missing), at a pixel size.
inline QFont SansSerifFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

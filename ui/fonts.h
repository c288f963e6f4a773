#pragma once

#include <QFont>
#include <QString>

// The program's sans-serif face, "MS Sans Serif" (the font system substitutes
// its own sans-serif where that is missing), at a pixel size. Windows has
// "MS Sans Serif" only as a bitmap font in a few fixed sizes, which Qt does
// not draw; its TrueType successor there is "Microsoft Sans Serif", and
// Tahoma, the system's dialog face, where that is missing (Wine has only
// Tahoma).
inline QFont SansSerifFont(int pixelSize, bool bold = false) {
#ifdef _WIN32
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
#else
    QFont font(QStringLiteral("MS Sans Serif"));
#endif
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

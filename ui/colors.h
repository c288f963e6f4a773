#pragma once

#include <QColor>

// Colour numbers of the program (red in the low byte, then green, then blue).
inline constexpr unsigned kWindowColor = 16501435;  // 187, 202, 251: window, spacer, status bar
inline constexpr unsigned kSectionBarColor =
    8211719;  // 7, 77, 125: section bar, buttons not selected
inline constexpr unsigned kSelectedSectionColor =
    12286980;  // 4, 124, 187: the selected section button

// A colour number as a colour.
inline QColor ColorFromNumber(unsigned number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

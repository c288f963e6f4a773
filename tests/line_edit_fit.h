#pragma once

// Whether a line edit shows a text whole, as QLineEdit decides it: a text
// wider than the room is scrolled, and part of it is not shown.

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// QLineEdit keeps this many pixels free at each side of its text.
inline constexpr int kLineEditTextMargin = 2;

// The width the edit has for its text: its contents rect, less the frame its
// style draws, its text margins and QLineEdit's own margin at each side.
inline int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins text = edit->textMargins();
    return contents.width() - text.left() - text.right() - 2 * kLineEditTextMargin;
}

// The width `text` takes in the edit's font, with the cursor's pixel after
// it.
inline int TextNeeds(const QLineEdit* edit, const QString& text) {
    return edit->fontMetrics().horizontalAdvance(text) + 1;
}

#include "result_field.h"

#include <QStyle>
#include <QStyleOptionFrame>

ResultField::ResultField(Look look, QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    if (look != Look::Plain) {
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(16);
        setFont(f);
    }
    if (look == Look::Bold) {
        setFrame(false);
        // Read-only text on the page's own background, as a label would show
        // (a transparent base rather than a style sheet, which would put the
        // whole style-sheet machinery behind every result).
        QPalette colours = palette();
        colours.setColor(QPalette::Base, Qt::transparent);
        setPalette(colours);
    }
}

int LineEditWidthFor(const QLineEdit* edit, const QString& text) {
    // QLineEdit keeps a fixed horizontal margin of 2 pixels at each side of
    // its text, inside its text and contents margins; the style adds the frame.
    constexpr int kLineEditTextMargin = 2;
    const QMargins textMargins = edit->textMargins();
    const QMargins contentsMargins = edit->contentsMargins();
    const int inner = edit->fontMetrics().horizontalAdvance(text) + 2 * kLineEditTextMargin +
                      textMargins.left() + textMargins.right() + contentsMargins.left() +
                      contentsMargins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit->height()), edit)
        .width();
}

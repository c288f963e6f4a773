#include "hint_label.h"

#include <QEvent>
#include <algorithm>

HintLabel::HintLabel(const QStringList& texts, int width, QWidget* parent)
    : QLabel(parent), texts_(texts), width_(width) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepRoom();
}

void HintLabel::showText(qsizetype index) {
    shown_ = index >= 0 && index < texts_.size() ? index : -1;
    setText(shown_ >= 0 ? texts_[shown_] : QString());
}

void HintLabel::setTexts(const QStringList& texts) {
    texts_ = texts;
    keepRoom();
    showText(text().isEmpty() ? -1 : shown_);
}

void HintLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        keepRoom();
    }
}

// A minimum height rather than a height for width: the width is known, and
// a minimum holds in every layout pass, before the label is first shown too.
void HintLabel::keepRoom() {
    // As QLabel measures plain text: wrapped inside its margins.
    const QMargins margins = contentsMargins();
    const int inner = std::max(width_ - margins.left() - margins.right() - 2 * margin(), 1);
    int height = 0;
    for (const QString& text : texts_) {
        const QRect box = fontMetrics().boundingRect(QRect(0, 0, inner, 10000),
                                                     Qt::TextWordWrap | int(alignment()), text);
        height = std::max(height, box.height());
    }
    setMinimumHeight(height + margins.top() + margins.bottom() + 2 * margin());
}

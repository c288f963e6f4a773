#include "shadow_label.h"

#include <QMouseEvent>
#include <QPainter>

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(text);
}

void ShadowLabel::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    update();
}

void ShadowLabel::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void ShadowLabel::setShadow(const QColor& color, int size, ShadowPosition position) {
    shadowColor_ = color;
    shadowSize_ = size;
    shadowPosition_ = position;
    update();
}

void ShadowLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

int ShadowLabel::textFlags() const {
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
}

QSize ShadowLabel::sizeHint() const {
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, wordWrap_ ? width() : 10000, 10000),
                                               textFlags(), text_);
    return r.size() + QSize(shadowSize_, shadowSize_);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(font());
    const int s = shadowSize_;
    const QRect area = rect().adjusted(0, 0, -s, -s);
    if (s > 0) {
        const QPoint offset =
            shadowPosition_ == ShadowPosition::LowerRight ? QPoint(s, s) : QPoint(-s, -s);
        const QRect shadowArea = shadowPosition_ == ShadowPosition::LowerRight
                                     ? area.translated(offset)
                                     : area.translated(s, s).translated(offset);
        painter.setPen(shadowColor_);
        painter.drawText(shadowArea, textFlags(), text_);
    }
    painter.setPen(textColor_);
    painter.drawText(shadowPosition_ == ShadowPosition::LowerRight ? area : area.translated(s, s),
                     textFlags(), text_);
}

void ShadowLabel::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
    QWidget::mousePressEvent(event);
}

void ShadowLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

/*
 * Paints a coloured panel and turns mouse and keyboard input into clicked(). Mouse events pass
 * through clicks_, which decides on release whether a click took place, while the space bar emits
 * directly. The bevel state is kept in QFrame's own shadow property, so there is no separate flag
 * to keep in step.
 */
#include "panel_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "fonts.h"

PanelButton::PanelButton(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setFont(SansSerifFont(11, true));
    setAccessibleName(caption);
    // Tab reaches the panel, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void PanelButton::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void PanelButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void PanelButton::setLowered(bool lowered) {
    setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
}

void PanelButton::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QFrame opens its own, as a widget can have only
        // one active painter. The frame is drawn last, over the fill.
        QPainter painter(this);
        painter.fillRect(rect(), color_);
        painter.setPen(Qt::white);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
        if (hasFocus()) {
            QPen pen(Qt::white, 1, Qt::DotLine);
            painter.setPen(pen);
            // An outline covers one pixel more than the rectangle's size, so -5 leaves 4 free
            // pixels at the right and bottom, as at the left and top.
            painter.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }
    QFrame::paintEvent(event);
}

void PanelButton::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
    QFrame::mousePressEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    QFrame::mouseReleaseEvent(event);
    // Emitted last, once the base class has finished with the event.
    if (click) {
        emit clicked();
    }
}

void PanelButton::keyPressEvent(QKeyEvent* event) {
    // Holding the space bar down gives a single click, on the press; repeats go to the base class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PanelButton::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // paintEvent() draws the dotted outline from hasFocus(), so a focus change needs a repaint.
    update();
}

void PanelButton::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

/*
 * Accepts both mouse events, so neither goes on to the parent widget, and emits clicked() after
 * the release that ends a click.
 */
#include "click_area.h"

#include <QMouseEvent>

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    event->accept();
    if (click) {
        emit clicked();
    }
}

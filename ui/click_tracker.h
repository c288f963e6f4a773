#pragma once

#include <QMouseEvent>
#include <QRect>

// Tells a click (the left button pressed and released over the same widget)
// apart from the rest of the mouse traffic, for widgets that are no buttons.
class ClickTracker {
public:
    void press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

    // Whether this release ends a click inside `area`.
    bool release(const QMouseEvent* event, const QRect& area) {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

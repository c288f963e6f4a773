/*
 * Turns a held left button into a series of step signals. A press fixes the direction from the
 * pointer's position, steps once and starts the timer; each timeout steps again until the release
 * stops it. The direction, 0 when nothing is pressed, is shared by step(), which picks the signal,
 * and paintEvent(), which highlights the pressed arrow.
 */
#include "spin_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOption>

SpinButton::SpinButton(Split split, QWidget* parent)
    : QWidget(parent), split_(split), repeatTimer_(new QTimer(this)) {
    // A click leaves the keyboard focus where it was, for instance in the field being stepped.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    repeatTimer_->setSingleShot(false);
    connect(repeatTimer_, &QTimer::timeout, this, [this] {
        // The first timeout ends the long delay and switches to the short interval, so steps come
        // at 0, 400, 500, 600 ms. The next press sets the delay again through start().
        repeatTimer_->setInterval(kRepeatIntervalMs);
        step();
    });
}

int SpinButton::directionAt(QPoint point) const {
    if (split_ == Split::Horizontal) {
        // Integer division gives the odd row to the lower half: at height 21, rows 0 to 9 are up
        // and 10 to 20 down.
        return point.y() < height() / 2 ? 1 : -1;
    }
    // Above the diagonal from the lower left to the upper right corner.
    const qreal xs = width() > 0 ? qreal(point.x()) / width() : 0;
    const qreal ys = height() > 0 ? qreal(point.y()) / height() : 0;
    return xs + ys < 1 ? 1 : -1;
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Not recomputed while the button is held, so dragging into the other half keeps the
    // direction.
    pressedDirection_ = directionAt(event->position().toPoint());
    update();
    step();
    repeatTimer_->start(kRepeatDelayMs);
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        repeatTimer_->stop();
        pressedDirection_ = 0;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void SpinButton::step() {
    if (pressedDirection_ > 0) {
        emit topClicked();
    } else if (pressedDirection_ < 0) {
        emit bottomClicked();
    }
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    painter.fillRect(r, pal.button());
    painter.setRenderHint(QPainter::Antialiasing, true);

    const auto drawArrow = [&](QPointF centre, bool up, bool pressed) {
        // Half the arrow's width and its full height: a 24x24 widget gives s = 4, an arrow 8 wide
        // and 4 high. The minimum of 2 keeps it visible in tiny widgets.
        const qreal s = qMax<qreal>(2.0, qMin(r.width(), r.height()) / 6.0);
        QPolygonF arrow;
        if (up) {
            arrow << QPointF(centre.x() - s, centre.y() + s / 2)
                  << QPointF(centre.x() + s, centre.y() + s / 2)
                  << QPointF(centre.x(), centre.y() - s / 2);
        } else {
            arrow << QPointF(centre.x() - s, centre.y() - s / 2)
                  << QPointF(centre.x() + s, centre.y() - s / 2)
                  << QPointF(centre.x(), centre.y() + s / 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled()
                             ? (pressed ? pal.highlight().color() : pal.buttonText().color())
                             : pal.color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawPolygon(arrow);
    };

    painter.setPen(pal.mid().color());
    if (split_ == Split::Horizontal) {
        painter.drawLine(r.left(), r.height() / 2, r.right(), r.height() / 2);
        drawArrow(QPointF(r.width() / 2.0, r.height() / 4.0), true, pressedDirection_ > 0);
        drawArrow(QPointF(r.width() / 2.0, r.height() * 3 / 4.0), false, pressedDirection_ < 0);
    } else {
        painter.drawLine(r.bottomLeft(), r.topRight());
        drawArrow(QPointF(r.width() / 3.0, r.height() / 3.0), true, pressedDirection_ > 0);
        drawArrow(QPointF(r.width() * 2 / 3.0, r.height() * 2 / 3.0), false, pressedDirection_ < 0);
    }
    painter.setPen(pal.dark().color());
    // drawArrow leaves its brush set; without this the frame would be filled over the arrows.
    painter.setBrush(Qt::NoBrush);
    // A one pixel outline reaches one pixel past the rectangle's size, hence the smaller
    // rectangle.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

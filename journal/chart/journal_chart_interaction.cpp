/*
 * Turns the chart's mouse, wheel and keyboard menu events into changes of the shown span, hover
 * marks and a popup menu. A press stores the pointer, the span of that moment and a drag mode;
 * move and release act by that mode, and release resets it. Hovering is followed only while no
 * drag mode is set. The wheel works without any press, from the span shown at that moment.
 */
#include "journal_chart_interaction.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "journal_chart.h"

namespace {

// The zoom of one step of the mouse wheel.
constexpr double kWheelZoom = 0.8;
// A left drag shorter than this is a click, not a span.
constexpr double kLeastSelection = 4;

}  // namespace

// Without a span to show it returns false and leaves the event and the drag state untouched.
// Buttons other than left and right are taken too, but start no drag.
bool JournalChartInteraction::press(QMouseEvent* event) {
    if (!chart_.span()) {
        return false;
    }
    setHovered(std::nullopt);
    QToolTip::hideText();
    pressPos_ = event->position();
    dragPos_ = pressPos_;
    // Panning is computed from this copy rather than from the current span, so rounding does not
    // add up over many moves.
    pressSpan_ = *chart_.span();
    if (event->button() == Qt::RightButton) {
        drag_ = Drag::PanPending;  // a pan when it moves, else the menu
    } else if (event->button() == Qt::LeftButton) {
        drag_ = event->modifiers() & Qt::ShiftModifier ? Drag::Pan : Drag::Select;
    } else {
        drag_ = Drag::None;
    }
    if (drag_ == Drag::Pan) {
        chart_.setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
    return true;
}

void JournalChartInteraction::move(QMouseEvent* event) {
    if (drag_ == Drag::None) {
        const std::optional<ChartPoint> point = chart_.pointAt(event->position().toPoint());
        setHovered(point);
        if (point) {
            QToolTip::showText(event->globalPosition().toPoint(), chart_.pointText(*point),
                               &chart_);
        } else {
            QToolTip::hideText();
        }
        return;
    }
    dragPos_ = event->position();
    // The right button stays pending until the pointer has moved far enough, so a slightly shaky
    // click still opens the menu.
    if (drag_ == Drag::PanPending &&
        (dragPos_ - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        drag_ = Drag::Pan;
        chart_.setCursor(Qt::ClosedHandCursor);
    }
    if (drag_ == Drag::Pan && chart_.period()) {
        // The dates move with the pointer: a drag to the right shows
        // earlier dates.
        const double msPerPx = static_cast<double>(pressSpan_.length()) / chart_.columns();
        // For example, 1,000,000 ms over 500 columns is 2000 ms per pixel, so 10 pixels to the
        // right start the span 20,000 ms earlier.
        const auto moved = std::llround((dragPos_.x() - pressPos_.x()) * msPerPx);
        chart_.showSpan(pressSpan_.fromMs - moved, pressSpan_.length());
    } else if (drag_ == Drag::Select) {
        chart_.update();
    }
}

void JournalChartInteraction::release(QMouseEvent* event) {
    // The mode is cleared before acting on it, so selection() is already empty when the chart
    // changes its span.
    const Drag drag = drag_;
    drag_ = Drag::None;
    chart_.unsetCursor();
    dragPos_ = event->position();
    if (drag == Drag::Select && std::abs(dragPos_.x() - pressPos_.x()) >= kLeastSelection) {
        const QRectF plot = chart_.plotRect();
        // The pointer can leave the plot during a drag, hence the clamping. The ends go in drag
        // order: a drag to the left passes its right end first.
        chart_.setSpan(chart_.msAt(std::clamp(pressPos_.x(), plot.left(), plot.right())),
                       chart_.msAt(std::clamp(dragPos_.x(), plot.left(), plot.right())));
    } else if (drag == Drag::PanPending && event->button() == Qt::RightButton) {
        showMenu(event->globalPosition().toPoint());
    }
    chart_.update();
}

void JournalChartInteraction::doubleClick(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The button's second release then finds no drag and only repaints.
        drag_ = Drag::None;
        chart_.showWholePeriod();
    }
}

void JournalChartInteraction::wheel(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    // One wheel notch is 120 units; finer devices give fractions of a step. Horizontal turning
    // counts only when there is no vertical part.
    const double steps = (angle.y() != 0 ? angle.y() : angle.x()) / 120.0;
    const auto shown = chart_.span();
    if (!shown || steps == 0) {
        event->ignore();
        return;
    }
    // The date under the pointer stays under it.
    const qint64 anchor =
        std::clamp(chart_.msAt(event->position().x()), shown->fromMs, shown->toMs);
    const ChartSpan period = *chart_.period();
    // A period shorter than the minimum span lowers the limit, since std::clamp needs its lower
    // bound not above the upper.
    const qint64 least = std::min(JournalChartData::kMinSpanMs, period.length());
    const auto length =
        std::clamp(static_cast<qint64>(std::llround(static_cast<double>(shown->length()) *
                                                    std::pow(kWheelZoom, steps))),
                   least, period.length());
    // From 0 to 1000 with the anchor at 250, one step gives length 800 and start 50, if the limits
    // allow it: the anchor stays a quarter of the way across.
    const auto from =
        anchor - std::llround(static_cast<double>(anchor - shown->fromMs) *
                              static_cast<double>(length) / static_cast<double>(shown->length()));
    chart_.showSpan(from, length);
    event->accept();
}

void JournalChartInteraction::leave() {
    setHovered(std::nullopt);
    QToolTip::hideText();
}

void JournalChartInteraction::contextMenu(QContextMenuEvent* event) {
    // The mouse's right button opens the menu when it is released without
    // a pan (mouseReleaseEvent); the keyboard's menu key opens it here.
    if (event->reason() != QContextMenuEvent::Mouse) {
        showMenu(event->globalPos());
    }
    event->accept();
}

void JournalChartInteraction::showMenu(const QPoint& globalPos) {
    // popup() returns at once, so the menu must outlive this function; it deletes itself when
    // closed.
    auto* menu = new QMenu(&chart_);
    menu->setObjectName(QStringLiteral("JournalChartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QCoreApplication::translate("JournalChart", "Сохранить график..."), &chart_,
                    &JournalChart::saveRequested);
    QAction* whole =
        menu->addAction(QCoreApplication::translate("JournalChart", "Показать весь период"),
                        &chart_, &JournalChart::showWholePeriod);
    whole->setEnabled(chart_.zoomed());
    menu->popup(globalPos);
}

void JournalChartInteraction::setHovered(const std::optional<ChartPoint>& point) {
    // Moves around one measured value cause no repaint. hovered_ is read only when both hold a
    // value.
    const bool same =
        point.has_value() == hovered_.has_value() &&
        (!point || (point->takenMs == hovered_->takenMs && point->value == hovered_->value));
    if (!same) {
        hovered_ = point;
        chart_.update();
    }
}

std::optional<std::pair<double, double>> JournalChartInteraction::selection() const {
    if (drag_ != Drag::Select) {
        return std::nullopt;
    }
    return std::make_pair(pressPos_.x(), dragPos_.x());
}

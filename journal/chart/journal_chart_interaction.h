#pragma once

#include <QPoint>
#include <QPointF>
#include <optional>
#include <utility>

#include "chart_span.h"
#include "journal/storage/journal_database.h"

class JournalChart;
class QContextMenuEvent;
class QMouseEvent;
class QWheelEvent;

// What the mouse and the menu key do on the chart: the wheel zooms the time
// axis around the pointer, a span dragged with the left button is zoomed
// into, a drag with the right button or with Shift pans, a double click
// shows the whole period again, the right button's click and the menu key
// open the chart's menu; hovering shows the nearest measured value. The
// chart's events come here, and the span is changed through the chart's own
// functions.
class JournalChartInteraction {
public:
    explicit JournalChartInteraction(JournalChart& chart) : chart_(chart) {}

    // Each says whether it took the event.
    bool press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    void doubleClick(QMouseEvent* event);
    void wheel(QWheelEvent* event);
    void leave();
    void contextMenu(QContextMenuEvent* event);

    // The value under the pointer, and no more of it.
    const std::optional<ChartPoint>& hovered() const { return hovered_; }
    void clearHover() { setHovered(std::nullopt); }
    // While a span is dragged with the left button: where the drag began
    // and where it is, in pixels across the chart.
    std::optional<std::pair<double, double>> selection() const;

private:
    enum class Drag { None, Select, PanPending, Pan };

    void setHovered(const std::optional<ChartPoint>& point);
    void showMenu(const QPoint& globalPos);

    JournalChart& chart_;
    Drag drag_ = Drag::None;
    QPointF pressPos_;
    QPointF dragPos_;
    ChartSpan pressSpan_;
    std::optional<ChartPoint> hovered_;
};

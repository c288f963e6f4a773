#include "journal_chart_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// The band's green, mixed into the palette's base colour.
constexpr QRgb kBandGreen = qRgb(46, 160, 67);

// `a` moved a fraction `t` of the way to `b`, in whole 8-bit channels:
// QColor has no mixing of its own, and an opaque mixture keeps the band one
// known colour under the grid and the line in any palette.
QColor Mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int from, int to) { return qRound(from + (to - from) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The middle of the pixel that holds `at`: one-pixel lines there are sharp.
double Sharp(double at) {
    return std::floor(at) + 0.5;
}

// The frame, the band, the grid, the axes' marks and labels, the caption.
void DrawAxes(QPainter& painter, const ChartScene& scene) {
    const ChartLayout& l = scene.layout;
    const QPalette& colors = scene.palette;
    const QColor base = colors.color(QPalette::Base);
    const QColor text = colors.color(QPalette::Text);
    const QColor labels = colors.color(QPalette::WindowText);
    const QColor frame = Mix(base, text, 0.35);
    const QFontMetricsF metrics(scene.font);
    const double line = std::ceil(metrics.height());
    const QRectF& plot = l.plot;

    painter.fillRect(scene.rect, colors.window());
    painter.fillRect(plot, base);

    // The band, under the grid.
    const double bandTop = l.yOf(scene.bandHigh);
    const double bandBottom = l.yOf(scene.bandLow);
    painter.fillRect(QRectF(plot.left(), bandTop, plot.width(), bandBottom - bandTop),
                     ChartBandColor(colors));

    painter.setPen(QPen(Mix(base, text, 0.12), 1));
    for (const ValueTick& tick : l.valueTicks) {
        const double y = Sharp(l.yOf(tick.value));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    for (const TimeTick& tick : l.timeTicks.ticks) {
        const double x = l.xOf(tick.ms);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(QPen(Mix(base, QColor(kBandGreen), 0.6), 1));
    for (const double y : {bandTop, bandBottom}) {
        painter.drawLine(QPointF(plot.left(), Sharp(y)), QPointF(plot.right(), Sharp(y)));
    }
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));

    // The marks outside the frame and their labels.
    const double ascent = metrics.ascent();
    for (const ValueTick& tick : l.valueTicks) {
        const double y = Sharp(l.yOf(tick.value));
        painter.setPen(QPen(frame, 1));
        painter.drawLine(QPointF(plot.left() - kChartTickLength, y), QPointF(plot.left(), y));
        painter.setPen(labels);
        painter.drawText(QRectF(0, y - line / 2, plot.left() - kChartTickLength - 3, line),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    const double tickRow = plot.bottom() + kChartTickLength + 1;
    for (const TimeTick& tick : l.timeTicks.ticks) {
        const double x = l.xOf(tick.ms);
        painter.setPen(QPen(frame, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kChartTickLength));
        const double wide = metrics.horizontalAdvance(tick.text);
        const double left = std::clamp(x - wide / 2, 0.0, std::max(0.0, scene.rect.width() - wide));
        painter.setPen(labels);
        painter.drawText(QPointF(left, tickRow + ascent), tick.text);
    }
    // The context row: each label from where it starts to be true, the
    // changes marked by a line down from the frame.
    const double contextRow = tickRow + line + 1;
    for (std::size_t i = 0; i < l.timeTicks.context.size(); ++i) {
        const TimeTick& tick = l.timeTicks.context[i];
        double x = Sharp(std::max(l.xOf(tick.ms) - 0.5, plot.left()));
        if (i > 0 || tick.ms > l.span->fromMs) {
            painter.setPen(QPen(frame, 1));
            painter.drawLine(QPointF(x, contextRow), QPointF(x, contextRow + line));
            x += 3;
        }
        const double wide = metrics.horizontalAdvance(tick.text);
        painter.setPen(labels);
        painter.drawText(
            QPointF(std::min(x, std::max(0.0, scene.rect.width() - wide)), contextRow + ascent),
            tick.text);
    }

    // The caption above; a reminder of the way back while zoomed.
    painter.setPen(labels);
    const QString& caption = scene.caption;
    painter.drawText(QPointF(plot.left(), 3 + ascent), caption);
    if (scene.zoomHint) {
        const QString hint =
            QCoreApplication::translate("JournalChart", "Двойной щелчок — весь период");
        const double wide = metrics.horizontalAdvance(hint);
        if (plot.left() + metrics.horizontalAdvance(caption) + 2 * line + wide < plot.right()) {
            painter.setPen(Mix(colors.color(QPalette::Window), labels, 0.6));
            painter.drawText(QPointF(plot.right() - wide, 3 + ascent), hint);
        }
    }
}

// The values' line, its markers, the hovered value and the span being
// selected.
void DrawLine(QPainter& painter, const ChartScene& scene) {
    const ChartLayout& l = scene.layout;
    const JournalChartData::Values& data = scene.values;
    const QRectF& plot = l.plot;
    const QColor base = scene.palette.color(QPalette::Base);
    const QColor color = ChartLineColor(scene.palette);
    painter.save();
    painter.setClipRect(plot);

    if (data.buckets.empty() && !(data.before && data.after)) {
        painter.setPen(Mix(base, scene.palette.color(QPalette::Text), 0.6));
        painter.drawText(
            plot, Qt::AlignCenter,
            scene.periodDays > 0
                ? QCoreApplication::translate("JournalChart", "Нет измерений за этот период")
                : QCoreApplication::translate("JournalChart", "Нет измерений"));
        painter.restore();
        return;
    }

    // Each column's values as its first, lowest, highest and last: a line
    // drawn one column at a time shows every rise and fall the column
    // holds, which is all a pixel can show.
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(data.buckets.size()) * 4 + 2);
    const double startMs = static_cast<double>(l.msAt(plot.left()));
    const double endMs = static_cast<double>(l.msAt(plot.right()));
    if (data.before) {
        const std::optional<ChartPoint> next =
            data.buckets.empty()
                ? data.after
                : ChartPoint{data.buckets.front().firstMs, data.buckets.front().first};
        if (static_cast<double>(data.before->takenMs) < startMs) {
            // Where the line to it leaves the frame.
            points << QPointF(plot.left(),
                              l.yOf(JournalChartData::Between(*data.before, *next, startMs)));
        } else {
            points << QPointF(l.xOf(data.before->takenMs), l.yOf(data.before->value));
        }
    }
    for (const ChartBucket& bucket : data.buckets) {
        const double first = l.xOf(bucket.firstMs);
        const double last = l.xOf(bucket.lastMs);
        points << QPointF(first, l.yOf(bucket.first));
        if (bucket.count > 2) {
            const double middle = Sharp((first + last) / 2);
            const bool rising = bucket.first <= bucket.last;
            points << QPointF(middle, l.yOf(rising ? bucket.low : bucket.high))
                   << QPointF(middle, l.yOf(rising ? bucket.high : bucket.low));
        }
        if (bucket.count > 1) {
            points << QPointF(last, l.yOf(bucket.last));
        }
    }
    if (data.after) {
        const std::optional<ChartPoint> previous =
            data.buckets.empty() ? data.before
                                 : ChartPoint{data.buckets.back().lastMs, data.buckets.back().last};
        if (static_cast<double>(data.after->takenMs) > endMs) {
            points << QPointF(plot.right(),
                              l.yOf(JournalChartData::Between(*previous, *data.after, endMs)));
        } else {
            points << QPointF(l.xOf(data.after->takenMs), l.yOf(data.after->value));
        }
    }

    const bool markers = scene.markers;
    painter.setPen(QPen(color, markers ? 2 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A line with a value in every pixel column gains nothing from smoothing
    // but its cost, which is most of the chart's.
    const bool dense = static_cast<double>(data.buckets.size()) * 2 > plot.width();
    painter.setRenderHint(QPainter::Antialiasing, !dense);
    painter.drawPolyline(points);
    painter.setRenderHint(QPainter::Antialiasing);
    if (markers) {
        painter.setPen(QPen(base, 1));
        painter.setBrush(color);
        for (const ChartBucket& bucket : data.buckets) {
            const double first = l.xOf(bucket.firstMs);
            const double last = l.xOf(bucket.lastMs);
            const double middle = Sharp((first + last) / 2);
            painter.drawEllipse(QPointF(first, l.yOf(bucket.first)), 3.5, 3.5);
            if (bucket.count > 2) {
                painter.drawEllipse(QPointF(middle, l.yOf(bucket.low)), 3.5, 3.5);
                painter.drawEllipse(QPointF(middle, l.yOf(bucket.high)), 3.5, 3.5);
            }
            if (bucket.count > 1) {
                painter.drawEllipse(QPointF(last, l.yOf(bucket.last)), 3.5, 3.5);
            }
        }
    }
    if (scene.hovered) {
        painter.setPen(QPen(color, 2));
        painter.setBrush(base);
        painter.drawEllipse(QPointF(l.xOf(scene.hovered->takenMs), l.yOf(scene.hovered->value)),
                            5.5, 5.5);
    }
    if (scene.selection) {
        const auto [left, right] = *scene.selection;
        const double from = std::clamp(std::min(left, right), plot.left(), plot.right());
        const double to = std::clamp(std::max(left, right), plot.left(), plot.right());
        QColor fill = scene.palette.color(QPalette::Highlight);
        fill.setAlpha(50);
        painter.setPen(QPen(scene.palette.color(QPalette::Highlight), 1));
        painter.setBrush(fill);
        painter.drawRect(
            QRectF(Sharp(from), plot.top() + 0.5, std::floor(to - from), plot.height() - 1));
    }
    painter.restore();
}

}  // namespace

QColor ChartBandColor(const QPalette& palette) {
    return Mix(palette.color(QPalette::Base), QColor(kBandGreen), 0.2);
}

QColor ChartLineColor(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

void PaintChart(QPainter& painter, const ChartScene& scene) {
    painter.setRenderHint(QPainter::Antialiasing);
    DrawAxes(painter, scene);
    DrawLine(painter, scene);
}

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>

#include "journal_chart_axes.h"
#include "journal_chart_data.h"

// What one drawing of the chart shows, and where.
struct ChartScene {
    QRectF rect;  // the whole chart
    QPalette palette;
    QFont font;
    const ChartLayout& layout;
    const JournalChartData::Values& values;
    double bandLow = 0;
    double bandHigh = 0;
    QString caption;        // the parameter's, above the frame
    bool zoomHint = false;  // the reminder of the way back from a zoomed span
    int periodDays = 0;     // of the period chosen (0: the whole journal)
    bool markers = false;   // each value gets a marker
    std::optional<ChartPoint> hovered;
    // The span being selected with the mouse, from and to in pixels.
    std::optional<std::pair<double, double>> selection;
};

// Draws the chart with QPainter: the frame, the shaded target band and the
// grid under the values' line; the axes' marks and labels; the caption.
void PaintChart(QPainter& painter, const ChartScene& scene);

// The colours of the band and of the line, from a palette.
QColor ChartBandColor(const QPalette& palette);
QColor ChartLineColor(const QPalette& palette);

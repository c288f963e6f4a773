#pragma once

#include <QLocale>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "chart_span.h"

// The chart's frame and the rules of its two axes, as functions of the
// span, the room in pixels and the width of a label, apart from any widget. Written here: Qt
// has such rules only inside Qt Charts (QDateTimeAxis, QValueAxis), which
// the program no longer uses, and those put a date format on evenly spaced
// marks instead of marks on round dates.

// A mark of the time axis: a date (journal milliseconds) and its label.
struct TimeTick {
    qint64 ms = 0;
    QString text;
    bool operator==(const TimeTick&) const = default;
};

// A mark of the value axis: a value and its label.
struct ValueTick {
    double value = 0;
    QString text;
    bool operator==(const ValueTick&) const = default;
};

// The marks of a time axis. `ticks` are round dates labelled in the unit
// that suits the span and the room ("08:00", "20" for a day, "ноябрь",
// "2026"); `context` names what those labels leave out, once where the
// axis starts and again wherever it changes ("20 ноября 2026" under hours,
// "ноябрь 2026" under days and weeks, "2026" under months), so that no
// label is repeated along the axis.
struct TimeTicks {
    std::vector<TimeTick> ticks;
    std::vector<TimeTick> context;
};

// The width of a label in pixels.
using TextWidth = std::function<double(const QString&)>;

// The time axis over [fromMs, toMs] drawn `widthPx` long: the finest of
// minutes, hours, days, weeks (Mondays), months or years whose marks stand
// at least `minSpacingPx` apart and half again a label's width. Dates are
// journal dates (wall-clock times read as UTC), named in `locale`.
TimeTicks MakeTimeTicks(qint64 fromMs, qint64 toMs, double widthPx, double minSpacingPx,
                        const TextWidth& textWidth, const QLocale& locale = QLocale());

// The value axis over [bottom, top] drawn `heightPx` high: the multiples of
// a step of 1, 2 or 5 × 10ⁿ that stand at least `minSpacingPx` apart,
// labelled with as many decimals as the step needs and `separator`.
std::vector<ValueTick> MakeValueTicks(double bottom, double top, double heightPx,
                                      double minSpacingPx, const QString& separator);

// The range of the value axis: from `low` to `high` (the values shown and
// the target band together) with a margin of a twentieth of it either side,
// never below 0: every quantity the journal keeps is one that cannot be
// negative.
std::pair<double, double> ValueRange(double low, double high);

// Where everything of the chart is, for one size, span and set of values:
// the frame of the values, the pixel columns of the span inside it, the
// value axis's range and the marks of both axes.
struct ChartLayout {
    std::optional<ChartSpan> span;  // on the time axis
    QRectF plot;
    double innerLeft = 0;  // where the span starts; the span's columns follow
    int columns = 1;
    double innerTop = 0, innerBottom = 0;
    double bottom = 0, top = 1;  // the value axis's range
    std::vector<ValueTick> valueTicks;
    TimeTicks timeTicks;

    // The pixel column of a date (the middle of the column its values are
    // drawn in) and a column's date, the row of a value and the value of a
    // row.
    double xOf(qint64 ms) const;
    qint64 msAt(double x) const;
    double yOf(double value) const;
    double valueAt(double y) const;
};

// The room between the frame and the span's first and last columns and the
// range's ends, so that a marker there is drawn whole.
inline constexpr int kChartInset = 6;
// The marks of the axes outside the frame.
inline constexpr int kChartTickLength = 4;

// The layout of a chart of `size` whose text is `line` high and
// `textWidth` wide, showing `span`: the caption's row above the frame, two
// rows of labels below it (the marks and their context), the value labels
// left of it as wide as they need. `valueRange(columns)` gives the lowest
// and highest value drawn at that many columns; `leftMargin` is the room
// of the value labels, kept from one layout to the next (0: not known yet);
// `separator` the values' decimal separator.
ChartLayout MakeChartLayout(QSizeF size, double line, const TextWidth& textWidth,
                            const std::optional<ChartSpan>& span,
                            const std::function<std::pair<double, double>(int columns)>& valueRange,
                            const QString& separator, int& leftMargin);

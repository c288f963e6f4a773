#pragma once

#include <QtGlobal>

// A span of journal dates (journal milliseconds), both ends included: what
// the chart's time axis shows.
struct ChartSpan {
    qint64 fromMs = 0;
    qint64 toMs = 0;
    qint64 length() const { return toMs - fromMs; }
    bool contains(qint64 ms) const { return ms >= fromMs && ms <= toMs; }
    bool operator==(const ChartSpan&) const = default;
};

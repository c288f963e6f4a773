#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "chart_span.h"
#include "journal/core/journal_entry.h"
#include "journal/storage/journal_database.h"

// What the chart shows, read from the journal (JournalDatabase's chart
// queries), apart from any widget: the period (the last days chosen up to
// the journal's newest entry, or the span of the parameter's values), the
// part of it zoomed into, and for a number of pixel columns the values of
// the span per column, read once for each span, width and change of the
// journal.
class JournalChartData {
public:
    // The shortest span zoomed into.
    static constexpr qint64 kMinSpanMs = kHourMs;

    // The values of the span as read for one width.
    struct Values {
        ChartSpan span;
        int columns = 0;
        quint64 generation = 0;
        bool loaded = false;
        std::vector<ChartBucket> buckets;
        qint64 count = 0;  // the values in the span
        // The last value before the span and the first after it, within the
        // period, that the line runs to when the span is zoomed into.
        std::optional<ChartPoint> before, after;

        // The line's values where the span starts and ends (joining the
        // values before and after it), when it runs past them.
        std::pair<std::optional<double>, std::optional<double>> edgeValues() const;
        // The lowest and highest of [low, high] and the values the line is
        // drawn through.
        std::pair<double, double> range(double low, double high) const;
    };
    // The line's value at a date between two values.
    static double Between(const ChartPoint& a, const ChartPoint& b, double ms);

    // What the chart shows. Each of them reads the period again and shows
    // all of it (another journal, another parameter or period).
    void setDatabase(const JournalDatabase* database);
    void setParameter(Parameter parameter);
    // The last `days` days up to the journal's newest entry (of any
    // parameter); 0 for the whole journal.
    void setPeriodDays(int days);
    const JournalDatabase* database() const { return database_; }
    Parameter parameter() const { return parameter_; }
    int periodDays() const { return periodDays_; }

    // Reads the period from the journal again, after changes made elsewhere;
    // a zoomed span stays where it is (within the new period).
    void refresh();
    // An entry just added to the journal: the period moves when the entry
    // moves it, the span's values are read again when it is in the span or
    // the period moved, nothing else.
    enum class Change { None, Values, Period };
    Change addEntry(const JournalEntry& entry);

    // The period: the last days chosen up to the newest entry, or the span
    // from the first to the last value of the parameter (a day around a
    // single one); nothing when there is nothing to show.
    std::optional<ChartSpan> period() const { return period_; }
    // The span on the time axis: the period or a part of it zoomed into.
    std::optional<ChartSpan> span() const { return zoom_ ? zoom_ : period_; }
    bool zoomed() const { return zoom_.has_value(); }
    // Each of these says whether the span changed. A span moved into the
    // period and at least kMinSpanMs long, widened or narrowed around its
    // middle (the whole period when it covers it).
    bool setSpan(qint64 fromMs, qint64 toMs);
    // The span of `length` (at most the period's) from `fromMs`, moved into
    // the period.
    bool showSpan(qint64 fromMs, qint64 length);
    bool showWholePeriod();

    // The span's values for `columns` pixel columns.
    const Values& values(int columns) const;
    // The measured value of the parameter nearest to `ms`, at most `withinMs`
    // away.
    std::optional<ChartPoint> nearest(qint64 ms, qint64 withinMs) const;

private:
    void resetPeriod();
    // The last value before `ms` (the first after it), within the period.
    std::optional<ChartPoint> neighbour(qint64 ms, bool before) const;

    const JournalDatabase* database_ = nullptr;
    Parameter parameter_ = Parameter::Calcium;
    int periodDays_ = 0;
    std::optional<qint64> newest_;                     // the journal's newest entry
    std::optional<std::pair<qint64, qint64>> extent_;  // the parameter's values
    std::optional<ChartSpan> period_;
    std::optional<ChartSpan> zoom_;
    quint64 generation_ = 0;  // bumped when the journal's values change
    mutable Values values_;
};

/*
 * Keeps the period and the zoomed span of the chart and reads the values drawn in it. The setters
 * and `refresh` read the journal's ends again, `resetPeriod` derives the period from them, and
 * `addEntry` updates the same ends from the entry alone. Every change of the span while zooming
 * goes through `showSpan`, so a zoom exists only inside a period. Values are read when `values` is
 * asked for them and kept until the span, the width or `generation_` differs.
 */
#include "journal_chart_data.h"

#include <algorithm>

void JournalChartData::setDatabase(const JournalDatabase* database) {
    if (database != database_) {
        // Setting the same journal again keeps the zoom, so that call acts as a plain `refresh`.
        zoom_.reset();
    }
    database_ = database;
    refresh();
}

void JournalChartData::setParameter(Parameter parameter) {
    parameter_ = parameter;
    zoom_.reset();
    refresh();
}

void JournalChartData::setPeriodDays(int days) {
    periodDays_ = std::max(days, 0);
    zoom_.reset();
    refresh();
}

void JournalChartData::refresh() {
    newest_.reset();
    extent_.reset();
    if (database_) {
        const QDateTime newest = database_->newest();
        if (newest.isValid()) {
            newest_ = MsOf(newest);
        }
        // The extent matters only when the whole journal is shown; a period in days hangs on the
        // newest entry alone.
        if (periodDays_ == 0) {
            extent_ = database_->extent(parameter_);
        }
    }
    resetPeriod();
    ++generation_;
}

JournalChartData::Change JournalChartData::addEntry(const JournalEntry& entry) {
    if (!database_ || !entry.taken.isValid()) {
        return Change::None;
    }
    // The period follows from the newest entry or the parameter's extent,
    // both known here: nothing but the span's values is read again.
    const qint64 taken = MsOf(entry.taken);
    const std::optional<double> value = entry.value(parameter_);
    bool moved = false;
    if (!newest_ || taken > *newest_) {
        newest_ = taken;
        // A period in days moves with any newer entry, even one without a value of the shown
        // parameter.
        moved = periodDays_ > 0;
    }
    if (periodDays_ == 0 && value) {
        const std::pair<qint64, qint64> grown =
            extent_
                ? std::make_pair(std::min(extent_->first, taken), std::max(extent_->second, taken))
                : std::make_pair(taken, taken);
        // An empty `extent_` compares unequal to any pair, so the parameter's first value counts
        // as a move.
        moved = grown != extent_;
        extent_ = grown;
    }
    if (moved) {
        resetPeriod();
    }
    if (moved || value) {
        ++generation_;
    }
    return moved ? Change::Period : value ? Change::Values : Change::None;
}

void JournalChartData::resetPeriod() {
    period_.reset();
    if (periodDays_ > 0) {
        if (newest_) {
            // Without a newest entry the period stays empty, and so does the span.
            period_ = ChartSpan{*newest_ - periodDays_ * kDayMs, *newest_};
        }
    } else if (extent_) {
        const auto [first, last] = *extent_;
        if (last - first < kMinSpanMs) {
            // A day around values too close to spread over the axis.
            const qint64 middle = first + (last - first) / 2;
            // Values at 15:00 and 15:40 have their middle at 15:20, so the period runs from 03:20
            // that day to 03:20 the next.
            period_ = ChartSpan{middle - 12 * kHourMs, middle + 12 * kHourMs};
        } else {
            period_ = ChartSpan{first, last};
        }
    }
    // A zoomed span stays, moved into the period where it has moved on.
    if (zoom_) {
        const ChartSpan zoom = *zoom_;
        // Cleared before the period is checked, so that no zoom outlives its period; `values` and
        // `neighbour` read `*period_` on the strength of that.
        zoom_.reset();
        if (period_) {
            showSpan(zoom.fromMs, std::min(zoom.length(), period_->length()));
        }
    }
}

bool JournalChartData::setSpan(qint64 fromMs, qint64 toMs) {
    if (!period_) {
        return false;
    }
    if (toMs < fromMs) {
        std::swap(fromMs, toMs);
    }
    // A period may be shorter than kMinSpanMs; the lower bound then drops to its length, as
    // std::clamp needs its bounds in order.
    const qint64 least = std::min(kMinSpanMs, period_->length());
    const qint64 length = std::clamp(toMs - fromMs, least, period_->length());
    // Widened or narrowed around its middle.
    return showSpan(fromMs - (length - (toMs - fromMs)) / 2, length);
}

// Needs a period. The length is cut first, so that the latest possible start is never before the
// period's own start. A span equal to the period is stored as no zoom, which lets it follow the
// period when that grows.
bool JournalChartData::showSpan(qint64 fromMs, qint64 length) {
    const ChartSpan& period = *period_;
    length = std::min(length, period.length());
    const qint64 from = std::clamp(fromMs, period.fromMs, period.toMs - length);
    const ChartSpan next{from, from + length};
    std::optional<ChartSpan> zoom;
    if (!(next == period)) {
        zoom = next;
    }
    if (zoom == zoom_) {
        return false;
    }
    zoom_ = zoom;
    return true;
}

bool JournalChartData::showWholePeriod() {
    const bool zoomed = zoom_.has_value();
    zoom_.reset();
    return zoomed;
}

// The reference is to the single cached result, which the next call with another span, width or
// generation overwrites.
const JournalChartData::Values& JournalChartData::values(int columns) const {
    const auto shown = span();
    if (!database_ || !shown) {
        values_ = Values{};
        return values_;
    }
    if (values_.loaded && values_.span == *shown && values_.columns == columns &&
        values_.generation == generation_) {
        return values_;
    }
    Values data;
    data.span = *shown;
    data.columns = columns;
    data.generation = generation_;
    data.loaded = true;
    data.buckets = database_->buckets(parameter_, shown->fromMs, shown->toMs, columns);
    for (const ChartBucket& bucket : data.buckets) {
        data.count += bucket.count;
    }
    // At the period's own start there is nothing to look for, since `neighbour` returns no value
    // outside the period.
    if (shown->fromMs > period_->fromMs) {
        data.before = neighbour(shown->fromMs, true);
    }
    if (shown->toMs < period_->toMs) {
        data.after = neighbour(shown->toMs, false);
    }
    values_ = std::move(data);
    return values_;
}

std::optional<ChartPoint> JournalChartData::neighbour(qint64 ms, bool before) const {
    using Source = JournalDatabase::BucketSource;
    const ChartSpan period = *period_;
    // The last (or first) value of [from, to] as one column.
    auto take = [&](qint64 from, qint64 to, Source source) -> std::optional<ChartPoint> {
        if (from > to) {
            return std::nullopt;
        }
        const std::vector<ChartBucket> found = database_->buckets(parameter_, from, to, 1, source);
        if (found.empty()) {
            return std::nullopt;
        }
        const ChartBucket& bucket = found.front();
        const ChartPoint point = before ? ChartPoint{bucket.lastMs, bucket.last}
                                        : ChartPoint{bucket.firstMs, bucket.first};
        // An hour's summary can reach past the period's end, so the point found is checked itself.
        if (!period.contains(point.takenMs)) {
            return std::nullopt;
        }
        return point;
    };
    // Within the hour that holds `ms` from the entries (a few dozen at
    // most); beyond it from the hours' summaries, looking further and
    // further away, so that a value far from a short span costs a few
    // summary rows, not the entries between.
    const qint64 hour = FloorDiv(ms, kHourMs) * kHourMs;
    if (before) {
        if (auto point = take(std::max(period.fromMs, hour), ms - 1, Source::Entries)) {
            return point;
        }
        // The reach grows from 1 day to 8, 64 and so on, and each pass starts again next to the
        // hour. The loop ends once the reach is cut off at the period's start.
        for (qint64 reach = kDayMs;; reach *= 8) {
            const qint64 from = std::max(period.fromMs, hour - reach);
            if (auto point = take(from, hour - 1, Source::Hours)) {
                return point;
            }
            if (from == period.fromMs) {
                break;
            }
        }
        // The hour the period starts in, which a summary starting before
        // the period stands for.
        const qint64 firstWhole = FloorDiv(period.fromMs - 1, kHourMs) * kHourMs + kHourMs;
        // For a period from 10:20 `firstWhole` is 11:00, so the entries from 10:20 up to 11:00 are
        // read. If the period starts on the hour, or `ms` lies in that same first hour, the range
        // is empty and `take` returns nothing.
        return take(period.fromMs, std::min(hour, firstWhole) - 1, Source::Entries);
    }
    const qint64 next = hour + kHourMs;
    if (auto point = take(ms + 1, std::min(period.toMs, next - 1), Source::Entries)) {
        return point;
    }
    for (qint64 reach = kDayMs;; reach *= 8) {
        const qint64 to = std::min(period.toMs, next + reach);
        if (auto point = take(next, to, Source::Hours)) {
            return point;
        }
        // No last look at the entries is needed here: if the first value of the final hour is past
        // the period, so are its others.
        if (to == period.toMs) {
            break;
        }
    }
    return std::nullopt;
}

std::optional<ChartPoint> JournalChartData::nearest(qint64 ms, qint64 withinMs) const {
    return database_ ? database_->nearest(parameter_, ms, withinMs) : std::nullopt;
}

double JournalChartData::Between(const ChartPoint& a, const ChartPoint& b, double ms) {
    // Two values at one date would divide by zero.
    if (b.takenMs == a.takenMs) {
        return b.value;
    }
    return a.value + (b.value - a.value) * (ms - static_cast<double>(a.takenMs)) /
                         static_cast<double>(b.takenMs - a.takenMs);
}

std::pair<std::optional<double>, std::optional<double>> JournalChartData::Values::edgeValues()
    const {
    const Values& data = *this;
    std::optional<double> start, end;
    if (data.before) {
        // With no values in the span the line runs straight from `before` to `after`, so both
        // edges lie on that one segment, and neither has a value unless both points exist.
        const std::optional<ChartPoint> next =
            data.buckets.empty()
                ? data.after
                : ChartPoint{data.buckets.front().firstMs, data.buckets.front().first};
        if (next) {
            start = Between(*data.before, *next, static_cast<double>(data.span.fromMs));
        }
    }
    if (data.after) {
        const std::optional<ChartPoint> previous =
            data.buckets.empty() ? data.before
                                 : ChartPoint{data.buckets.back().lastMs, data.buckets.back().last};
        if (previous) {
            end = Between(*previous, *data.after, static_cast<double>(data.span.toMs));
        }
    }
    return {start, end};
}

std::pair<double, double> JournalChartData::Values::range(double low, double high) const {
    for (const ChartBucket& bucket : buckets) {
        low = std::min(low, bucket.low);
        high = std::max(high, bucket.high);
    }
    // The line may enter higher than anything measured in the span: coming from 10 down to a first
    // value of 2, it crosses an edge halfway between them at 6, and the range must hold that.
    const auto [start, end] = edgeValues();
    for (const std::optional<double>& edge : {start, end}) {
        if (edge) {
            low = std::min(low, *edge);
            high = std::max(high, *edge);
        }
    }
    return {low, high};
}

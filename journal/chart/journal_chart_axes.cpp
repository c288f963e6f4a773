#include "journal_chart_axes.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "journal/core/journal_dates.h"
#include "journal/core/journal_numbers.h"

namespace {

enum class Unit { Minute, Hour, Day, Week, Month, Year };

struct Step {
    Unit unit;
    int count;
};

// From the finest to the coarsest. Steps that divide the next unit, so that
// the marks fall on the same round dates whatever the span's start; no
// 6 months, which would show a span of years as months.
constexpr Step kSteps[] = {
    {Unit::Minute, 1},  {Unit::Minute, 2},  {Unit::Minute, 5}, {Unit::Minute, 10},
    {Unit::Minute, 15}, {Unit::Minute, 30}, {Unit::Hour, 1},   {Unit::Hour, 2},
    {Unit::Hour, 3},    {Unit::Hour, 6},    {Unit::Hour, 12},  {Unit::Day, 1},
    {Unit::Day, 2},     {Unit::Week, 1},    {Unit::Month, 1},  {Unit::Month, 2},
    {Unit::Month, 3},   {Unit::Year, 1},    {Unit::Year, 2},   {Unit::Year, 5},
    {Unit::Year, 10},   {Unit::Year, 20},   {Unit::Year, 50},  {Unit::Year, 100},
};

// The longest a step can be (months and years differ in length).
qint64 LongestLength(Step step) {
    switch (step.unit) {
        case Unit::Minute:
            return step.count * kMinuteMs;
        case Unit::Hour:
            return step.count * kHourMs;
        case Unit::Day:
            return step.count * kDayMs;
        case Unit::Week:
            return step.count * kWeekMs;
        case Unit::Month:
            return step.count * 31 * kDayMs;
        case Unit::Year:
            break;
    }
    return step.count * 366 * kDayMs;
}

QDateTime DateTimeOf(qint64 ms) {
    return DateOfMs(ms);
}

qint64 MsOfDate(const QDate& date) {
    return QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// The dates of the marks of a step in [fromMs, toMs].
std::vector<qint64> Dates(Step step, qint64 fromMs, qint64 toMs) {
    std::vector<qint64> dates;
    switch (step.unit) {
        case Unit::Minute:
        case Unit::Hour:
        case Unit::Day:
        case Unit::Week: {
            const qint64 length = LongestLength(step);
            const qint64 origin = step.unit == Unit::Week ? kMondayMs : 0;
            for (qint64 ms = CeilTo(fromMs, length, origin); ms <= toMs; ms += length) {
                dates.push_back(ms);
            }
            break;
        }
        case Unit::Month: {
            const QDate first = DateTimeOf(fromMs).date();
            int month = first.year() * 12 + first.month() - 1;
            month = (month + step.count - 1) / step.count * step.count;
            for (;; month += step.count) {
                const qint64 ms = MsOfDate(QDate(month / 12, month % 12 + 1, 1));
                if (ms > toMs) {
                    break;
                }
                if (ms >= fromMs) {
                    dates.push_back(ms);
                }
            }
            break;
        }
        case Unit::Year: {
            int year = DateTimeOf(fromMs).date().year();
            year = (year + step.count - 1) / step.count * step.count;
            for (;; year += step.count) {
                const qint64 ms = MsOfDate(QDate(year, 1, 1));
                if (ms > toMs) {
                    break;
                }
                if (ms >= fromMs) {
                    dates.push_back(ms);
                }
            }
            break;
        }
    }
    return dates;
}

QString Label(Unit unit, qint64 ms, const QLocale& locale, QLocale::FormatType monthFormat) {
    const QDateTime taken = DateTimeOf(ms);
    switch (unit) {
        case Unit::Minute:
        case Unit::Hour:
            return taken.toString(QStringLiteral("HH:mm"));
        case Unit::Day:
        case Unit::Week:
            return QString::number(taken.date().day());
        case Unit::Month:
            return locale.standaloneMonthName(taken.date().month(), monthFormat);
        case Unit::Year:
            break;
    }
    return QString::number(taken.date().year());
}

// The context of a mark: the day under hours, the month under days, the
// year under months.
QString ContextLabel(Unit unit, qint64 ms, const QLocale& locale) {
    const QDate date = DateTimeOf(ms).date();
    switch (unit) {
        case Unit::Minute:
        case Unit::Hour:
            return locale.toString(date, QStringLiteral("d MMMM yyyy"));
        case Unit::Day:
        case Unit::Week:
            return locale.standaloneMonthName(date.month()) + u' ' + QString::number(date.year());
        case Unit::Month:
            return QString::number(date.year());
        case Unit::Year:
            break;
    }
    return {};
}

std::vector<TimeTick> Context(Unit unit, qint64 fromMs, qint64 toMs, double pxPerMs,
                              const TextWidth& textWidth, const QLocale& locale) {
    std::vector<TimeTick> context;
    Step boundary{};
    switch (unit) {
        case Unit::Minute:
        case Unit::Hour:
            boundary = {Unit::Day, 1};
            break;
        case Unit::Day:
        case Unit::Week:
            boundary = {Unit::Month, 1};
            break;
        case Unit::Month:
            boundary = {Unit::Year, 1};
            break;
        case Unit::Year:
            return context;
    }
    // Where the axis starts, then at every change before its end; a label
    // that the next one would overlap gives way to it, and one of a change
    // too near the end to be read there is left out.
    context.push_back({fromMs, ContextLabel(unit, fromMs, locale)});
    const double gap = textWidth(QStringLiteral("  "));
    const double widthPx = static_cast<double>(toMs - fromMs) * pxPerMs;
    for (qint64 ms : Dates(boundary, fromMs + 1, toMs - 1)) {
        const TimeTick next{ms, ContextLabel(unit, ms, locale)};
        if (static_cast<double>(ms - fromMs) * pxPerMs + textWidth(next.text) > widthPx) {
            break;
        }
        if (static_cast<double>(ms - context.back().ms) * pxPerMs <
            textWidth(context.back().text) + gap) {
            context.pop_back();
        }
        context.push_back(next);
    }
    return context;
}

}  // namespace

TimeTicks MakeTimeTicks(qint64 fromMs, qint64 toMs, double widthPx, double minSpacingPx,
                        const TextWidth& textWidth, const QLocale& locale) {
    TimeTicks result;
    if (toMs <= fromMs || !(widthPx > 0)) {
        return result;
    }
    const double pxPerMs = widthPx / static_cast<double>(toMs - fromMs);
    for (const Step& step : kSteps) {
        // A step with two marks or more in the span that cannot stand far
        // enough apart is not even counted (a span of years would count
        // millions of minutes).
        const qint64 longest = LongestLength(step);
        if (toMs - fromMs >= 2 * longest && static_cast<double>(longest) * pxPerMs < minSpacingPx) {
            continue;
        }
        const std::vector<qint64> dates = Dates(step, fromMs, toMs);
        if (dates.empty()) {
            continue;  // a coarser step may have one
        }
        double spacing = std::numeric_limits<double>::infinity();
        for (std::size_t i = 1; i < dates.size(); ++i) {
            spacing = std::min(spacing, static_cast<double>(dates[i] - dates[i - 1]) * pxPerMs);
        }
        // Full month names where they have room, else short ones.
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            std::vector<TimeTick> ticks;
            double widest = 0;
            for (qint64 ms : dates) {
                ticks.push_back({ms, Label(step.unit, ms, locale, format)});
                widest = std::max(widest, textWidth(ticks.back().text));
            }
            if (spacing >= std::max(minSpacingPx, widest * 1.5)) {
                result.ticks = std::move(ticks);
                result.context = Context(step.unit, fromMs, toMs, pxPerMs, textWidth, locale);
                return result;
            }
            if (step.unit != Unit::Month) {
                break;
            }
        }
    }
    return result;
}

std::vector<ValueTick> MakeValueTicks(double bottom, double top, double heightPx,
                                      double minSpacingPx, const QString& separator) {
    std::vector<ValueTick> ticks;
    if (!(top > bottom) || !(heightPx > 0) || !(minSpacingPx > 0) || !std::isfinite(top) ||
        !std::isfinite(bottom)) {
        return ticks;
    }
    const double most = std::max(1.0, std::floor(heightPx / minSpacingPx));
    const double least = (top - bottom) / most;  // the smallest step with room
    const double magnitude = std::pow(10.0, std::floor(std::log10(least)));
    double step = 10 * magnitude;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= least * (1 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    }
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    const auto first = static_cast<qint64>(std::ceil(bottom / step - 1e-9));
    const auto last = static_cast<qint64>(std::floor(top / step + 1e-9));
    for (qint64 k = first; k <= last; ++k) {
        const double value = static_cast<double>(k) * step;
        ticks.push_back({value, FormatValue(value, decimals, separator)});
    }
    return ticks;
}

std::pair<double, double> ValueRange(double low, double high) {
    if (high < low) {
        std::swap(low, high);
    }
    double margin = (high - low) / 20;
    if (!(margin > 0)) {
        margin = high != 0 ? std::abs(high) / 20 : 1;
    }
    return {std::max(0.0, low - margin), high + margin};
}

double ChartLayout::xOf(qint64 ms) const {
    if (!span) {
        return innerLeft + 0.5;
    }
    // The column as the journal counts it (JournalDatabase::buckets), in
    // whole numbers: a date on a column's edge falls on the same side.
    qint64 column = FloorDiv((ms - span->fromMs) * columns, span->length());
    if (span->contains(ms)) {
        column = std::min<qint64>(column, columns - 1);
    }
    return innerLeft + static_cast<double>(column) + 0.5;
}

qint64 ChartLayout::msAt(double x) const {
    if (!span) {
        return 0;
    }
    return span->fromMs +
           std::llround((x - innerLeft) * static_cast<double>(span->length()) / columns);
}

double ChartLayout::yOf(double value) const {
    return innerBottom - (value - bottom) / (top - bottom) * (innerBottom - innerTop);
}

double ChartLayout::valueAt(double y) const {
    return bottom + (innerBottom - y) / (innerBottom - innerTop) * (top - bottom);
}

ChartLayout MakeChartLayout(QSizeF size, double line, const TextWidth& textWidth,
                            const std::optional<ChartSpan>& span,
                            const std::function<std::pair<double, double>(int columns)>& valueRange,
                            const QString& separator, int& leftMargin) {
    ChartLayout l;
    l.span = span;
    const double top = line + 6;
    const double bottom = std::max(top + 2 * kChartInset + 1,
                                   std::floor(size.height() - (2 * line + kChartTickLength + 6)));
    const double right = std::floor(
        size.width() - std::max(12.0, std::ceil(textWidth(QStringLiteral("00:00")) / 2)));
    if (leftMargin == 0) {
        leftMargin =
            static_cast<int>(std::ceil(textWidth(QStringLiteral("0000")))) + kChartTickLength + 6;
    }
    // The value labels' width depends on the range, which the values give,
    // whose columns depend on the width left: a second pass when the first
    // guessed the labels' width wrong (only when the range changes much).
    for (int pass = 0; pass < 2; ++pass) {
        const double left =
            std::max(0.0, std::min<double>(leftMargin, right - 2 * kChartInset - 1));
        l.plot = QRectF(left, top, std::max(right - left, 2.0 * kChartInset + 1), bottom - top);
        l.innerLeft = left + kChartInset;
        l.columns = std::max(1, static_cast<int>(l.plot.width()) - 2 * kChartInset);
        l.innerTop = top + kChartInset;
        l.innerBottom = bottom - kChartInset;
        const auto [low, high] = valueRange(l.columns);
        std::tie(l.bottom, l.top) = ValueRange(low, high);
        l.valueTicks =
            MakeValueTicks(l.bottom, l.top, l.innerBottom - l.innerTop, line * 2.2, separator);
        double widest = 0;
        for (const ValueTick& tick : l.valueTicks) {
            widest = std::max(widest, textWidth(tick.text));
        }
        const int needed = static_cast<int>(std::ceil(widest)) + kChartTickLength + 6;
        if (needed == leftMargin) {
            break;
        }
        leftMargin = needed;
    }
    // Marks about a hundred pixels apart at least (seven lines of text).
    l.timeTicks = span ? MakeTimeTicks(span->fromMs, span->toMs, l.columns, line * 7, textWidth)
                       : TimeTicks{};
    return l;
}

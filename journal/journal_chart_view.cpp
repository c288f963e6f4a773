#include "journal_chart_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "journal/core/journal_numbers.h"

namespace {

// The room between the frame and the span's first and last columns and the
// range's ends, so that a marker there is drawn whole.
constexpr int kInset = 6;
// The marks of the axes outside the frame.
constexpr int kTickLength = 4;
// How far from the pointer a value is hovered, in pixels either side.
constexpr double kHoverPx = 8;
// The zoom of one step of the mouse wheel.
constexpr double kWheelZoom = 0.8;
// A left drag shorter than this is a click, not a span.
constexpr double kLeastSelection = 4;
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

}  // namespace

JournalChart::JournalChart(const QString& separator, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    setMouseTracking(true);
    setMinimumHeight(kMinimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    retranslate();
}

void JournalChart::retranslate() {
    setAccessibleName(tr("График"));
    setAccessibleDescription(
        tr("Колесо мыши меняет масштаб, перетаскивание левой кнопкой выделяет "
           "отрезок, правой кнопкой или с Shift сдвигает, двойной щелчок "
           "показывает весь период"));
}

QSize JournalChart::sizeHint() const {
    return {560, 280};
}

QSize JournalChart::minimumSizeHint() const {
    return {160, kMinimumHeight};
}

void JournalChart::setDatabase(const JournalDatabase* database) {
    if (database != database_) {
        zoom_.reset();
    }
    database_ = database;
    refresh();
}

void JournalChart::setParameter(Parameter parameter) {
    parameter_ = parameter;
    zoom_.reset();
    refresh();
}

void JournalChart::setPeriodDays(int days) {
    periodDays_ = std::max(days, 0);
    zoom_.reset();
    refresh();
}

void JournalChart::setBand(double low, double high) {
    bandLow_ = std::min(low, high);
    bandHigh_ = std::max(low, high);
    invalidate();
}

void JournalChart::refresh() {
    newest_.reset();
    extent_.reset();
    if (database_) {
        const QDateTime newest = database_->newest();
        if (newest.isValid()) {
            newest_ = MsOf(newest);
        }
        if (periodDays_ == 0) {
            extent_ = database_->extent(parameter_);
        }
    }
    resetPeriod();
    reread();
}

void JournalChart::addEntry(const JournalEntry& entry) {
    if (!database_ || !entry.taken.isValid()) {
        return;
    }
    // The period follows from the newest entry or the parameter's extent,
    // both known here: nothing but the span's values is read again.
    const qint64 taken = MsOf(entry.taken);
    const std::optional<double> value = entry.value(parameter_);
    bool moved = false;
    if (!newest_ || taken > *newest_) {
        newest_ = taken;
        moved = periodDays_ > 0;
    }
    if (periodDays_ == 0 && value) {
        const std::pair<qint64, qint64> grown =
            extent_
                ? std::make_pair(std::min(extent_->first, taken), std::max(extent_->second, taken))
                : std::make_pair(taken, taken);
        moved = grown != extent_;
        extent_ = grown;
    }
    if (moved) {
        resetPeriod();
    }
    if (moved || value) {
        reread();
    }
}

void JournalChart::resetPeriod() {
    period_.reset();
    if (periodDays_ > 0) {
        if (newest_) {
            period_ = Span{*newest_ - periodDays_ * kDayMs, *newest_};
        }
    } else if (extent_) {
        const auto [first, last] = *extent_;
        if (last - first < kMinSpanMs) {
            // A day around values too close to spread over the axis.
            const qint64 middle = first + (last - first) / 2;
            period_ = Span{middle - 12 * kHourMs, middle + 12 * kHourMs};
        } else {
            period_ = Span{first, last};
        }
    }
    // A zoomed span stays, moved into the period where it has moved on.
    if (zoom_) {
        const Span zoom = *zoom_;
        zoom_.reset();
        if (period_) {
            applyZoom(zoom.fromMs, std::min(zoom.length(), period_->length()));
        }
    }
    setHovered(std::nullopt);
}

void JournalChart::invalidate() {
    layout_.valid = false;
    update();
}

void JournalChart::reread() {
    ++generation_;
    invalidate();
}

std::optional<JournalChart::Span> JournalChart::span() const {
    return zoom_ ? zoom_ : period_;
}

void JournalChart::setSpan(qint64 fromMs, qint64 toMs) {
    if (!period_) {
        return;
    }
    if (toMs < fromMs) {
        std::swap(fromMs, toMs);
    }
    const qint64 least = std::min(kMinSpanMs, period_->length());
    const qint64 length = std::clamp(toMs - fromMs, least, period_->length());
    // Widened or narrowed around its middle.
    applyZoom(fromMs - (length - (toMs - fromMs)) / 2, length);
}

void JournalChart::showWholePeriod() {
    if (zoom_) {
        zoom_.reset();
        setHovered(std::nullopt);
        invalidate();
    }
}

void JournalChart::applyZoom(qint64 fromMs, qint64 length) {
    const Span& period = *period_;
    length = std::min(length, period.length());
    const qint64 from = std::clamp(fromMs, period.fromMs, period.toMs - length);
    const Span next{from, from + length};
    std::optional<Span> zoom;
    if (!(next == period)) {
        zoom = next;
    }
    if (zoom != zoom_) {
        zoom_ = zoom;
        setHovered(std::nullopt);
        invalidate();
    }
}

QRectF JournalChart::plotRect() const {
    ensureLayout();
    return layout_.plot;
}

double JournalChart::xOf(qint64 ms) const {
    ensureLayout();
    const auto shown = span();
    if (!shown) {
        return layout_.innerLeft + 0.5;
    }
    // The column as the journal counts it (JournalDatabase::buckets), in
    // whole numbers: a date on a column's edge falls on the same side.
    qint64 column = FloorDiv((ms - shown->fromMs) * layout_.columns, shown->length());
    if (shown->contains(ms)) {
        column = std::min<qint64>(column, layout_.columns - 1);
    }
    return layout_.innerLeft + static_cast<double>(column) + 0.5;
}

qint64 JournalChart::msAt(double x) const {
    ensureLayout();
    const auto shown = span();
    if (!shown) {
        return 0;
    }
    return shown->fromMs + std::llround((x - layout_.innerLeft) *
                                        static_cast<double>(shown->length()) / layout_.columns);
}

double JournalChart::yOf(double value) const {
    ensureLayout();
    const Layout& l = layout_;
    return l.innerBottom - (value - l.bottom) / (l.top - l.bottom) * (l.innerBottom - l.innerTop);
}

double JournalChart::valueAt(double y) const {
    ensureLayout();
    const Layout& l = layout_;
    return l.bottom + (l.innerBottom - y) / (l.innerBottom - l.innerTop) * (l.top - l.bottom);
}

std::pair<double, double> JournalChart::valueRange() const {
    ensureLayout();
    return {layout_.bottom, layout_.top};
}

const TimeTicks& JournalChart::timeTicks() const {
    ensureLayout();
    return layout_.timeTicks;
}

const std::vector<ValueTick>& JournalChart::valueTicks() const {
    ensureLayout();
    return layout_.valueTicks;
}

const std::vector<ChartBucket>& JournalChart::buckets() const {
    ensureLayout();
    return data_.buckets;
}

bool JournalChart::markersShown() const {
    // Markers where there is room for them; otherwise a one-pixel line: the
    // values lie closer than a wider line is wide (markers would run into a
    // blot), and it is the line the raster engine draws fastest (a wider,
    // smoothed line of a few hundred values took it a tenth of a second).
    constexpr qint64 kMarkerRoom = 8;  // pixels a marked value needs
    return valueCount() <= kMaxMarkers && valueCount() * kMarkerRoom <= plotRect().width();
}

qint64 JournalChart::valueCount() const {
    ensureLayout();
    return data_.count;
}

QColor JournalChart::bandColor() const {
    return Mix(palette().color(QPalette::Base), QColor(kBandGreen), 0.2);
}

QColor JournalChart::lineColor() const {
    return palette().color(QPalette::Highlight);
}

void JournalChart::ensureData(int columns) const {
    const auto shown = span();
    if (!database_ || !shown) {
        data_ = Data{};
        return;
    }
    if (data_.loaded && data_.span == *shown && data_.columns == columns &&
        data_.generation == generation_) {
        return;
    }
    Data data;
    data.span = *shown;
    data.columns = columns;
    data.generation = generation_;
    data.loaded = true;
    data.buckets = database_->buckets(parameter_, shown->fromMs, shown->toMs, columns);
    for (const ChartBucket& bucket : data.buckets) {
        data.count += bucket.count;
    }
    if (shown->fromMs > period_->fromMs) {
        data.before = neighbour(shown->fromMs, true);
    }
    if (shown->toMs < period_->toMs) {
        data.after = neighbour(shown->toMs, false);
    }
    data_ = std::move(data);
}

std::optional<ChartPoint> JournalChart::neighbour(qint64 ms, bool before) const {
    using Source = JournalDatabase::BucketSource;
    const Span period = *period_;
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
        if (to == period.toMs) {
            break;
        }
    }
    return std::nullopt;
}

double JournalChart::Between(const ChartPoint& a, const ChartPoint& b, double ms) {
    if (b.takenMs == a.takenMs) {
        return b.value;
    }
    return a.value + (b.value - a.value) * (ms - static_cast<double>(a.takenMs)) /
                         static_cast<double>(b.takenMs - a.takenMs);
}

std::pair<std::optional<double>, std::optional<double>> JournalChart::edgeValues() const {
    const Data& data = data_;
    std::optional<double> start, end;
    if (data.before) {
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

void JournalChart::ensureLayout() const {
    if (layout_.valid) {
        return;
    }
    Layout& l = layout_;
    const QFontMetricsF metrics(font());
    const double line = std::ceil(metrics.height());
    auto textWidth = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    // The caption's row above the frame; two rows of labels below it (the
    // marks and their context); the value labels left of it, as wide as
    // they need.
    const double top = line + 6;
    const double bottom =
        std::max(top + 2 * kInset + 1, std::floor(height() - (2 * line + kTickLength + 6)));
    const double right =
        std::floor(width() - std::max(12.0, std::ceil(textWidth(QStringLiteral("00:00")) / 2)));
    if (leftMargin_ == 0) {
        leftMargin_ =
            static_cast<int>(std::ceil(textWidth(QStringLiteral("0000")))) + kTickLength + 6;
    }
    const auto shown = span();
    // The value labels' width depends on the range, which the values give,
    // whose columns depend on the width left: a second pass when the first
    // guessed the labels' width wrong (only when the range changes much).
    for (int pass = 0; pass < 2; ++pass) {
        const double left = std::max(0.0, std::min<double>(leftMargin_, right - 2 * kInset - 1));
        l.plot = QRectF(left, top, std::max(right - left, 2.0 * kInset + 1), bottom - top);
        l.innerLeft = left + kInset;
        l.columns = std::max(1, static_cast<int>(l.plot.width()) - 2 * kInset);
        l.innerTop = top + kInset;
        l.innerBottom = bottom - kInset;
        double low = bandLow_;
        double high = bandHigh_;
        ensureData(l.columns);
        for (const ChartBucket& bucket : data_.buckets) {
            low = std::min(low, bucket.low);
            high = std::max(high, bucket.high);
        }
        const auto [start, end] = edgeValues();
        for (const std::optional<double>& edge : {start, end}) {
            if (edge) {
                low = std::min(low, *edge);
                high = std::max(high, *edge);
            }
        }
        std::tie(l.bottom, l.top) = ValueRange(low, high);
        l.valueTicks =
            MakeValueTicks(l.bottom, l.top, l.innerBottom - l.innerTop, line * 2.2, separator_);
        double widest = 0;
        for (const ValueTick& tick : l.valueTicks) {
            widest = std::max(widest, textWidth(tick.text));
        }
        const int needed = static_cast<int>(std::ceil(widest)) + kTickLength + 6;
        if (needed == leftMargin_) {
            break;
        }
        leftMargin_ = needed;
    }
    // Marks about a hundred pixels apart at least (seven lines of text).
    l.timeTicks = shown ? MakeTimeTicks(shown->fromMs, shown->toMs, l.columns, line * 7, textWidth)
                        : TimeTicks{};
    l.valid = true;
}

void JournalChart::paintEvent(QPaintEvent*) {
    ensureLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawAxes(painter);
    drawLine(painter);
}

void JournalChart::drawAxes(QPainter& painter) const {
    const Layout& l = layout_;
    const QPalette& colors = palette();
    const QColor base = colors.color(QPalette::Base);
    const QColor text = colors.color(QPalette::Text);
    const QColor labels = colors.color(QPalette::WindowText);
    const QColor frame = Mix(base, text, 0.35);
    const QFontMetricsF metrics(font());
    const double line = std::ceil(metrics.height());
    const QRectF& plot = l.plot;

    painter.fillRect(rect(), colors.window());
    painter.fillRect(plot, base);

    // The band, under the grid.
    const double bandTop = yOf(bandHigh_);
    const double bandBottom = yOf(bandLow_);
    painter.fillRect(QRectF(plot.left(), bandTop, plot.width(), bandBottom - bandTop), bandColor());

    painter.setPen(QPen(Mix(base, text, 0.12), 1));
    for (const ValueTick& tick : l.valueTicks) {
        const double y = Sharp(yOf(tick.value));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    for (const TimeTick& tick : l.timeTicks.ticks) {
        const double x = xOf(tick.ms);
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
        const double y = Sharp(yOf(tick.value));
        painter.setPen(QPen(frame, 1));
        painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
        painter.setPen(labels);
        painter.drawText(QRectF(0, y - line / 2, plot.left() - kTickLength - 3, line),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    const double tickRow = plot.bottom() + kTickLength + 1;
    for (const TimeTick& tick : l.timeTicks.ticks) {
        const double x = xOf(tick.ms);
        painter.setPen(QPen(frame, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        const double wide = metrics.horizontalAdvance(tick.text);
        const double left = std::clamp(x - wide / 2, 0.0, std::max(0.0, width() - wide));
        painter.setPen(labels);
        painter.drawText(QPointF(left, tickRow + ascent), tick.text);
    }
    // The context row: each label from where it starts to be true, the
    // changes marked by a line down from the frame.
    const double contextRow = tickRow + line + 1;
    for (std::size_t i = 0; i < l.timeTicks.context.size(); ++i) {
        const TimeTick& tick = l.timeTicks.context[i];
        double x = Sharp(std::max(xOf(tick.ms) - 0.5, plot.left()));
        if (i > 0 || tick.ms > span()->fromMs) {
            painter.setPen(QPen(frame, 1));
            painter.drawLine(QPointF(x, contextRow), QPointF(x, contextRow + line));
            x += 3;
        }
        const double wide = metrics.horizontalAdvance(tick.text);
        painter.setPen(labels);
        painter.drawText(QPointF(std::min(x, std::max(0.0, width() - wide)), contextRow + ascent),
                         tick.text);
    }

    // The caption above; a reminder of the way back while zoomed.
    painter.setPen(labels);
    const QString caption = ShownCaption(parameter_);
    painter.drawText(QPointF(plot.left(), 3 + ascent), caption);
    if (zoomed() && !exporting_) {
        const QString hint = tr("Двойной щелчок — весь период");
        const double wide = metrics.horizontalAdvance(hint);
        if (plot.left() + metrics.horizontalAdvance(caption) + 2 * line + wide < plot.right()) {
            painter.setPen(Mix(colors.color(QPalette::Window), labels, 0.6));
            painter.drawText(QPointF(plot.right() - wide, 3 + ascent), hint);
        }
    }
}

void JournalChart::drawLine(QPainter& painter) const {
    const Layout& l = layout_;
    const Data& data = data_;
    const QRectF& plot = l.plot;
    const QColor base = palette().color(QPalette::Base);
    const QColor color = lineColor();
    painter.save();
    painter.setClipRect(plot);

    if (data.buckets.empty() && !(data.before && data.after)) {
        painter.setPen(Mix(base, palette().color(QPalette::Text), 0.6));
        painter.drawText(
            plot, Qt::AlignCenter,
            periodDays_ > 0 ? tr("Нет измерений за этот период") : tr("Нет измерений"));
        painter.restore();
        return;
    }

    // Each column's values as its first, lowest, highest and last: a line
    // drawn one column at a time shows every rise and fall the column
    // holds, which is all a pixel can show.
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(data.buckets.size()) * 4 + 2);
    const double startMs = static_cast<double>(msAt(plot.left()));
    const double endMs = static_cast<double>(msAt(plot.right()));
    if (data.before) {
        const std::optional<ChartPoint> next =
            data.buckets.empty()
                ? data.after
                : ChartPoint{data.buckets.front().firstMs, data.buckets.front().first};
        if (static_cast<double>(data.before->takenMs) < startMs) {
            // Where the line to it leaves the frame.
            points << QPointF(plot.left(), yOf(Between(*data.before, *next, startMs)));
        } else {
            points << QPointF(xOf(data.before->takenMs), yOf(data.before->value));
        }
    }
    for (const ChartBucket& bucket : data.buckets) {
        const double first = xOf(bucket.firstMs);
        const double last = xOf(bucket.lastMs);
        points << QPointF(first, yOf(bucket.first));
        if (bucket.count > 2) {
            const double middle = Sharp((first + last) / 2);
            const bool rising = bucket.first <= bucket.last;
            points << QPointF(middle, yOf(rising ? bucket.low : bucket.high))
                   << QPointF(middle, yOf(rising ? bucket.high : bucket.low));
        }
        if (bucket.count > 1) {
            points << QPointF(last, yOf(bucket.last));
        }
    }
    if (data.after) {
        const std::optional<ChartPoint> previous =
            data.buckets.empty() ? data.before
                                 : ChartPoint{data.buckets.back().lastMs, data.buckets.back().last};
        if (static_cast<double>(data.after->takenMs) > endMs) {
            points << QPointF(plot.right(), yOf(Between(*previous, *data.after, endMs)));
        } else {
            points << QPointF(xOf(data.after->takenMs), yOf(data.after->value));
        }
    }

    const bool markers = markersShown();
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
            const double first = xOf(bucket.firstMs);
            const double last = xOf(bucket.lastMs);
            const double middle = Sharp((first + last) / 2);
            painter.drawEllipse(QPointF(first, yOf(bucket.first)), 3.5, 3.5);
            if (bucket.count > 2) {
                painter.drawEllipse(QPointF(middle, yOf(bucket.low)), 3.5, 3.5);
                painter.drawEllipse(QPointF(middle, yOf(bucket.high)), 3.5, 3.5);
            }
            if (bucket.count > 1) {
                painter.drawEllipse(QPointF(last, yOf(bucket.last)), 3.5, 3.5);
            }
        }
    }
    if (hovered_) {
        painter.setPen(QPen(color, 2));
        painter.setBrush(base);
        painter.drawEllipse(QPointF(xOf(hovered_->takenMs), yOf(hovered_->value)), 5.5, 5.5);
    }
    if (drag_ == Drag::Select) {
        const double from =
            std::clamp(std::min(pressPos_.x(), dragPos_.x()), plot.left(), plot.right());
        const double to =
            std::clamp(std::max(pressPos_.x(), dragPos_.x()), plot.left(), plot.right());
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(50);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.setBrush(fill);
        painter.drawRect(
            QRectF(Sharp(from), plot.top() + 0.5, std::floor(to - from), plot.height() - 1));
    }
    painter.restore();
}

void JournalChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate();
}

void JournalChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        leftMargin_ = 0;
        invalidate();
    }
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        update();
    }
}

void JournalChart::mousePressEvent(QMouseEvent* event) {
    if (!span()) {
        QWidget::mousePressEvent(event);
        return;
    }
    setHovered(std::nullopt);
    QToolTip::hideText();
    pressPos_ = event->position();
    dragPos_ = pressPos_;
    pressSpan_ = *span();
    if (event->button() == Qt::RightButton) {
        drag_ = Drag::PanPending;  // a pan when it moves, else the menu
    } else if (event->button() == Qt::LeftButton) {
        drag_ = event->modifiers() & Qt::ShiftModifier ? Drag::Pan : Drag::Select;
    } else {
        drag_ = Drag::None;
    }
    if (drag_ == Drag::Pan) {
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void JournalChart::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None) {
        const std::optional<ChartPoint> point = pointAt(event->position().toPoint());
        setHovered(point);
        if (point) {
            QToolTip::showText(event->globalPosition().toPoint(), pointText(*point), this);
        } else {
            QToolTip::hideText();
        }
        return;
    }
    dragPos_ = event->position();
    if (drag_ == Drag::PanPending &&
        (dragPos_ - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        drag_ = Drag::Pan;
        setCursor(Qt::ClosedHandCursor);
    }
    if (drag_ == Drag::Pan && period_) {
        ensureLayout();
        // The dates move with the pointer: a drag to the right shows
        // earlier dates.
        const double msPerPx = static_cast<double>(pressSpan_.length()) / layout_.columns;
        const auto moved = std::llround((dragPos_.x() - pressPos_.x()) * msPerPx);
        applyZoom(pressSpan_.fromMs - moved, pressSpan_.length());
    } else if (drag_ == Drag::Select) {
        update();
    }
}

void JournalChart::mouseReleaseEvent(QMouseEvent* event) {
    const Drag drag = drag_;
    drag_ = Drag::None;
    unsetCursor();
    dragPos_ = event->position();
    if (drag == Drag::Select && std::abs(dragPos_.x() - pressPos_.x()) >= kLeastSelection) {
        ensureLayout();
        const QRectF& plot = layout_.plot;
        setSpan(msAt(std::clamp(pressPos_.x(), plot.left(), plot.right())),
                msAt(std::clamp(dragPos_.x(), plot.left(), plot.right())));
    } else if (drag == Drag::PanPending && event->button() == Qt::RightButton) {
        showMenu(event->globalPosition().toPoint());
    }
    update();
}

void JournalChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::None;
        showWholePeriod();
    }
}

void JournalChart::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const double steps = (angle.y() != 0 ? angle.y() : angle.x()) / 120.0;
    const auto shown = span();
    if (!shown || steps == 0) {
        event->ignore();
        return;
    }
    // The date under the pointer stays under it.
    const qint64 anchor = std::clamp(msAt(event->position().x()), shown->fromMs, shown->toMs);
    const qint64 least = std::min(kMinSpanMs, period_->length());
    const auto length =
        std::clamp(static_cast<qint64>(std::llround(static_cast<double>(shown->length()) *
                                                    std::pow(kWheelZoom, steps))),
                   least, period_->length());
    const auto from =
        anchor - std::llround(static_cast<double>(anchor - shown->fromMs) *
                              static_cast<double>(length) / static_cast<double>(shown->length()));
    applyZoom(from, length);
    event->accept();
}

void JournalChart::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

void JournalChart::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's right button opens the menu when it is released without
    // a pan (mouseReleaseEvent); the keyboard's menu key opens it here.
    if (event->reason() != QContextMenuEvent::Mouse) {
        showMenu(event->globalPos());
    }
    event->accept();
}

void JournalChart::showMenu(const QPoint& globalPos) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("JournalChartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Сохранить график..."), this, &JournalChart::saveRequested);
    QAction* whole =
        menu->addAction(tr("Показать весь период"), this, &JournalChart::showWholePeriod);
    whole->setEnabled(zoomed());
    menu->popup(globalPos);
}

void JournalChart::setHovered(const std::optional<ChartPoint>& point) {
    const bool same =
        point.has_value() == hovered_.has_value() &&
        (!point || (point->takenMs == hovered_->takenMs && point->value == hovered_->value));
    if (!same) {
        hovered_ = point;
        update();
    }
}

std::optional<ChartPoint> JournalChart::pointAt(const QPoint& pos) const {
    const auto shown = span();
    if (!database_ || !shown || !plotRect().contains(pos)) {
        return std::nullopt;
    }
    const double msPerPx = static_cast<double>(shown->length()) / layout_.columns;
    const qint64 at = std::clamp(msAt(pos.x()), shown->fromMs, shown->toMs);
    const std::optional<ChartPoint> point =
        database_->nearest(parameter_, at, std::llround(kHoverPx * msPerPx));
    if (!point || !shown->contains(point->takenMs)) {
        return std::nullopt;
    }
    return point;
}

QString JournalChart::pointText(const ChartPoint& point) const {
    const ParameterInfo& info = Info(parameter_);
    QString text = DateOfMs(point.takenMs).toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                   QStringLiteral(": ") + FormatValue(point.value, info.decimals, separator_);
    if (*info.unit) {
        text += u' ' + QString::fromUtf8(info.unit);
    }
    return text;
}

bool JournalChart::saveImage(const QString& path) {
    // Twice the widget's size, as a screen of twice the density shows it:
    // the same layout and values, sharper.
    QImage image(size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(palette().color(QPalette::Window));
    const std::optional<ChartPoint> hovered = hovered_;
    const Drag drag = drag_;
    hovered_.reset();
    drag_ = Drag::None;
    exporting_ = true;
    render(&image);
    exporting_ = false;
    hovered_ = hovered;
    drag_ = drag;

    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (!image.save(&file, "PNG")) {
        error = file.error() != QFileDevice::NoError ? file.errorString()
                                                     : tr("не удалось записать PNG");
    } else if (!file.commit()) {
        error = file.errorString();
    }
    if (error.isEmpty()) {
        return true;
    }
    QMessageBox::warning(
        this, tr("Сохранение графика"),
        tr("График не сохранен в файл «%1»: %2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

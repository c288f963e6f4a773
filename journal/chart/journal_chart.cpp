/*
 * Puts a journal chart on screen by tying together the data, the layout, the painter and the mouse
 * handling. Changes to the data, band, size or font mark the shared layout stale and schedule a
 * repaint; nothing is laid out at that moment. The next paint or geometry query lays the chart out
 * once through ensureLayout, and later ones reuse that result until the next change. Mouse events
 * go to the interaction object, whose hovered value and selection are picked up again when
 * painting. Saving an image runs the same painting code into a bitmap.
 */
#include "journal_chart.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "journal/core/journal_numbers.h"
#include "journal_chart_painter.h"

namespace {

// How far from the pointer a value is hovered, in pixels either side.
constexpr double kHoverPx = 8;

}  // namespace

JournalChart::JournalChart(const QString& separator, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    // Without tracking, Qt sends move events only while a button is held, so hovering would get
    // none.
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
    data_.setDatabase(database);
    spanChanged();
}

void JournalChart::setParameter(Parameter parameter) {
    data_.setParameter(parameter);
    spanChanged();
}

void JournalChart::setPeriodDays(int days) {
    data_.setPeriodDays(days);
    spanChanged();
}

// The band takes part in the value axis's range, so a new one needs a new layout and not just a
// repaint. The hover stays, as the span is the same. Given 9 and 7, it keeps 7 as low and 9 as
// high.
void JournalChart::setBand(double low, double high) {
    bandLow_ = std::min(low, high);
    bandHigh_ = std::max(low, high);
    invalidate();
}

void JournalChart::refresh() {
    data_.refresh();
    spanChanged();
}

void JournalChart::addEntry(const JournalEntry& entry) {
    // A moved period also drops the hover, new values in the same period only redo the layout, and
    // an entry that changes neither costs no repaint.
    switch (data_.addEntry(entry)) {
        case JournalChartData::Change::Period:
            spanChanged();
            break;
        case JournalChartData::Change::Values:
            invalidate();
            break;
        case JournalChartData::Change::None:
            break;
    }
}

void JournalChart::setSpan(qint64 fromMs, qint64 toMs) {
    if (data_.setSpan(fromMs, toMs)) {
        spanChanged();
    }
}

void JournalChart::showSpan(qint64 fromMs, qint64 length) {
    if (data_.showSpan(fromMs, length)) {
        spanChanged();
    }
}

void JournalChart::showWholePeriod() {
    if (data_.showWholePeriod()) {
        spanChanged();
    }
}

void JournalChart::spanChanged() {
    interaction_.clearHover();
    invalidate();
}

// update() only queues a paint event, so several setters called in a row normally end in one
// layout and one repaint.
void JournalChart::invalidate() {
    laidOut_ = false;
    update();
}

void JournalChart::ensureLayout() const {
    if (laidOut_) {
        return;
    }
    const QFontMetricsF metrics(font());
    // The range callback asks data_ directly: going through values() would call ensureLayout again
    // while laidOut_ is still false and recurse without end. It takes the column count as an
    // argument because layout_ is not filled in yet.
    layout_ = MakeChartLayout(
        size(), std::ceil(metrics.height()),
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }, span(),
        [this](int columns) { return data_.values(columns).range(bandLow_, bandHigh_); },
        separator_, leftMargin_);
    laidOut_ = true;
}

const JournalChartData::Values& JournalChart::values() const {
    ensureLayout();
    return data_.values(layout_.columns);
}

// Asked between a change and its repaint, this and the queries below answer for the new layout,
// not for the picture still on screen.
QRectF JournalChart::plotRect() const {
    ensureLayout();
    return layout_.plot;
}

double JournalChart::xOf(qint64 ms) const {
    ensureLayout();
    return layout_.xOf(ms);
}

qint64 JournalChart::msAt(double x) const {
    ensureLayout();
    return layout_.msAt(x);
}

double JournalChart::yOf(double value) const {
    ensureLayout();
    return layout_.yOf(value);
}

double JournalChart::valueAt(double y) const {
    ensureLayout();
    return layout_.valueAt(y);
}

int JournalChart::columns() const {
    ensureLayout();
    return layout_.columns;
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
    return values().buckets;
}

bool JournalChart::markersShown() const {
    // Markers where there is room for them; otherwise a one-pixel line: the
    // values lie closer than a wider line is wide (markers would run into a
    // blot), and it is the line the raster engine draws fastest (a wider,
    // smoothed line of a few hundred values took it a tenth of a second).
    constexpr qint64 kMarkerRoom = 8;  // pixels a marked value needs
    // On a plot 800 pixels wide, 100 values get markers (100 * 8 = 800) and 101 do not. The fixed
    // limit matters only from 3200 pixels up.
    return valueCount() <= kMaxMarkers && valueCount() * kMarkerRoom <= plotRect().width();
}

qint64 JournalChart::valueCount() const {
    ensureLayout();
    return values().count;
}

QColor JournalChart::bandColor() const {
    return ChartBandColor(palette());
}

QColor JournalChart::lineColor() const {
    return ChartLineColor(palette());
}

void JournalChart::paintEvent(QPaintEvent*) {
    // layout_ is read directly below, not through a query that would lay it out first.
    ensureLayout();
    QPainter painter(this);
    PaintChart(painter,
               ChartScene{.rect = rect(),
                          .palette = palette(),
                          .font = font(),
                          .layout = layout_,
                          .values = values(),
                          .bandLow = bandLow_,
                          .bandHigh = bandHigh_,
                          .caption = ShownCaption(parameter()),
                          .zoomHint = zoomed() && !exporting_,
                          .periodDays = periodDays(),
                          .markers = markersShown(),
                          .hovered = exporting_ ? std::nullopt : interaction_.hovered(),
                          .selection = exporting_ ? std::nullopt : interaction_.selection()});
}

void JournalChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate();
}

void JournalChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        // The margin kept from earlier layouts belongs to the old font or style, so the next
        // layout starts from zero again.
        leftMargin_ = 0;
        invalidate();
    }
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A repaint is enough for the caption, which is fetched while painting.
        update();
    }
}

void JournalChart::mousePressEvent(QMouseEvent* event) {
    // A press the interaction does not take goes to QWidget, which ignores it so that the parent
    // can have it.
    if (!interaction_.press(event)) {
        QWidget::mousePressEvent(event);
    }
}

void JournalChart::mouseMoveEvent(QMouseEvent* event) {
    interaction_.move(event);
}

void JournalChart::mouseReleaseEvent(QMouseEvent* event) {
    interaction_.release(event);
}

void JournalChart::mouseDoubleClickEvent(QMouseEvent* event) {
    interaction_.doubleClick(event);
}

void JournalChart::wheelEvent(QWheelEvent* event) {
    interaction_.wheel(event);
}

void JournalChart::leaveEvent(QEvent* event) {
    interaction_.leave();
    QWidget::leaveEvent(event);
}

void JournalChart::contextMenuEvent(QContextMenuEvent* event) {
    interaction_.contextMenu(event);
}

std::optional<ChartPoint> JournalChart::pointAt(const QPoint& pos) const {
    const auto shown = span();
    if (!data_.database() || !shown || !plotRect().contains(pos)) {
        return std::nullopt;
    }
    // Turns the hover distance into time: 10 days over 800 columns is 1,080,000 ms a pixel, so 8
    // pixels reach 2 hours 24 minutes either side.
    const double msPerPx = static_cast<double>(shown->length()) / layout_.columns;
    const qint64 at = std::clamp(msAt(pos.x()), shown->fromMs, shown->toMs);
    const std::optional<ChartPoint> point = data_.nearest(at, std::llround(kHoverPx * msPerPx));
    // Near an edge the nearest value can lie just outside the shown span, where nothing is drawn
    // to point at.
    if (!point || !shown->contains(point->takenMs)) {
        return std::nullopt;
    }
    return point;
}

QString JournalChart::pointText(const ChartPoint& point) const {
    const ParameterInfo& info = Info(parameter());
    QString text = DateOfMs(point.takenMs).toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                   QStringLiteral(": ") + FormatValue(point.value, info.decimals, separator_);
    // The unit must point to a string; an empty one adds neither a space nor a unit.
    if (*info.unit) {
        text += u' ' + QString::fromUtf8(info.unit);
    }
    return text;
}

bool JournalChart::saveImage(const QString& path) {
    // Twice the widget's size, as a screen of twice the density shows it:
    // the same layout and values, sharper.
    QImage image(size() * 2, QImage::Format_ARGB32_Premultiplied);
    // Lets painting keep the widget's coordinates: a 560 by 280 chart fills 1120 by 560 pixels.
    // Without it the chart would cover only the top left quarter.
    image.setDevicePixelRatio(2);
    // A new QImage holds uninitialised pixels.
    image.fill(palette().color(QPalette::Window));
    // render() paints before it returns, so the flag covers this one painting. It must be down
    // again before the message box below, whose event loop can repaint the chart on screen.
    exporting_ = true;
    render(&image);
    exporting_ = false;

    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (!image.save(&file, "PNG")) {
        // A failed save gives no reason of its own: the file's error is used if there is one,
        // otherwise a general text.
        error = file.error() != QFileDevice::NoError ? file.errorString()
                                                     : tr("не удалось записать PNG");
    } else if (!file.commit()) {
        // Only commit() puts the new file in place of an old one at the path; after an earlier
        // failure it is not reached and the old file stays.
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

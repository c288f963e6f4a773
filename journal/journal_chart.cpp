/*
 * Draws one parameter of the journal over time, with its target range as a band behind the line.
 * refresh reads the points of the chosen period from the database into drawnPoints_, addEntry
 * changes that list in place, and redraw builds the series and axes from it and from the two
 * target boxes. The list must stay sorted by time, since thinning, insertion and the time axis
 * rely on it. The choices and each parameter's targets are kept in the settings when there are
 * any. Without Qt Charts a label takes the chart's place and redraw does nothing.
 */
#include "journal_chart.h"

#include "journal_database.h"

#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#ifdef PELAGRUM_HAVE_CHARTS
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#endif

namespace {

// Each parameter has keys of its own, ending in "Low" and "High", so changing the targets of one
// leaves the others alone.
QString TargetKey(Parameter parameter, const char* end) {
    return QStringLiteral("Journal/Targets/%1/%2")
        .arg(QString::fromLatin1(Info(parameter).key), QString::fromLatin1(end));
}

#ifdef PELAGRUM_HAVE_CHARTS
// More points than a chart is wide in pixels draw nothing more but cost
// their time: past this many, each of kBuckets spans of time keeps its
// first, lowest, highest and last point, which keeps the line's shape.
constexpr qsizetype kMaxDrawn = 2000;
// Four points from each of 500 spans make 2,000, the same as kMaxDrawn. The very last point comes
// out as bucket 500, one past the others, so the result can be slightly longer.
constexpr qsizetype kBuckets = 500;

// Expects points in order of time: a bucket is taken as one unbroken run of the list, found by
// walking until the bucket number changes.
QList<QPointF> Thinned(const QList<QPointF>& points) {
    if (points.size() <= kMaxDrawn) {
        return points;
    }
    QList<QPointF> kept;
    kept.reserve(kBuckets * 4);
    const double first = points.front().x();
    // At least 1, so that points all of one time do not divide by zero; they then share bucket 0.
    const double span = std::max(points.back().x() - first, 1.0);
    qsizetype start = 0;
    while (start < points.size()) {
        const auto bucket = static_cast<qsizetype>((points[start].x() - first) / span * kBuckets);
        qsizetype end = start;
        qsizetype low = start;
        qsizetype high = start;
        while (end < points.size() &&
               static_cast<qsizetype>((points[end].x() - first) / span * kBuckets) == bucket) {
            low = points[end].y() < points[low].y() ? end : low;
            high = points[end].y() > points[high].y() ? end : high;
            ++end;
        }
        // The lowest point may come after the highest, and one point may play several parts, so
        // the indices are sorted and repeats dropped: 10, 14, 12, 19 are kept as 10, 12, 14, 19,
        // and a bucket of a single point gives it once.
        QList<qsizetype> chosen{start, low, high, end - 1};
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (qsizetype index : chosen) {
            kept.append(points[index]);
        }
        start = end;
    }
    return kept;
}

#endif

}  // namespace

JournalChartPanel::JournalChartPanel(const QString& separator, QSettings* settings, QWidget* parent)
    : QWidget(parent), separator_(separator), settings_(settings) {
    parameter_ = new QComboBox(this);
    parameter_->setObjectName(QStringLiteral("JournalChartParameter"));
    // The items follow kParameters because parameter() turns the index straight into a Parameter;
    // the index is also what the settings store.
    for (const ParameterInfo& info : kParameters) {
        parameter_->addItem(QString::fromUtf8(info.caption));
    }
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("JournalChartPeriod"));
    // The order matters: periodStart compares the index with its period constants, and the
    // settings store it as a number.
    period_->addItems(
        {QStringLiteral("Все"), QStringLiteral("90 дней"), QStringLiteral("30 дней")});
    low_ = new QDoubleSpinBox(this);
    low_->setObjectName(QStringLiteral("JournalTargetLowEdit"));
    high_ = new QDoubleSpinBox(this);
    high_->setObjectName(QStringLiteral("JournalTargetHighEdit"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Параметр:"), this));
    choices->addWidget(parameter_);
    choices->addWidget(new QLabel(QStringLiteral("Период:"), this));
    choices->addWidget(period_);
    choices->addWidget(new QLabel(QStringLiteral("Цель от"), this));
    choices->addWidget(low_);
    choices->addWidget(new QLabel(QStringLiteral("до"), this));
    choices->addWidget(high_);
    choices->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);

#ifdef PELAGRUM_HAVE_CHARTS
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    values_ = new QLineSeries;
    values_->setPointsVisible(true);
    bandLow_ = new QLineSeries;
    bandHigh_ = new QLineSeries;
    band_ = new QAreaSeries(bandHigh_, bandLow_);
    band_->setName(QStringLiteral("Цель"));
    band_->setColor(QColor(60, 170, 90, 60));
    band_->setBorderColor(QColor(60, 170, 90, 120));
    // The band is added before the values so that the line is drawn over it.
    chart->addSeries(band_);
    chart->addSeries(values_);
    // Read once the series is in the chart, which has given it its pen by then; redraw goes back
    // to this width after a hairline.
    lineWidth_ = values_->pen().widthF();  // the theme's
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("dd.MM.yyyy"));
    valueAxis_ = new QValueAxis;
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    // Both series share the two axes, so that the band lies at the same scale as the values. The
    // axes have to belong to the chart before a series can be attached.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(band_), static_cast<QAbstractSeries*>(values_)}) {
        series->attachAxis(timeAxis_);
        series->attachAxis(valueAxis_);
    }
    view_ = new QChartView(chart, this);
    view_->setObjectName(QStringLiteral("JournalChart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(220);
    connect(values_, &QLineSeries::hovered, this, [this](const QPointF& point, bool state) {
        if (state) {
            QToolTip::showText(QCursor::pos(), pointText(point), view_);
        } else {
            QToolTip::hideText();
        }
    });
    layout->addWidget(view_, 1);
#else
    auto* missing = new QLabel(QStringLiteral("График не входит в эту сборку программы "
                                              "(нет библиотеки Qt Charts)."),
                               this);
    missing->setObjectName(QStringLiteral("JournalChartMissingLabel"));
    missing->setAlignment(Qt::AlignCenter);
    layout->addWidget(missing, 1);
#endif

    // Restored before the signals are connected, so that this neither writes the settings back nor
    // reads the journal. Clamping keeps a stored index that no longer fits from selecting nothing.
    if (settings_) {
        parameter_->setCurrentIndex(
            std::clamp(settings_->value(QStringLiteral("Journal/ChartParameter"), 0).toInt(), 0,
                       kParameterCount - 1));
        period_->setCurrentIndex(
            std::clamp(settings_->value(QStringLiteral("Journal/ChartPeriod"), 0).toInt(), 0, 2));
    }
    // Comes after the parameter is restored, as it loads the targets of the one selected.
    loadTargets();
    connect(parameter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (settings_) {
            settings_->setValue(QStringLiteral("Journal/ChartParameter"), index);
        }
        // The targets must be loaded first: refresh ends in redraw, which takes the band from the
        // two boxes.
        loadTargets();
        refresh();
    });
    connect(period_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (settings_) {
            settings_->setValue(QStringLiteral("Journal/ChartPeriod"), index);
        }
        refresh();
    });
    for (QDoubleSpinBox* edit : {low_, high_}) {
        // A new target moves the band and perhaps the value axis but no point, so the database is
        // not read.
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this] {
            saveTargets();
            redraw();
        });
    }
}

double JournalChartPanel::xOf(const QDateTime& taken) const {
    return xOf(taken.toMSecsSinceEpoch());
}

// Takes the offset from UTC off the time, so that local time shows the clock time the entry has in
// UTC. Three hours ahead of UTC, 12:00 UTC is placed at 09:00 UTC, which reads as 12:00 locally.
double JournalChartPanel::xOf(qint64 takenMs) const {
    return static_cast<double>(takenMs - offsetMs_);
}

// The reverse of xOf, exact as long as offsetMs_ is the one the x was made with. The result is in
// UTC, so it reads as the entry's own time.
QDateTime JournalChartPanel::dateAt(double x) const {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x) + offsetMs_, Qt::UTC);
}

Parameter JournalChartPanel::parameter() const {
    return static_cast<Parameter>(parameter_->currentIndex());
}

void JournalChartPanel::loadTargets() {
    const ParameterInfo& info = Info(parameter());
    for (QDoubleSpinBox* edit : {low_, high_}) {
        // A new range can change the value in the box. Unblocked, that would call saveTargets,
        // which would store the previous parameter's numbers under the new parameter's keys.
        const QSignalBlocker blocker(edit);
        // Set before the range and the value, since the box rounds both to its decimals. A
        // parameter without decimals still gets one here, but steps by 10.
        edit->setDecimals(std::max(info.decimals, 1));
        edit->setRange(info.minValue, info.maxValue);
        edit->setSingleStep(info.decimals == 0 ? 10 : 0.1);
    }
    // Both are blocked until both are set: a signal from low_ would save high_ while it still
    // holds the old target.
    const QSignalBlocker lowBlocker(low_);
    const QSignalBlocker highBlocker(high_);
    low_->setValue(settings_
                       ? settings_->value(TargetKey(parameter(), "Low"), info.targetLow).toDouble()
                       : info.targetLow);
    high_->setValue(
        settings_ ? settings_->value(TargetKey(parameter(), "High"), info.targetHigh).toDouble()
                  : info.targetHigh);
}

// Stores both boxes as they stand, even with the low target above the high one; redraw puts them
// in order.
void JournalChartPanel::saveTargets() {
    if (settings_) {
        settings_->setValue(TargetKey(parameter(), "Low"), low_->value());
        settings_->setValue(TargetKey(parameter(), "High"), high_->value());
    }
}

// The pointer is kept and used by later refreshes, so the database must live until another is set.
// Null empties the chart.
void JournalChartPanel::setDatabase(const JournalDatabase* database) {
    database_ = database;
    refresh();
}

QString JournalChartPanel::pointText(const QPointF& point) const {
    // The measured point nearest to where the pointer is on the line.
    const ParameterInfo& info = Info(parameter());
    QDateTime taken = dateAt(point.x());
    double value = point.y();
#ifdef PELAGRUM_HAVE_CHARTS
    // Looks in the full list and not in the thinned one, so a point that was left out of the
    // drawing can be named too. Distance is measured in time alone.
    const QList<QPointF>& points = drawnPoints_;
    if (!points.isEmpty()) {
        const auto nearest = std::min_element(
            points.begin(), points.end(), [&point](const QPointF& a, const QPointF& b) {
                return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
            });
        taken = dateAt(nearest->x());
        value = nearest->y();
    }
#endif
    QString text = taken.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(": ") +
                   FormatValue(value, info.decimals, separator_);
    // A parameter without a unit has an empty string here, not a null pointer, and gets no
    // trailing space.
    if (*info.unit) {
        text += u' ' + QString::fromUtf8(info.unit);
    }
    return text;
}

// Counted back from the newest entry and not from today, so a journal left alone for a year still
// shows its last days: with the newest on 31 March, 30 days start on 1 March. An invalid result
// means no limit.
QDateTime JournalChartPanel::periodStart() const {
    if (period_->currentIndex() == All || !newest_.isValid()) {
        return {};
    }
    return newest_.addDays(period_->currentIndex() == Days90 ? -90 : -30);
}

void JournalChartPanel::refresh() {
    // Set before any x is worked out: the points, the start of the period and the axis must all
    // use the same offset, so the old points are dropped along with the old one.
    offsetMs_ = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    drawnPoints_.clear();
    newest_ = database_ ? database_->newest() : QDateTime();
    if (database_) {
        const QDateTime from = periodStart();
        // A parameter without values in the period gives no span; the list stays empty and redraw
        // still shows the band.
        if (const auto span = database_->extent(
                parameter(), from.isValid() ? MsOf(from) : JournalDatabase::kNoLimit)) {
            for (const ChartBucket& bucket :
                 database_->buckets(parameter(), span->first, span->second + 1, 2000)) {
                drawnPoints_.append(QPointF(xOf(bucket.firstMs), bucket.first));
            }
        }
    }
    redraw();
}

void JournalChartPanel::addEntry(const JournalEntry& entry) {
    // A new entry changes one point at most, and the start of the period
    // when it is the newest: the journal is not read again.
    if (!newest_.isValid() || entry.taken > newest_) {
        // Moved on first, as periodStart below counts from it, and even when the entry has no
        // value for the parameter shown.
        newest_ = entry.taken;
    }
    const QDateTime from = periodStart();
    // Drops the points that a newer entry has pushed out of the period: over 30 days, going from
    // 10 May to 12 May moves the start from 10 April to 12 April. The list is sorted, so they are
    // all at its front; when none is left inside, the whole list goes.
    if (from.isValid()) {
        const double start = xOf(from);
        const auto kept =
            std::find_if(drawnPoints_.begin(), drawnPoints_.end(),
                         [start](const QPointF& point) { return point.x() >= start; });
        drawnPoints_.erase(drawnPoints_.begin(), kept);
    }
    const auto value = entry.value(parameter());
    // An entry may lack this parameter, or be entered late with a time before the period; neither
    // adds a point.
    if (value && (!from.isValid() || entry.taken >= from)) {
        const QPointF point(xOf(entry.taken), *value);
        // An entry can be older than those already drawn, so it goes to its place in time and not
        // to the end.
        const auto place =
            std::lower_bound(drawnPoints_.begin(), drawnPoints_.end(), point,
                             [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        drawnPoints_.insert(place, point);
    }
    redraw();
}

void JournalChartPanel::redraw() {
#ifdef PELAGRUM_HAVE_CHARTS
    const QList<QPointF>& points = drawnPoints_;
    values_->setName(parameter_->currentText());
    values_->setPointsVisible(points.size() <= kMaxMarkers);
    // A dense series is drawn with a hairline: its points lie closer than
    // the theme's line is wide, and a one-pixel line is the one the raster
    // engine draws without outlining every segment: with 2,000 points (a
    // journal of years) adding an entry took half as long again before.
    QPen pen = values_->pen();
    pen.setWidthF(points.size() <= kMaxMarkers ? lineWidth_ : 1.0);
    values_->setPen(pen);
    // Only the series is thinned; drawnPoints_ stays whole for the axes, the tooltip and later
    // entries.
    values_->replace(Thinned(points));

    // The time axis spans the points (a day either side of a single one, the
    // last 30 days when there is none); the band spans the axis.
    qint64 first = static_cast<qint64>(xOf(JournalNow().addDays(-30)));
    qint64 last = static_cast<qint64>(xOf(JournalNow()));
    if (!points.isEmpty()) {
        first = static_cast<qint64>(points.front().x());
        last = static_cast<qint64>(points.back().x());
    }
    // Less than two hours between the ends is too narrow for an axis labelled by date, so a day is
    // added on each side: a single point sits in the middle of two days.
    if (last - first < 2 * 3600 * 1000) {
        first -= 86400000;
        last += 86400000;
    }
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(first),
                        QDateTime::fromMSecsSinceEpoch(last));
    // The boxes may be filled in the wrong way round; the band is the range between them either
    // way.
    const double low = std::min(low_->value(), high_->value());
    const double high = std::max(low_->value(), high_->value());
    bandLow_->replace(
        {QPointF(static_cast<double>(first), low), QPointF(static_cast<double>(last), low)});
    bandHigh_->replace(
        {QPointF(static_cast<double>(first), high), QPointF(static_cast<double>(last), high)});

    // Starting from the targets keeps the band in view even when all values lie outside it.
    double bottom = low;
    double top = high;
    for (const QPointF& point : points) {
        bottom = std::min(bottom, point.y());
        top = std::max(top, point.y());
    }
    // A tenth of the height is left free above and below: targets of 4 and 10 with a highest value
    // of 12 give an axis from 3.2 to 12.8. The minimum of 0.01 keeps the axis from having no
    // height when everything is equal.
    const double margin = std::max((top - bottom) * 0.1, 0.01);
    valueAxis_->setRange(bottom - margin, top + margin);
    // With one decimal this gives "%.1f", so the labels show as many decimals as the parameter's
    // values.
    valueAxis_->setLabelFormat(QStringLiteral("%.") + QString::number(Info(parameter()).decimals) +
                               QStringLiteral("f"));
#endif
}

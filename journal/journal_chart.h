#pragma once

#include <QWidget>
#include <vector>

#include "journal_parameters.h"

class JournalDatabase;
class QComboBox;
class QDoubleSpinBox;
class QSettings;

#include <QList>
#include <QPointF>
#ifdef PELAGRUM_HAVE_CHARTS
class QAreaSeries;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
#endif

// The chart of one parameter over time: its entries (only those where it was
// measured) as points joined by lines on a date-time axis, for the whole
// journal or its last 90 or 30 days (counted back from the newest entry),
// with the shaded target band, whose limits are remembered per parameter in
// the settings (group "Journal"). Without Qt Charts in the build a label
// says so in the chart's place; the choices stay.
class JournalChartPanel : public QWidget {
    Q_OBJECT
public:
    enum Period { All, Days90, Days30 };

    JournalChartPanel(const QString& separator, QSettings* settings, QWidget* parent = nullptr);

    // The journal the chart shows.
    void setDatabase(const JournalDatabase* database);
    // Draws the chart anew from the journal.
    void refresh();
    // Shows one entry added to the journal.
    void addEntry(const JournalEntry& entry);

    Parameter parameter() const;
    // Where a journal date is on the time axis, and back. The axis shows local
    // time; the journal's dates are wall-clock times, moved by today's
    // offset from UTC (one look-up for the whole series).
    double xOf(const QDateTime& taken) const;
    double xOf(qint64 takenMs) const;  // taken.toMSecsSinceEpoch()
    QDateTime dateAt(double x) const;
    // The text a point shows when hovered: its date and value.
    QString pointText(const QPointF& point) const;
    // The points of the chosen parameter and period, oldest first (a long
    // series draws fewer, keeping its shape).
    const QList<QPointF>& points() const { return drawnPoints_; }

    // Markers are drawn on series of at most this many points.
    static constexpr qsizetype kMaxMarkers = 400;

private:
    void loadTargets();
    // The start of the period shown (invalid for the whole journal).
    QDateTime periodStart() const;
    // Draws the points, the band and the axes.
    void redraw();
    void saveTargets();

    QString separator_;
    QSettings* settings_;
    const JournalDatabase* database_ = nullptr;
    QComboBox* parameter_;
    QComboBox* period_;
    QDoubleSpinBox* low_;
    QDoubleSpinBox* high_;
    QList<QPointF> drawnPoints_;
    qint64 offsetMs_ = 0;
    QDateTime newest_;  // the journal's newest entry
#ifdef PELAGRUM_HAVE_CHARTS
    QChartView* view_ = nullptr;
    QLineSeries* values_ = nullptr;
    qreal lineWidth_ = 2;
    QLineSeries* bandLow_ = nullptr;
    QLineSeries* bandHigh_ = nullptr;
    QAreaSeries* band_ = nullptr;
    QDateTimeAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
#endif
};

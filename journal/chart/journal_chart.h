#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "journal_chart_axes.h"
#include "journal_chart_data.h"
#include "journal_chart_interaction.h"

// The chart of one parameter of the journal over time, drawn with QPainter:
// the measured values as a line (with markers while they are few), the
// shaded target band, a time axis in the unit that suits the span and a
// value axis at round steps. The mouse wheel zooms the time axis around the
// pointer, a span dragged with the left button is zoomed into, a drag with
// the right button or with Shift pans, a double click shows the whole
// period again; hovering shows the nearest measured value.
//
// It is drawn by hand. It shows one series and a band, little enough that a
// chart library adds nothing; Qt Charts, which drew it before, is not
// available to the Windows build and is deprecated since Qt 6.10; and the
// line is drawn from the journal's values per pixel column
// (JournalDatabase::buckets), read anew for every span and width, so that
// drawing costs the chart's width whatever the journal's length, where a
// chart library wants every point as an object of its own.
//
// Its parts: what it shows (JournalChartData, read from the journal), where
// (ChartLayout and the axes' rules, journal_chart_axes.h), the drawing
// (PaintChart, journal_chart_painter.h) and what the mouse does
// (JournalChartInteraction); the widget puts them together.
class JournalChart : public QWidget {
    Q_OBJECT
public:
    // A span of journal dates (journal milliseconds), both ends included.
    using Span = ChartSpan;

    explicit JournalChart(const QString& separator, QWidget* parent = nullptr);

    // What the chart shows. Each of them shows the whole period again.
    void setDatabase(const JournalDatabase* database);
    void setParameter(Parameter parameter);
    // The last `days` days up to the journal's newest entry (of any
    // parameter); 0 for the whole journal.
    void setPeriodDays(int days);
    Parameter parameter() const { return data_.parameter(); }
    int periodDays() const { return data_.periodDays(); }

    // The target band, in either order.
    void setBand(double low, double high);

    // Reads the period from the journal again, after changes made elsewhere;
    // a zoomed span stays where it is (within the new period).
    void refresh();
    // Shows an entry just added to the journal: the span's values are read
    // again when the entry is in it or moves the period, nothing else.
    void addEntry(const JournalEntry& entry);

    // The period: the last days chosen up to the newest entry, or the span
    // from the first to the last value of the parameter (a day around a
    // single one); nothing when there is nothing to show.
    std::optional<Span> period() const { return data_.period(); }
    // The span on the time axis: the period or a part of it zoomed into.
    std::optional<Span> span() const { return data_.span(); }
    bool zoomed() const { return data_.zoomed(); }
    // Zooms into a span, moved into the period and at least kMinSpanMs long
    // (the whole period when it covers it).
    void setSpan(qint64 fromMs, qint64 toMs);
    // Shows the span of `length` from `fromMs`, moved into the period (a
    // pan, a step of the wheel).
    void showSpan(qint64 fromMs, qint64 length);
    void showWholePeriod();

    // Where things are drawn, in the widget's coordinates: the frame of the
    // values, the pixel column of a date (the middle of the column its
    // values are drawn in) and a column's date, the row of a value and the
    // value of a row.
    QRectF plotRect() const;
    double xOf(qint64 ms) const;
    qint64 msAt(double x) const;
    double yOf(double value) const;
    double valueAt(double y) const;
    // The pixel columns of the span.
    int columns() const;
    // The value axis's range: the values shown and the band, with a margin.
    std::pair<double, double> valueRange() const;
    const TimeTicks& timeTicks() const;
    const std::vector<ValueTick>& valueTicks() const;

    // What the line is drawn from: the values of the span per pixel column.
    const std::vector<ChartBucket>& buckets() const;
    // How many values the span holds.
    qint64 valueCount() const;
    // Whether each value gets a marker (a short series with room for them) or
    // the line is one pixel wide (a dense one).
    bool markersShown() const;
    // The colours of the band and of the line, from the widget's palette.
    QColor bandColor() const;
    QColor lineColor() const;

    // The measured value the pointer at `pos` points at (the nearest in
    // time, a few pixels either side at most), and the text it shows:
    // "20.11.2026 09:30: 8,10 °dKH".
    std::optional<ChartPoint> pointAt(const QPoint& pos) const;
    QString pointText(const ChartPoint& point) const;

    // Writes the chart as a PNG at twice the widget's size (through
    // QSaveFile: a failed write leaves no partial file); says why in a
    // message box when it cannot.
    bool saveImage(const QString& path);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Markers are drawn on spans of at most this many values.
    static constexpr qint64 kMaxMarkers = 400;
    // The shortest span zoomed into.
    static constexpr qint64 kMinSpanMs = JournalChartData::kMinSpanMs;
    static constexpr int kMinimumHeight = 220;

signals:
    // «Сохранить график...» in the context menu: the panel asks for a file.
    void saveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Sets the texts that tell what the chart is, in the interface's language.
    void retranslate();
    // After the span or the period changed: no value hovered, laid out anew.
    void spanChanged();
    // Laid out and drawn anew.
    void invalidate();
    void ensureLayout() const;
    // The span's values as the layout has them.
    const JournalChartData::Values& values() const;

    QString separator_;
    JournalChartData data_;
    double bandLow_ = 0;
    double bandHigh_ = 0;
    mutable ChartLayout layout_;
    mutable bool laidOut_ = false;
    mutable int leftMargin_ = 0;
    JournalChartInteraction interaction_{*this};
    bool exporting_ = false;  // drawing the image to save: no hint, no hover
};

// The journal's chart, drawn into images from real SQLite files in a
// temporary folder: the band, the line, the axes' marks, zoom and pan, the
// hovered value, the period and an added entry, the saved PNG; and the
// values per column the chart is drawn from, against a reduction by hand.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <random>

#include "gui_test_support.h"
#include "journal/chart/journal_chart.h"
#include "journal/chart/journal_chart_axes.h"
#include "journal/chart/journal_chart_panel.h"
#include "journal/journal_database.h"
#include "journal/journal_form.h"
#include "journal_test_support.h"

// Texts and colours as gtest shows them when a check fails.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// Stands outside the unnamed namespace because argument-dependent lookup for a QColor searches the
// global namespace and would not find it in there. name() leaves the alpha out, so two colours
// that differ in alpha alone are printed alike.
void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

namespace {

using P = Parameter;
using Source = JournalDatabase::BucketSource;

// The LL keeps the products below in 64 bits: the 60 days used further down are 5,184,000,000 ms,
// more than a 32-bit int holds.
constexpr qint64 kMinuteMs = 60LL * 1000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

// Takes the date in the form "2026-11-01 08:00" and gives the milliseconds the chart and the
// database count in.
qint64 Ms(const char* taken) {
    return MsOf(DateFromText(QString::fromLatin1(taken)));
}

// An entry with one value; the others stay unset. The parameter's number is the index into
// `values`.
JournalEntry EntryAt(qint64 ms, P parameter, double value) {
    JournalEntry entry;
    entry.taken = DateOfMs(ms);
    entry.values[static_cast<std::size_t>(parameter)] = value;
    return entry;
}

// Leaves the dates out, so that a row of marks can be compared with a plain list of labels.
std::vector<QString> Texts(const std::vector<TimeTick>& ticks) {
    std::vector<QString> texts;
    for (const TimeTick& tick : ticks) {
        texts.push_back(tick.text);
    }
    return texts;
}

// How far apart two colours are (the largest difference of a channel).
int Distance(QColor a, QColor b) {
    // Alpha plays no part. For (10, 20, 30) and (12, 50, 29) the differences are 2, 30 and 1, so
    // the distance is 30.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Whether the pixel is mostly the line's colour (the line is drawn
// antialiased: a pixel it crosses in part is a mixture).
bool Inked(const QImage& image, int x, int y, const QColor& line, const QColor& base) {
    // A pixel outside the image has no ink, which lets InkedNear ask for rows past the edge.
    if (!image.rect().contains(x, y)) {
        return false;
    }
    const QColor pixel = image.pixelColor(x, y);
    // Both conditions are needed. With 200 between line and base, the pixel must be more than 100
    // from the base; and it must be nearer to the line than to the base, so that another strong
    // colour does not pass for the line.
    return Distance(pixel, base) * 2 > Distance(line, base) &&
           Distance(pixel, line) < Distance(pixel, base);
}

// Looks at the row of `y` and one row to each side, since an antialiased line may put most of its
// ink in a neighbouring row: for y = 57.8 these are rows 56, 57 and 58.
bool InkedNear(const QImage& image, int x, double y, const QColor& line, const QColor& base) {
    const int row = static_cast<int>(std::floor(y));
    for (int dy = -1; dy <= 1; ++dy) {
        if (Inked(image, x, row + dy, line, base)) {
            return true;
        }
    }
    return false;
}

// Delivers the event at once, before returning. `button` is the one that caused the event,
// `buttons` those held down; a plain hover has neither.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Goes through the middle, so the chart sees a move on the way as well as one at the end.
// mouseMove takes no modifiers: Shift reaches the widget with the press and the release alone.
// Positions are rounded to whole pixels.
void Drag(QWidget* widget, QPointF from, QPointF to, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(widget, button, modifiers, from.toPoint());
    QTest::mouseMove(widget, ((from + to) / 2).toPoint());
    QTest::mouseMove(widget, to.toPoint());
    QTest::mouseRelease(widget, button, modifiers, to.toPoint());
}

// `angle` is in eighths of a degree as Qt gives it, 120 for one notch of a common wheel. In these
// tests a positive angle zooms in and a negative one zooms out.
void Wheel(QWidget* widget, QPointF pos, int angle) {
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Gives each test a temporary folder with its own journal and settings. A test calls journal()
// first and then chart(), or builds a panel on database_: the chart is handed a plain pointer to
// the database, so opening the journal again would leave an earlier chart with a pointer to the
// destroyed one.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path() const { return folder_.filePath(QStringLiteral("journal.sqlite")); }
    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // The journal file with these entries, open.
    JournalDatabase& journal(const std::vector<JournalEntry>& entries) {
        database_ = std::make_unique<JournalDatabase>(path());
        EXPECT_TRUE(database_->writable()) << database_->problem().toStdString();
        // An empty list skips the write, which leaves a journal that is open and has no entries.
        if (!entries.empty()) {
            // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a
            // function that returns a reference cannot do.
            EXPECT_TRUE(database_->addNew(entries).ok) << database_->lastError().toStdString();
        }
        return *database_;
    }

    // A chart alone on the journal, of a fixed size, showing the parameter
    // with the band [low, high].
    JournalChart& chart(P parameter, double low, double high, QSize size = {1000, 320}) {
        // Each call replaces the chart, so a reference from an earlier call must not be used after
        // it.
        chart_ = std::make_unique<JournalChart>(QStringLiteral(","));
        chart_->resize(size);
        chart_->setDatabase(database_.get());
        chart_->setParameter(parameter);
        chart_->setBand(low, high);
        return *chart_;
    }

    // Renders without a screen. A new QImage has undefined contents, so it is filled first;
    // magenta makes a spot the widget left unpainted stand out against the colours the tests
    // expect.
    static QImage Draw(QWidget& widget) {
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        widget.render(&image);
        return image;
    }

    // The order of these members matters. host_ is built from the folder's path, so folder_ comes
    // first; members are destroyed in reverse, so the chart goes before the database it points to,
    // and the folder is removed last, after the database file is closed.
    QTemporaryDir folder_;
    TestHost host_{folder_.path()};
    std::unique_ptr<JournalDatabase> database_;
    std::unique_ptr<JournalChart> chart_;
};

// ---------------------------------------------------------------------------
// The values per column, against a reduction by hand of the same values.

struct Reduced {
    // A count of 0 marks a Reduced that holds nothing yet; the numbers beside it then mean
    // nothing.
    qint64 start = 0;  // of the summary (or the value's own date)
    qint64 firstMs = 0, lastMs = 0;
    double first = 0, low = 0, high = 0, last = 0;
    qint64 count = 0;

    // Parts must come in order of time, since `first` is kept from the earliest and `last` is
    // overwritten by each. Values 8.0, 7.5 and 8.4 give first 8.0, low 7.5, high 8.4, last 8.4 and
    // count 3. The first part is copied whole; compared with the initial 0 instead, `low` would
    // stay at 0.
    void take(const Reduced& part) {
        if (count == 0) {
            *this = part;
            return;
        }
        low = std::min(low, part.low);
        high = std::max(high, part.high);
        last = part.last;
        lastMs = part.lastMs;
        count += part.count;
    }
};

// The start of the summary that holds `ms`, computed here from the
// calendar: the hour, the day, the week from Monday.
qint64 SummaryStart(Source source, qint64 ms) {
    const QDateTime taken = DateOfMs(ms);
    switch (source) {
        case Source::Hours:
            // 13:17 goes to 13:00 of the same day.
            return MsOf(QDateTime(taken.date(), QTime(taken.time().hour(), 0), Qt::UTC));
        case Source::Days:
            return MsOf(QDateTime(taken.date(), QTime(0, 0), Qt::UTC));
        case Source::Weeks:
            // dayOfWeek() counts from 1 for Monday to 7 for Sunday. Wednesday 2026-09-02 is day 3,
            // so 1 - 3 = -2 days leads to Monday 2026-08-31.
            return MsOf(QDateTime(taken.date().addDays(1 - taken.date().dayOfWeek()), QTime(0, 0),
                                  Qt::UTC));
        default:
            // For Source::Entries each value is a summary of its own, at its own date.
            return ms;
    }
}

std::vector<ChartBucket> ReduceByHand(const std::map<qint64, double>& values, Source source,
                                      qint64 fromMs, qint64 toMs, int columns) {
    // The summaries first: each whole, in the column of its start.
    std::map<qint64, Reduced> summaries;
    // The map runs in order of date, which is the order Reduced::take() needs.
    for (const auto& [ms, value] : values) {
        const qint64 start = SummaryStart(source, ms);
        summaries[start].take({start, ms, ms, value, value, value, value, 1});
    }
    std::map<int, Reduced> byColumn;
    for (const auto& [start, summary] : summaries) {
        // A summary is in or out by its start alone. A week that begins before `fromMs` is left
        // out with all its values, even those inside the span, and one that begins at or before
        // `toMs` counts whole, even with values past it.
        if (start < fromMs || start > toMs) {
            continue;
        }
        // For a span from 0 to 1000 in 10 columns, a start of 999 falls in column 9; a start of
        // 1000 would give 10, so the minimum puts it in 9 as well. The span must not be empty, as
        // its length is the divisor.
        const auto column = static_cast<int>(
            std::min<qint64>((start - fromMs) * columns / (toMs - fromMs), columns - 1));
        byColumn[column].take(summary);
    }
    std::vector<ChartBucket> buckets;
    for (const auto& [column, r] : byColumn) {
        // Only columns that hold something are in the map, so empty ones have no bucket and the
        // result is in rising order of column.
        buckets.push_back({column, r.firstMs, r.lastMs, r.first, r.low, r.high, r.last, r.count});
    }
    return buckets;
}

TEST_F(ChartTest, TheValuesPerColumnAreThoseOfTheEntriesOrOfTheSummaries) {
    // Twelve weeks of a random journal: bursts a minute apart, hours and
    // days without a value, entries of another parameter between.
    std::mt19937 random(20261120);
    std::map<qint64, double> kh;
    std::vector<JournalEntry> entries;
    qint64 at = Ms("2026-09-02 13:17");  // a Wednesday
    const qint64 end = at + 12 * 7 * kDayMs;
    while (at < end) {
        // The seed is fixed, but the standard leaves the distributions' results to the library, so
        // the journal may differ between platforms. That does no harm, because the expected values
        // are computed from the same entries. About 15 entries in 100 are calcium and must not
        // turn up in the KH buckets.
        const int kind = std::uniform_int_distribution<>(0, 99)(random);
        if (kind < 15) {
            entries.push_back(EntryAt(at, P::Calcium, 420));
        } else {
            // Drawn as whole hundredths, from 6.00 to 11.00.
            const double value = std::uniform_int_distribution<>(600, 1100)(random) / 100.0;
            kh[at] = value;
            entries.push_back(EntryAt(at, P::Kh, value));
        }
        const int gap = std::uniform_int_distribution<>(0, 99)(random);
        // About 70 gaps in 100 are minutes, 25 are hours and 5 are days. The smallest is one
        // minute, so no two entries share a date and `kh` holds as many values as were written.
        at += gap < 70   ? kMinuteMs * std::uniform_int_distribution<>(1, 5)(random)
              : gap < 95 ? kHourMs * std::uniform_int_distribution<>(1, 9)(random)
                         : kDayMs * std::uniform_int_distribution<>(1, 4)(random);
    }
    JournalDatabase& db = journal(entries);

    // Spans that fit no summary: odd seconds, across weeks, a part of a day.
    const qint64 first = kh.begin()->first;
    const qint64 last = kh.rbegin()->first;
    // The first span ends exactly on the last value, which must land in the last column and not
    // one past it. The second has a week of nothing at each end. The last is a single hour: in
    // 1500 columns each is 2400 ms wide, so entries a minute apart leave most of them empty.
    const std::pair<qint64, qint64> spans[] = {
        {first, last},
        {first - 7 * kDayMs, last + 7 * kDayMs},
        {first + 3 * kDayMs + 1234567, last - 5 * kDayMs - 7654321},
        {Ms("2026-10-07 05:41") + 17000, Ms("2026-10-09 22:03") + 59999},
        {Ms("2026-10-20 11:00"), Ms("2026-10-20 11:00") + kHourMs},
    };
    // The sources are asked for by name here, so that each is checked on each span, including
    // those the chart itself would hardly use with it.
    for (const Source source : {Source::Entries, Source::Hours, Source::Days, Source::Weeks}) {
        for (const auto& [from, to] : spans) {
            for (const int columns : {1, 3, 17, 240, 1500}) {
                SCOPED_TRACE(testing::Message()
                             << "source " << static_cast<int>(source) << ", span "
                             << DateText(DateOfMs(from)).toStdString() << " - "
                             << DateText(DateOfMs(to)).toStdString() << ", " << columns
                             << " columns");
                const std::vector<ChartBucket> expected =
                    ReduceByHand(kh, source, from, to, columns);
                const std::vector<ChartBucket> read = db.buckets(P::Kh, from, to, columns, source);
                // An ASSERT, as the loop below uses one index for both lists.
                ASSERT_EQ(read.size(), expected.size()) << db.lastError().toStdString();
                for (std::size_t i = 0; i < read.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << "column " << expected[i].column);
                    EXPECT_EQ(read[i].column, expected[i].column);
                    EXPECT_EQ(read[i].firstMs, expected[i].firstMs);
                    EXPECT_EQ(read[i].lastMs, expected[i].lastMs);
                    // Compared exactly: each of these four is one of the stored values, picked and
                    // not computed, so there is no rounding to allow for.
                    EXPECT_EQ(read[i].first, expected[i].first);
                    EXPECT_EQ(read[i].low, expected[i].low);
                    EXPECT_EQ(read[i].high, expected[i].high);
                    EXPECT_EQ(read[i].last, expected[i].last);
                    EXPECT_EQ(read[i].count, expected[i].count);
                }
            }
        }
    }
    // Read as the chart reads them, from wherever suits: every value once.
    qint64 counted = 0;
    // No source is named, so the choice is left to buckets(). The sum must equal the number of KH
    // values: none lost, none counted in two columns, no calcium among them.
    for (const ChartBucket& bucket : db.buckets(P::Kh, first, last, 800)) {
        counted += bucket.count;
    }
    EXPECT_EQ(counted, static_cast<qint64>(kh.size()));
}

// ---------------------------------------------------------------------------
// What is drawn.

// The rows from `from` to `to` that no line of the value grid crosses.
std::vector<int> PlainRows(const JournalChart& chart, int from, int to) {
    // Rows within one pixel of a grid line are left out, as the line may be smeared over two. A
    // tick at y = 120.6 removes rows 119, 120 and 121.
    std::vector<int> rows;
    for (int row = from; row <= to; ++row) {
        bool grid = false;
        for (const ValueTick& tick : chart.valueTicks()) {
            grid = grid || std::abs(std::floor(chart.yOf(tick.value)) - row) <= 1;
        }
        if (!grid) {
            rows.push_back(row);
        }
    }
    return rows;
}

// A column at `near` or right of it that no line of the time grid crosses.
int FreeColumn(const JournalChart& chart, double near) {
    // Steps right until each time mark is at least 3 pixels away. Nothing stops it at the frame's
    // edge, so start well inside the plot.
    int x = static_cast<int>(near);
    auto busy = [&chart](int column) {
        for (const TimeTick& tick : chart.timeTicks().ticks) {
            if (std::abs(chart.xOf(tick.ms) - column) < 3) {
                return true;
            }
        }
        return false;
    };
    while (busy(x)) {
        ++x;
    }
    return x;
}

TEST_F(ChartTest, TheBandIsShadedBetweenTheRowsOfItsLimits) {
    // KH well above the band, so that the line crosses no row of it.
    journal({MakeEntry("2026-11-01 08:00", {{P::Kh, 11.5}}),
             MakeEntry("2026-11-10 08:00", {{P::Kh, 12.0}}),
             MakeEntry("2026-11-20 08:00", {{P::Kh, 11.8}})});
    // The band's upper limit is not set in this test: 9.0 is what the panel has for KH when the
    // settings hold nothing.
    JournalChartPanel panel(QStringLiteral(","), host_.settings());
    panel.resize(1000, 400);
    panel.show();
    panel.setDatabase(database_.get());
    Find<QComboBox>(&panel, "JournalChartParameter")->setCurrentIndex(static_cast<int>(P::Kh));
    JournalChart* chart = panel.chart();
    ASSERT_EQ(chart->objectName(), QStringLiteral("JournalChart"));
    const QColor base = chart->palette().color(QPalette::Base);

    // The band follows its fields.
    for (const double low : {7.0, 5.5}) {
        SCOPED_TRACE(low);
        // Set through the field, so the way from the spin box to the chart is tested too.
        Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->setValue(low);
        const QImage image = Draw(*chart);
        const int x = FreeColumn(*chart, chart->plotRect().center().x());
        // Asked again after each change: the value axis takes in the band, so a lower limit of 5.5
        // moves the rows of the other values as well.
        const double top = chart->yOf(9.0);
        const double bottom = chart->yOf(low);
        const QRectF plot = chart->plotRect();
        ASSERT_LT(top + 4, bottom);
        int inside = 0;
        // Starts at 11.0, below the lowest value of 11.5, so no checked row is crossed by the
        // line.
        for (int row : PlainRows(*chart, static_cast<int>(chart->yOf(11.0)),
                                 static_cast<int>(plot.bottom()) - 2)) {
            // Rows within a pixel of either limit satisfy neither branch, since the band's edge
            // may be blended there.
            if (row > top + 1 && row < bottom - 1) {
                EXPECT_EQ(image.pixelColor(x, row), chart->bandColor()) << "row " << row;
                ++inside;
            } else if (row < top - 1 || row > bottom + 1) {
                EXPECT_EQ(image.pixelColor(x, row), base) << "row " << row;
            }
        }
        // Keeps the test from passing when the loop found no row inside the band to look at.
        EXPECT_GT(inside, 20);
    }
}

TEST_F(ChartTest, EveryValueOfAShortSeriesHasAMarkerWhereTheAxesPutIt) {
    const std::vector<JournalEntry> entries = {
        MakeEntry("2026-06-01 08:00", {{P::Kh, 7.9}}),
        MakeEntry("2026-06-04 20:30", {{P::Kh, 8.6}}),
        MakeEntry("2026-06-05 07:15", {{P::Kh, 8.1}}),
        MakeEntry("2026-06-19 09:00", {{P::Kh, 6.8}}),
        MakeEntry("2026-07-02 08:00", {{P::Kh, 9.4}}),
        MakeEntry("2026-07-02 18:00", {{P::Kh, 9.1}}),
        MakeEntry("2026-07-30 08:00", {{P::Kh, 8.0}}),
        MakeEntry("2026-07-10 12:00", {{P::Calcium, 430}}),
    };
    journal(entries);
    JournalChart& c = chart(P::Kh, 7.0, 9.0);
    const QImage image = Draw(c);
    EXPECT_TRUE(c.markersShown());
    // Seven of the eight entries have KH; the calcium one must not be counted.
    EXPECT_EQ(c.valueCount(), 7);
    const QColor base = c.palette().color(QPalette::Base);
    for (const JournalEntry& entry : entries) {
        if (!entry.value(P::Kh)) {
            continue;
        }
        SCOPED_TRACE(DateText(entry.taken).toStdString());
        const double x = c.xOf(MsOf(entry.taken));
        const double y = c.yOf(*entry.value(P::Kh));
        ASSERT_TRUE(c.plotRect().contains(x, y));
        // The pixel at the marker's middle must be the line's colour to within 8 of 255 in each
        // channel.
        EXPECT_LT(
            Distance(image.pixelColor(static_cast<int>(x), static_cast<int>(y)), c.lineColor()), 8);
        // The mapping both ways.
        EXPECT_NEAR(c.valueAt(y), *entry.value(P::Kh), 1e-9);
        // A pixel stands for a stretch of time, so the way back from x to a date may be off by up
        // to one pixel's worth: the span's length over the plot's width.
        EXPECT_LE(std::abs(c.msAt(x) - MsOf(entry.taken)),
                  c.span()->length() / c.plotRect().width());
    }
    // The span is the values' extent.
    EXPECT_EQ(c.span()->fromMs, Ms("2026-06-01 08:00"));
    EXPECT_EQ(c.span()->toMs, Ms("2026-07-30 08:00"));
    // Between two values the line runs, away from them nothing.
    const double middleX = (c.xOf(Ms("2026-07-02 18:00")) + c.xOf(Ms("2026-07-30 08:00"))) / 2;
    // Halfway between 9.1 and 8.0 a straight line is at (9.1 + 8.0) / 2 = 8.55.
    EXPECT_TRUE(InkedNear(image, static_cast<int>(middleX), c.yOf(8.55), c.lineColor(), base));
    // 7.2 lies inside the band from 7.0 to 9.0, so this also checks that the band's shade is not
    // taken for ink.
    EXPECT_FALSE(InkedNear(image, static_cast<int>(middleX), c.yOf(7.2), c.lineColor(), base));
}

TEST_F(ChartTest, ADenseSeriesIsAOnePixelLineThatKeepsEveryPeak) {
    // Sixty days of a temperature probe every five minutes, and one reading
    // far above the rest: drawn from a column's lowest and highest values,
    // it stays on the chart however many values share its pixel.
    std::vector<JournalEntry> entries;
    // One value every five minutes is 288 a day and 17,280 in all, far more than the plot has
    // pixels across.
    const qint64 start = Ms("2026-03-01 00:00");
    const qint64 peak = Ms("2026-04-02 13:35");
    for (qint64 at = start; at < start + 60 * kDayMs; at += 5 * kMinuteMs) {
        // The usual values swing between 24.7 and 25.3, about one wave a day. The peak's time of
        // 13:35 is a multiple of five minutes from the start, so the loop does meet it.
        const double value = at == peak ? 29.5 : 25.0 + 0.3 * std::sin(at / double(kDayMs) * 6.28);
        entries.push_back(EntryAt(at, P::Temperature, value));
    }
    journal(entries);
    JournalChart& c = chart(P::Temperature, 24.5, 26.5);
    const QImage image = Draw(c);
    EXPECT_FALSE(c.markersShown());
    EXPECT_EQ(c.valueCount(), static_cast<qint64>(entries.size()));
    // No more than one bucket for each pixel column, whatever the number of values.
    EXPECT_LE(c.buckets().size(), static_cast<std::size_t>(c.plotRect().width()));
    const QColor base = c.palette().color(QPalette::Base);
    const QColor line = c.lineColor();
    // The peak's column reaches its row; no other column comes near it.
    const int peakColumn = static_cast<int>(c.xOf(peak));
    bool peakDrawn = false;
    // One column to each side is allowed, as the peak may be drawn in the column next to its exact
    // place.
    for (int x = peakColumn - 1; x <= peakColumn + 1; ++x) {
        peakDrawn = peakDrawn || InkedNear(image, x, c.yOf(29.5), line, base);
    }
    EXPECT_TRUE(peakDrawn);
    // The row of 28.0 is above the waves and above the band's 26.5, so the stroke up to the peak
    // at 29.5 is the one thing that may cross it.
    for (int x = static_cast<int>(c.plotRect().left()) + 1; x < c.plotRect().right() - 1; ++x) {
        if (std::abs(x - peakColumn) > 2) {
            ASSERT_FALSE(Inked(image, x, static_cast<int>(c.yOf(28.0)), line, base)) << x;
        }
    }
    // Each column's first value is on the line.
    for (const ChartBucket& bucket : c.buckets()) {
        ASSERT_TRUE(InkedNear(image, static_cast<int>(c.xOf(bucket.firstMs)), c.yOf(bucket.first),
                              line, base))
            << DateText(DateOfMs(bucket.firstMs)).toStdString();
    }
}

// ---------------------------------------------------------------------------
// The axes.

// The label a mark at `ms` has in the unit its label shows: its time, its
// day, its month (the first day), its year (the first of January).
QString LabelOf(qint64 ms, const QString& text) {
    // Gives an empty text when `ms` is not where a label of that kind belongs, so a mark such as
    // "март" placed on 2 March fails the comparison.
    const QDateTime taken = DateOfMs(ms);
    if (text.contains(u':')) {
        return taken.toString(QStringLiteral("HH:mm"));
    }
    bool number = false;
    // Month names do not parse as numbers and leave `number` false.
    text.toInt(&number);
    // Four digits mean a year, fewer a day of the month: "2026" must be at midnight on 1 January,
    // "25" at midnight on the 25th.
    if (number && text.size() == 4) {
        return taken.date().dayOfYear() == 1 && taken.time() == QTime(0, 0)
                   ? QString::number(taken.date().year())
                   : QString();
    }
    if (number) {
        return taken.time() == QTime(0, 0) ? QString::number(taken.date().day()) : QString();
    }
    // The name comes from the default locale, which has to be Russian for the labels expected
    // below.
    return taken.date().day() == 1 && taken.time() == QTime(0, 0)
               ? QLocale().standaloneMonthName(taken.date().month())
               : QString();
}

TEST_F(ChartTest, TheTimeAxisIsMarkedInTheUnitThatSuitsTheSpan) {
    // Five and a half years of daily tests.
    std::vector<JournalEntry> entries;
    // Entries from before 2021 to after 2026-01-01 make the period longer than each span below, so
    // setSpan() is not held back by the period's ends.
    for (qint64 at = Ms("2020-12-01 09:00"); at <= Ms("2026-06-30 09:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 8));
    }
    journal(entries);
    JournalChart& c = chart(P::Kh, 7, 9, QSize(1100, 320));
    const QFontMetricsF metrics(c.font());

    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::vector<QString> ticks;
        std::vector<QString> context;
    };
    // Marks on the very ends of a span are included: six hours from 08:00 give seven labels.
    // Context says what the labels leave out, the day for hours and the year for months; labels
    // that are years need none, so that list is empty.
    const Case cases[] = {
        {"six hours",
         "2026-03-10 08:00",
         "2026-03-10 14:00",
         {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00"},
         {"10 марта 2026"}},
        {"a night",
         "2026-03-10 18:00",
         "2026-03-11 06:00",
         {"18:00", "20:00", "22:00", "00:00", "02:00", "04:00", "06:00"},
         {"10 марта 2026", "11 марта 2026"}},
        {"ten days",
         "2026-02-25 00:00",
         "2026-03-07 00:00",
         {"25", "26", "27", "28", "1", "2", "3", "4", "5", "6", "7"},
         {"февраль 2026", "март 2026"}},
        {"three months",
         "2026-02-01 00:00",
         "2026-05-01 00:00",
         {"февраль", "март", "апрель", "май"},
         {"2026"}},
        {"five years",
         "2021-01-01 00:00",
         "2026-01-01 00:00",
         {"2021", "2022", "2023", "2024", "2025", "2026"},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        c.setSpan(Ms(test.from), Ms(test.to));
        // Checked first, since marks of a span the chart had altered would fail for a misleading
        // reason.
        ASSERT_EQ(c.span()->fromMs, Ms(test.from));
        ASSERT_EQ(c.span()->toMs, Ms(test.to));
        const TimeTicks& ticks = c.timeTicks();
        EXPECT_EQ(Texts(ticks.ticks), test.ticks);
        EXPECT_EQ(Texts(ticks.context), test.context);
        // Each label where its date is, inside the frame, apart from the
        // next by more than its width.
        for (std::size_t i = 0; i < ticks.ticks.size(); ++i) {
            const TimeTick& tick = ticks.ticks[i];
            // Works the label out again from the mark's date, so a right text in the wrong place
            // is caught.
            EXPECT_EQ(LabelOf(tick.ms, tick.text), tick.text);
            EXPECT_TRUE(c.plotRect().contains(c.xOf(tick.ms), c.plotRect().center().y()));
            if (i > 0) {
                EXPECT_GT(c.xOf(tick.ms) - c.xOf(ticks.ticks[i - 1].ms),
                          metrics.horizontalAdvance(tick.text));
            }
        }
        // A context label from where it holds: the span's start, then where
        // the day or month changes.
        if (!ticks.context.empty()) {
            // The first context label stands at the span's start even when nothing changes there,
            // such as 08:00 on 10 March.
            EXPECT_EQ(ticks.context.front().ms, Ms(test.from));
        }
        for (std::size_t i = 1; i < ticks.context.size(); ++i) {
            const QDateTime change = DateOfMs(ticks.context[i].ms);
            // For the night from 18:00 to 06:00 this is "11 марта 2026" at 00:00.
            EXPECT_EQ(change.time(), QTime(0, 0));
        }
    }
    // A double click shows the whole period again.
    Wheel(&c, c.plotRect().center(), 120);
    // Without a zoom to undo, the double click below would prove nothing.
    ASSERT_TRUE(c.zoomed());
    QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, c.plotRect().center().toPoint());
    EXPECT_FALSE(c.zoomed());
    EXPECT_EQ(c.span(), c.period());
}

TEST_F(ChartTest, ValueTicksAreRoundStepsWithTheJournalsSeparator) {
    struct Case {
        double bottom, top;
        std::vector<QString> texts;
    };
    // The step decides how many decimals the labels have, the same for the whole axis: from 6.85
    // to 9.4 in steps of 0.5 they run from "7,0" to "9,0". The ends themselves get no mark unless
    // they are on a step.
    const Case cases[] = {
        {0, 10.5, {"0", "2", "4", "6", "8", "10"}},
        {6.85, 9.4, {"7,0", "7,5", "8,0", "8,5", "9,0"}},
        {0.021, 0.107, {"0,04", "0,06", "0,08", "0,10"}},
        {380, 465, {"380", "400", "420", "440", "460"}},
        {1180, 1490, {"1200", "1250", "1300", "1350", "1400", "1450"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bottom);
        const std::vector<ValueTick> ticks =
            MakeValueTicks(test.bottom, test.top, 300, 40, QStringLiteral(","));
        std::vector<QString> texts;
        for (const ValueTick& tick : ticks) {
            texts.push_back(tick.text);
            // A mark outside the range would be drawn beyond the frame.
            EXPECT_GE(tick.value, test.bottom);
            EXPECT_LE(tick.value, test.top);
        }
        EXPECT_EQ(texts, test.texts);
    }
    // The range spans the values and the band with a margin, and never
    // goes below 0.
    EXPECT_EQ(ValueRange(0.0, 10.0), std::make_pair(0.0, 10.5));
    // The margin is a twentieth of the extent: 0.2 - 0.05 * 0.3 = 0.185, and below 7.9 - 0.05 *
    // 0.5 = 7.875. From 0 to 10 it adds 0.5 at the top, while the bottom is held at 0.
    EXPECT_EQ(ValueRange(0.2, 0.5).first, 0.185);
    EXPECT_EQ(ValueRange(7.9, 8.4).first, 7.875);
}

TEST_F(ChartTest, NitrateNearZeroHasNoNegativeTick) {
    journal({MakeEntry("2026-05-01 08:00", {{P::Nitrate, 0}}),
             MakeEntry("2026-05-08 08:00", {{P::Nitrate, 0.2}}),
             MakeEntry("2026-05-15 08:00", {{P::Nitrate, 0.05}}),
             MakeEntry("2026-05-22 08:00", {{P::Nitrate, 0}})});
    // One band lies well above the values, the other begins at 0 like the values do; in both cases
    // the margin below would reach under 0 if it were not cut off.
    for (const auto& [low, high] : {std::pair{2.0, 10.0}, std::pair{0.0, 0.25}}) {
        SCOPED_TRACE(high);
        JournalChart& c = chart(P::Nitrate, low, high);
        EXPECT_EQ(c.valueRange().first, 0);
        ASSERT_FALSE(c.valueTicks().empty());
        EXPECT_EQ(c.valueTicks().front().value, 0);
        for (const ValueTick& tick : c.valueTicks()) {
            EXPECT_GE(tick.value, 0);
            // Some locales write the minus as U+2212 instead of a hyphen, so both are looked for.
            EXPECT_FALSE(tick.text.startsWith(u'-') || tick.text.startsWith(QChar(0x2212)))
                << tick.text.toStdString();
        }
        // A value of 0 is drawn inside the frame, its marker whole.
        EXPECT_LT(c.yOf(0) + 3.5, c.plotRect().bottom());
    }
}

TEST_F(ChartTest, TheLabelsHaveRoomAtAnyWidth) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2020-01-01 09:00"); at <= Ms("2026-06-30 09:00"); at += 3 * kDayMs) {
        // Whole values from 400 to 459, a new one every three days.
        entries.push_back(EntryAt(at, P::Calcium, 400 + (at / kDayMs) % 60));
    }
    journal(entries);
    const std::pair<const char*, const char*> spans[] = {
        {"2026-03-10 08:00", "2026-03-10 14:00"},
        {"2026-02-25 00:00", "2026-03-07 00:00"},
        {"2026-02-01 00:00", "2026-05-01 00:00"},
        {"2020-01-01 09:00", "2026-06-30 09:00"},
    };
    // From narrower than is comfortable to very wide, each at the least height the chart allows,
    // where both axes have the least room.
    for (const int width : {160, 330, 640, 1280, 2560}) {
        JournalChart& c = chart(P::Calcium, 400, 450, QSize(width, JournalChart::kMinimumHeight));
        const QFontMetricsF metrics(c.font());
        for (const auto& [from, to] : spans) {
            SCOPED_TRACE(testing::Message() << width << " px, " << from << " - " << to);
            c.setSpan(Ms(from), Ms(to));
            ASSERT_GT(c.plotRect().width(), 0);
            ASSERT_GT(c.plotRect().height(), 0);
            EXPECT_TRUE(QRectF(c.rect()).contains(c.plotRect()));
            EXPECT_FALSE(c.timeTicks().ticks.empty());
            // `centred` says how the labels stand on their marks. Centred ones take half of each
            // width: labels of 50 and 40 pixels need more than 45 between marks. Context labels
            // begin at their mark and run right, so the whole width of the left one has to fit.
            auto apart = [&](const std::vector<TimeTick>& ticks, bool centred) {
                for (std::size_t i = 1; i < ticks.size(); ++i) {
                    const double room = c.xOf(ticks[i].ms) - c.xOf(ticks[i - 1].ms);
                    const double needed = centred ? (metrics.horizontalAdvance(ticks[i].text) +
                                                     metrics.horizontalAdvance(ticks[i - 1].text)) /
                                                        2
                                                  : metrics.horizontalAdvance(ticks[i - 1].text);
                    EXPECT_GT(room, needed) << ticks[i].text.toStdString();
                }
            };
            apart(c.timeTicks().ticks, true);
            apart(c.timeTicks().context, false);
            const std::vector<ValueTick>& values = c.valueTicks();
            EXPECT_GE(values.size(), 2u);
            for (std::size_t i = 1; i < values.size(); ++i) {
                // y grows downwards, so the lower value has the larger y and the difference is
                // positive.
                EXPECT_GT(c.yOf(values[i - 1].value) - c.yOf(values[i].value), metrics.height());
            }
            for (const ValueTick& tick : values) {
                // The labels stand left of the plot, so the plot's left edge is the room they
                // have.
                EXPECT_LE(metrics.horizontalAdvance(tick.text), c.plotRect().left());
            }
        }
        EXPECT_FALSE(Draw(c).isNull());
    }
}

// ---------------------------------------------------------------------------
// Zoom and pan.

TEST_F(ChartTest, TheWheelAndDragsZoomAndPanTheTimeAxis) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2025-01-01 08:00"); at <= Ms("2025-12-31 08:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 7.5 + (at / kDayMs) % 10 * 0.1));
    }
    journal(entries);
    JournalChart& c = chart(P::Kh, 7, 9);
    // A copy, as the span changes with each step below.
    const JournalChart::Span whole = *c.period();
    ASSERT_EQ(c.span(), whole);
    const double y = c.plotRect().center().y();
    // The time one pixel stands for, in milliseconds; the allowance for dates that go through
    // pixel positions.
    const double onePx = static_cast<double>(whole.length()) / c.plotRect().width();

    // The wheel zooms around the pointer: the date under it stays there.
    const double x = c.plotRect().left() + c.plotRect().width() * 0.3;
    // Read before the wheel turns, because the same x means another date once the span has
    // changed.
    const qint64 under = c.msAt(x);
    Wheel(&c, QPointF(x, y), 120);
    ASSERT_TRUE(c.zoomed());
    // One notch in leaves 0.8 of the span.
    EXPECT_NEAR(static_cast<double>(c.span()->length()), whole.length() * 0.8, onePx);
    EXPECT_NEAR(static_cast<double>(c.msAt(x)), static_cast<double>(under), onePx);
    Wheel(&c, QPointF(x, y), 3 * 120);
    // Three notches in one event count as three: 0.8 * 0.8 * 0.8 = 0.512, on top of the 0.8 from
    // before.
    EXPECT_NEAR(static_cast<double>(c.span()->length()), whole.length() * 0.8 * 0.512, onePx);
    EXPECT_NEAR(static_cast<double>(c.msAt(x)), static_cast<double>(under), onePx);
    // Out again, no further than the period.
    Wheel(&c, QPointF(x, y), -20 * 120);
    // Twenty notches out would make the span many times the period; it stops at the period, and
    // that counts as not zoomed.
    EXPECT_FALSE(c.zoomed());
    EXPECT_EQ(c.span(), whole);
    // In, no further than an hour.
    Wheel(&c, QPointF(x, y), 80 * 120);
    // Eighty notches of 0.8 would shrink 364 days to about half a second, so the limit is what is
    // seen here.
    EXPECT_EQ(c.span()->length(), JournalChart::kMinSpanMs);
    c.showWholePeriod();

    // A span dragged with the left button is zoomed into.
    const double from = c.plotRect().left() + 200;
    const double to = c.plotRect().left() + 450;
    // Both dates are read before the drag, while the whole period is still shown.
    const qint64 fromMs = c.msAt(from);
    const qint64 toMs = c.msAt(to);
    // Dragged from right to left, so the chart has to put the two ends in order.
    Drag(&c, QPointF(to, y), QPointF(from, y), Qt::LeftButton);
    ASSERT_TRUE(c.zoomed());
    EXPECT_EQ(c.span()->fromMs, fromMs);
    EXPECT_EQ(c.span()->toMs, toMs);
    // A click is not a span.
    Drag(&c, QPointF(from, y), QPointF(from + 2, y), Qt::LeftButton);
    // Two pixels are too short for a span, and the zoom stays as it was.
    EXPECT_EQ(c.span()->fromMs, fromMs);

    // A drag with the right button, or with Shift, pans: the dates follow
    // the pointer.
    const JournalChart::Span zoomed = *c.span();
    // Measured anew, as a pixel stands for less time after the zoom.
    const double msPerPx = (c.msAt(600) - c.msAt(500)) / 100.0;
    Drag(&c, QPointF(500, y), QPointF(600, y), Qt::RightButton);
    EXPECT_EQ(c.span()->length(), zoomed.length());
    // Dragging right by 100 pixels pulls earlier dates into view, so the span begins 100 pixels'
    // worth earlier.
    EXPECT_NEAR(static_cast<double>(zoomed.fromMs - c.span()->fromMs), 100 * msPerPx, msPerPx);
    Drag(&c, QPointF(600, y), QPointF(450, y), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(c.span()->length(), zoomed.length());
    // 100 pixels right and then 150 left make 50 left in all, so the span begins 50 pixels' worth
    // later than at first.
    EXPECT_NEAR(static_cast<double>(c.span()->fromMs - zoomed.fromMs), 50 * msPerPx, msPerPx);
    // Not past the period's ends.
    Drag(&c, QPointF(100, y), QPointF(5000, y), Qt::RightButton);
    // The pointer goes far beyond the widget, yet the span stops at the period's start and keeps
    // its length instead of being cut.
    EXPECT_EQ(c.span()->fromMs, whole.fromMs);
    EXPECT_EQ(c.span()->length(), zoomed.length());

    // A right click without a drag opens the menu, whose second item shows
    // the whole period.
    QTest::mouseClick(&c, Qt::RightButton, Qt::NoModifier, QPoint(300, static_cast<int>(y)));
    // Waits with events running, since the menu need not be open yet when the click returns.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Сохранить график..."));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Показать весь период"));
    EXPECT_EQ(c.span()->fromMs, whole.fromMs);  // the click panned nothing
    actions[1]->trigger();
    // trigger() runs the action without closing the menu, and an open popup would go on taking the
    // mouse.
    menu->close();
    EXPECT_FALSE(c.zoomed());
}

TEST_F(ChartTest, AChangeOfParameterOrPeriodShowsItsWholePeriod) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2026-01-01 08:00"); at <= Ms("2026-06-01 08:00"); at += kDayMs) {
        JournalEntry entry = EntryAt(at, P::Kh, 8.1);
        // Each entry has both parameters, so a change from one to the other always finds values to
        // show.
        entry.values[static_cast<int>(P::Calcium)] = 420;
        entries.push_back(entry);
    }
    journal(entries);
    JournalChartPanel panel(QStringLiteral(","), host_.settings());
    panel.resize(1000, 400);
    panel.show();
    panel.setDatabase(database_.get());
    JournalChart* c = panel.chart();
    const QPointF middle = c->plotRect().center();
    auto* parameter = Find<QComboBox>(&panel, "JournalChartParameter");
    auto* period = Find<QComboBox>(&panel, "JournalChartPeriod");
    Wheel(c, middle, 240);
    ASSERT_TRUE(c->zoomed());
    parameter->setCurrentIndex(static_cast<int>(P::Kh));
    EXPECT_FALSE(c->zoomed());
    Wheel(c, middle, 240);
    // Zoomed again, because the change of parameter has just undone the first zoom.
    ASSERT_TRUE(c->zoomed());
    period->setCurrentIndex(JournalChartPanel::Days90);
    EXPECT_FALSE(c->zoomed());
    // The entries cover 151 days, so 90 is really a part of them.
    EXPECT_EQ(c->span()->length(), 90 * kDayMs);
    // The journal read again after a change elsewhere keeps the zoom.
    Wheel(c, middle, 240);
    // The span is kept to compare both its ends, not just the fact that the chart is zoomed.
    const auto zoomed = c->span();
    panel.refresh();
    EXPECT_EQ(c->span(), zoomed);
}

// ---------------------------------------------------------------------------
// The period, added entries, the hovered value.

TEST_F(ChartTest, ThePeriodEndsAtTheNewestEntryAndMovesOnWithAnAddedOne) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2026-01-01 08:00"); at <= Ms("2026-03-01 08:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 8.0 + (at / kDayMs) % 7 * 0.1));
    }
    // The newest entry has no KH: the period counts back from it all the same.
    entries.push_back(MakeEntry("2026-03-10 08:00", {{P::Calcium, 425}}));
    journal(entries);
    // Closes the file, as the form below opens it by its path.
    database_.reset();

    // Stored before the form is made, because the panel reads its choices when it is built.
    host_.settings()->setValue(QStringLiteral("Journal/ChartParameter"), static_cast<int>(P::Kh));
    host_.settings()->setValue(QStringLiteral("Journal/ChartPeriod"), JournalChartPanel::Days30);
    JournalForm form(&host_, path());
    form.resize(1000, 800);
    ShowAndActivate(&form);
    auto* c = Find<JournalChart>(&form, "JournalChart");
    ASSERT_NE(c, nullptr);
    // An ASSERT inside the lambda leaves the lambda only; the test goes on to its next step.
    auto check = [c](const char* newest, const char* firstShown, const char* lastShown) {
        const qint64 end = Ms(newest);
        // 30 days back from the newest entry, whichever parameter that entry has.
        ASSERT_EQ(c->span(), (JournalChart::Span{end - 30 * kDayMs, end}));
        const std::vector<ChartBucket>& buckets = c->buckets();
        ASSERT_FALSE(buckets.empty());
        EXPECT_EQ(buckets.front().firstMs, Ms(firstShown));
        EXPECT_EQ(buckets.back().lastMs, Ms(lastShown));
        for (const ChartBucket& bucket : buckets) {
            EXPECT_GE(bucket.firstMs, end - 30 * kDayMs);
        }
    };
    // 30 days before 10 March 2026 is 8 February, and the value at exactly 08:00 that day is still
    // shown. The last KH is that of 1 March, as the entry of 10 March has calcium alone.
    check("2026-03-10 08:00", "2026-02-08 08:00", "2026-03-01 08:00");

    // A newer entry moves the period on: the values it leaves go.
    ASSERT_TRUE(form.addEntry(MakeEntry("2026-03-20 08:00", {{P::Kh, 8.5}})));
    // The start moves to 18 February, and the ten values from 8 to 17 February drop out.
    check("2026-03-20 08:00", "2026-02-18 08:00", "2026-03-20 08:00");
    const QImage image = Draw(*c);
    const double newest = c->yOf(8.5);
    EXPECT_LT(Distance(image.pixelColor(static_cast<int>(c->xOf(Ms("2026-03-20 08:00"))),
                                        static_cast<int>(newest)),
                       c->lineColor()),
              8);
    // An older one inside the period shows; one before it does not.
    ASSERT_TRUE(form.addEntry(MakeEntry("2026-03-05 12:00", {{P::Kh, 9.9}})));
    ASSERT_TRUE(form.addEntry(MakeEntry("2026-01-15 12:00", {{P::Kh, 0.5}})));
    check("2026-03-20 08:00", "2026-02-18 08:00", "2026-03-20 08:00");
    // The range now goes from the band's lower limit of 7.0 to the added 9.9, so its top is 9.9 +
    // 0.05 * 2.9 = 10.045.
    EXPECT_EQ(c->valueRange().second, ValueRange(7.0, 9.9).second);
    // The 0.5 of 15 January is before the period and must not pull the axis down.
    EXPECT_GT(c->valueRange().first, 0.5);
    // What it shows is what it shows when read afresh.
    const std::vector<ChartBucket> shown = c->buckets();
    // Reads the whole span from the database again; the copy above was built up while entries were
    // added, and both ways must agree.
    c->refresh();
    ASSERT_EQ(c->buckets().size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(c->buckets()[i].firstMs, shown[i].firstMs);
        EXPECT_EQ(c->buckets()[i].count, shown[i].count);
    }
}

TEST_F(ChartTest, AZoomedSpanJoinsTheValuesBeyondItsEnds) {
    // KH every three days: zoomed into a day between two tests, the line
    // still runs across, at the height between them.
    journal({MakeEntry("2026-04-01 08:00", {{P::Kh, 7.0}}),
             MakeEntry("2026-04-04 08:00", {{P::Kh, 9.0}}),
             MakeEntry("2026-04-07 08:00", {{P::Kh, 8.0}})});
    JournalChart& c = chart(P::Kh, 7.9, 8.1);
    c.setSpan(Ms("2026-04-02 08:00"), Ms("2026-04-03 08:00"));
    // No value is inside the span, so the line drawn must come from the values on either side of
    // it.
    EXPECT_TRUE(c.buckets().empty());
    const QImage image = Draw(c);
    const QColor base = c.palette().color(QPalette::Base);
    const double middle = c.xOf(Ms("2026-04-02 20:00"));
    // 20:00 on 2 April is 36 of the 72 hours from 7.0 to 9.0, so the line is at 7.0 + 2.0 * 36 /
    // 72 = 8.0.
    EXPECT_TRUE(InkedNear(image, static_cast<int>(middle), c.yOf(8.0), c.lineColor(), base));
    // The value axis spans the line where it is shown.
    EXPECT_LE(c.valueRange().first, 7.0 + 2.0 / 3);
    // The span runs from 24 to 48 of the 72 hours, where the line goes from 7.0 + 2/3 to 7.0 +
    // 4/3. The band from 7.9 to 8.1 lies within that and does not widen the axis.
    EXPECT_GE(c.valueRange().second, 7.0 + 4.0 / 3);
    // The value of 7.0 itself is outside the span and must not stretch the axis down to it.
    EXPECT_GT(c.valueRange().first, 7.0);
}

TEST_F(ChartTest, HoveringShowsTheNearestValuesDateAndValue) {
    journal({MakeEntry("2026-08-01 08:00", {{P::Kh, 7.5}}),
             MakeEntry("2026-11-20 09:30", {{P::Kh, 8.1}}),
             MakeEntry("2026-12-10 08:00", {{P::Kh, 8.4}}),
             MakeEntry("2026-10-01 08:00", {{P::Calcium, 430}})});
    JournalChart& c = chart(P::Kh, 7, 9);
    const qint64 taken = Ms("2026-11-20 09:30");
    // Four pixels right of the value and at the height of 7.2 instead of 8.1: the nearest value is
    // found by its date, so the pointer need not be on the line.
    const QPoint near(static_cast<int>(c.xOf(taken)) + 4, static_cast<int>(c.yOf(7.2)));
    const auto point = c.pointAt(near);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->takenMs, taken);
    // KH has two decimals and its unit, with the separator the chart was given.
    EXPECT_EQ(c.pointText(*point), QStringLiteral("20.11.2026 09:30: 8,10 °dKH"));
    // Where no value is near (the calcium entry's date), none.
    EXPECT_FALSE(c.pointAt(QPoint(static_cast<int>(c.xOf(Ms("2026-10-01 08:00"))), near.y())));
    EXPECT_FALSE(c.pointAt(QPoint(2, near.y())));  // outside the frame
    // The pointer over the frame shows it as a tooltip.
    c.show();
    SendMouse(&c, QEvent::MouseMove, near, Qt::NoButton, Qt::NoButton);
    // The tooltip may come a little after the move, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::text().isEmpty(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("20.11.2026 09:30: 8,10 °dKH"));
    // Its text is shared by the whole application and would otherwise still be there for whatever
    // looks at it next.
    QToolTip::hideText();

    // Units where the parameter has one; pH has none.
    c.setParameter(P::Ph);
    // A point made up by hand, as the journal has no pH: 8.126 is rounded to two decimals.
    EXPECT_EQ(c.pointText({taken, 8.126}), QStringLiteral("20.11.2026 09:30: 8,13"));
}

TEST_F(ChartTest, AnEmptyJournalShowsTheBandAndNoLine) {
    journal({});
    JournalChart& c = chart(P::Kh, 7, 9);
    // Without values there is no period, which is why it is optional; period() must be checked
    // before it is used.
    EXPECT_FALSE(c.period().has_value());
    EXPECT_TRUE(c.buckets().empty());
    const QImage image = Draw(c);
    const int x = static_cast<int>(c.plotRect().left()) + 20;
    const std::vector<int> rows =
        PlainRows(c, static_cast<int>(c.yOf(9.0)) + 2, static_cast<int>(c.yOf(7.0)) - 2);
    // Without this the loop could pass by having no rows to look at.
    ASSERT_FALSE(rows.empty());
    for (int row : rows) {
        EXPECT_EQ(image.pixelColor(x, row), c.bandColor()) << row;
    }
    // Nothing to zoom or pan.
    Wheel(&c, c.plotRect().center(), 120);
    Drag(&c, c.plotRect().center(), c.plotRect().center() + QPointF(100, 0), Qt::RightButton);
    // The wheel and the drag above must also do no harm with no span to change.
    EXPECT_FALSE(c.zoomed());
}

// ---------------------------------------------------------------------------
// The choices and the image.

TEST_F(ChartTest, TheChoicesAndEachParametersBandAreRemembered) {
    {
        // The panel lives in a block of its own, so it is gone before the settings are read back.
        JournalChartPanel panel(QStringLiteral(","), host_.settings());
        auto* parameter = Find<QComboBox>(&panel, "JournalChartParameter");
        auto* period = Find<QComboBox>(&panel, "JournalChartPeriod");
        ASSERT_EQ(parameter->count(), kParameterCount);
        for (int i = 0; i < kParameterCount; ++i) {
            EXPECT_EQ(parameter->itemText(i), QString::fromUtf8(kParameters[i].caption));
        }
        EXPECT_EQ(period->count(), 3);
        EXPECT_EQ(period->itemText(0), QStringLiteral("Все"));
        EXPECT_EQ(period->itemText(1), QStringLiteral("90 дней"));
        EXPECT_EQ(period->itemText(2), QStringLiteral("30 дней"));

        parameter->setCurrentIndex(static_cast<int>(P::Kh));
        period->setCurrentIndex(JournalChartPanel::Days30);
        Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->setValue(7.5);
        parameter->setCurrentIndex(static_cast<int>(P::Calcium));
        // The 7.5 just typed belongs to KH; calcium shows its own lower limit of 400.
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->value(), 400);
        Find<QDoubleSpinBox>(&panel, "JournalTargetHighEdit")->setValue(460);
        parameter->setCurrentIndex(static_cast<int>(P::Kh));
        // Back at KH, the typed limit returns beside the upper one of 9.0, which nobody has
        // changed; calcium's 460 has not spilled over.
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->value(), 7.5);
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetHighEdit")->value(), 9.0);
    }
    // Writes what is pending to the file before a second QSettings opens it.
    host_.settings()->sync();
    const QSettings stored(host_.settings()->fileName(), QSettings::IniFormat);
    // Each band is stored under a short name of its parameter, "kh" or "ca", while the chosen
    // parameter is stored as its number. Changing either would lose what users have saved.
    EXPECT_EQ(stored.value(QStringLiteral("Journal/Targets/kh/Low")).toDouble(), 7.5);
    EXPECT_EQ(stored.value(QStringLiteral("Journal/Targets/ca/High")).toDouble(), 460);
    EXPECT_EQ(stored.value(QStringLiteral("Journal/ChartParameter")).toInt(),
              static_cast<int>(P::Kh));
    EXPECT_EQ(stored.value(QStringLiteral("Journal/ChartPeriod")).toInt(),
              JournalChartPanel::Days30);

    JournalChartPanel again(QStringLiteral(","), host_.settings());
    EXPECT_EQ(again.parameter(), P::Kh);
    EXPECT_EQ(again.period(), JournalChartPanel::Days30);
    // period() is the choice in the box, periodDays() the days it stands for; both must follow the
    // stored value.
    EXPECT_EQ(again.chart()->periodDays(), 30);
    EXPECT_EQ(Find<QDoubleSpinBox>(&again, "JournalTargetLowEdit")->value(), 7.5);
    // The chart keeps its height however the window is shared out.
    EXPECT_GE(again.chart()->minimumSizeHint().height(), 220);
    EXPECT_GE(again.minimumSizeHint().height(), 220);
}

TEST_F(ChartTest, TheChartIsSavedAsAPngOfTwiceItsSize) {
    journal({MakeEntry("2026-06-01 08:00", {{P::Kh, 7.9}}),
             MakeEntry("2026-06-15 08:00", {{P::Kh, 8.6}}),
             MakeEntry("2026-06-29 08:00", {{P::Kh, 8.2}})});
    JournalChartPanel panel(QStringLiteral(","), host_.settings());
    panel.resize(700, 360);
    panel.show();
    panel.setDatabase(database_.get());
    Find<QComboBox>(&panel, "JournalChartParameter")->setCurrentIndex(static_cast<int>(P::Kh));
    JournalChart* c = panel.chart();
    ASSERT_TRUE(panel.saveImage(file("chart.png")));
    const QImage saved(file("chart.png"));
    // Twice as wide and twice as high, so a point of the widget is found at twice its coordinates
    // in the image.
    ASSERT_EQ(saved.size(), c->size() * 2);
    // Drawn as the widget is, at twice the scale.
    const int x = FreeColumn(*c, c->plotRect().center().x());
    const std::vector<int> rows =
        PlainRows(*c, static_cast<int>(c->yOf(9.0)) + 2, static_cast<int>(c->yOf(7.0)) - 2);
    ASSERT_FALSE(rows.empty());
    // The middle one of the free rows, well away from the band's edges.
    EXPECT_EQ(saved.pixelColor(2 * x, 2 * rows[rows.size() / 2]), c->bandColor());
    EXPECT_LT(Distance(saved.pixelColor(2 * static_cast<int>(c->xOf(Ms("2026-06-15 08:00"))),
                                        2 * static_cast<int>(c->yOf(8.6))),
                       c->lineColor()),
              8);

    // A file that cannot be written: a box says why, nothing is left.
    const QString missing = file("missing/chart.png");
    // Starts as true, so the false expected below must have come from saveImage().
    bool written = true;
    ASSERT_TRUE(AnswerModal([&] { written = panel.saveImage(missing); },
                            [](QWidget* dialog) {
                                auto* box = qobject_cast<QMessageBox*>(dialog);
                                ASSERT_NE(box, nullptr);
                                EXPECT_TRUE(box->text().contains(QStringLiteral("chart.png")));
                            }));
    EXPECT_FALSE(written);
    // The folder "missing" was never made, and a failed save must not leave a file there.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // The button asks for the file first; cancelled, nothing is written.
    ASSERT_TRUE(AnswerModal(
        [&] { Find<QPushButton>(&panel, "JournalChartSaveButton")->click(); },
        [](QWidget* dialog) { EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr); }));
    // The one image is the one saved at the start of the test.
    EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.png")}),
              QStringList{QStringLiteral("chart.png")});
}

}  // namespace

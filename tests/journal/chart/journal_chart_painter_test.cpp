// What the chart draws, into images from real SQLite files: the band, the
// line and its markers, an empty journal.

#include "chart_test_support.h"

namespace {

TEST_F(ChartTest, TheBandIsShadedBetweenTheRowsOfItsLimits) {
    // KH well above the band, so that the line crosses no row of it.
    journal({MakeEntry("2026-11-01 08:00", {{P::Kh, 11.5}}),
             MakeEntry("2026-11-10 08:00", {{P::Kh, 12.0}}),
             MakeEntry("2026-11-20 08:00", {{P::Kh, 11.8}})});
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
        Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->setValue(low);
        const QImage image = Draw(*chart);
        const int x = FreeColumn(*chart, chart->plotRect().center().x());
        const double top = chart->yOf(9.0);
        const double bottom = chart->yOf(low);
        const QRectF plot = chart->plotRect();
        ASSERT_LT(top + 4, bottom);
        int inside = 0;
        for (int row : PlainRows(*chart, static_cast<int>(chart->yOf(11.0)),
                                 static_cast<int>(plot.bottom()) - 2)) {
            if (row > top + 1 && row < bottom - 1) {
                EXPECT_EQ(image.pixelColor(x, row), chart->bandColor()) << "row " << row;
                ++inside;
            } else if (row < top - 1 || row > bottom + 1) {
                EXPECT_EQ(image.pixelColor(x, row), base) << "row " << row;
            }
        }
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
        EXPECT_LT(
            Distance(image.pixelColor(static_cast<int>(x), static_cast<int>(y)), c.lineColor()), 8);
        // The mapping both ways.
        EXPECT_NEAR(c.valueAt(y), *entry.value(P::Kh), 1e-9);
        EXPECT_LE(std::abs(c.msAt(x) - MsOf(entry.taken)),
                  c.span()->length() / c.plotRect().width());
    }
    // The span is the values' extent.
    EXPECT_EQ(c.span()->fromMs, Ms("2026-06-01 08:00"));
    EXPECT_EQ(c.span()->toMs, Ms("2026-07-30 08:00"));
    // Between two values the line runs, away from them nothing.
    const double middleX = (c.xOf(Ms("2026-07-02 18:00")) + c.xOf(Ms("2026-07-30 08:00"))) / 2;
    EXPECT_TRUE(InkedNear(image, static_cast<int>(middleX), c.yOf(8.55), c.lineColor(), base));
    EXPECT_FALSE(InkedNear(image, static_cast<int>(middleX), c.yOf(7.2), c.lineColor(), base));
}

TEST_F(ChartTest, ADenseSeriesIsAOnePixelLineThatKeepsEveryPeak) {
    // Sixty days of a temperature probe every five minutes, and one reading
    // far above the rest: drawn from a column's lowest and highest values,
    // it stays on the chart however many values share its pixel.
    std::vector<JournalEntry> entries;
    const qint64 start = Ms("2026-03-01 00:00");
    const qint64 peak = Ms("2026-04-02 13:35");
    for (qint64 at = start; at < start + 60 * kDayMs; at += 5 * kMinuteMs) {
        const double value = at == peak ? 29.5 : 25.0 + 0.3 * std::sin(at / double(kDayMs) * 6.28);
        entries.push_back(EntryAt(at, P::Temperature, value));
    }
    journal(entries);
    JournalChart& c = chart(P::Temperature, 24.5, 26.5);
    const QImage image = Draw(c);
    EXPECT_FALSE(c.markersShown());
    EXPECT_EQ(c.valueCount(), static_cast<qint64>(entries.size()));
    EXPECT_LE(c.buckets().size(), static_cast<std::size_t>(c.plotRect().width()));
    const QColor base = c.palette().color(QPalette::Base);
    const QColor line = c.lineColor();
    // The peak's column reaches its row; no other column comes near it.
    const int peakColumn = static_cast<int>(c.xOf(peak));
    bool peakDrawn = false;
    for (int x = peakColumn - 1; x <= peakColumn + 1; ++x) {
        peakDrawn = peakDrawn || InkedNear(image, x, c.yOf(29.5), line, base);
    }
    EXPECT_TRUE(peakDrawn);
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

TEST_F(ChartTest, AnEmptyJournalShowsTheBandAndNoLine) {
    journal({});
    JournalChart& c = chart(P::Kh, 7, 9);
    EXPECT_FALSE(c.period().has_value());
    EXPECT_TRUE(c.buckets().empty());
    const QImage image = Draw(c);
    const int x = static_cast<int>(c.plotRect().left()) + 20;
    const std::vector<int> rows =
        PlainRows(c, static_cast<int>(c.yOf(9.0)) + 2, static_cast<int>(c.yOf(7.0)) - 2);
    ASSERT_FALSE(rows.empty());
    for (int row : rows) {
        EXPECT_EQ(image.pixelColor(x, row), c.bandColor()) << row;
    }
    // Nothing to zoom or pan.
    Wheel(&c, c.plotRect().center(), 120);
    Drag(&c, c.plotRect().center(), c.plotRect().center() + QPointF(100, 0), Qt::RightButton);
    EXPECT_FALSE(c.zoomed());
}

}  // namespace

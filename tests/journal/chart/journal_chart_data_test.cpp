// What the chart shows: the period of a parameter or of the last days, an
// added entry, the values beyond a zoomed span.

#include "chart_test_support.h"

namespace {

TEST_F(ChartTest, AChangeOfParameterOrPeriodShowsItsWholePeriod) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2026-01-01 08:00"); at <= Ms("2026-06-01 08:00"); at += kDayMs) {
        JournalEntry entry = EntryAt(at, P::Kh, 8.1);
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
    ASSERT_TRUE(c->zoomed());
    period->setCurrentIndex(JournalChartPanel::Days90);
    EXPECT_FALSE(c->zoomed());
    EXPECT_EQ(c->span()->length(), 90 * kDayMs);
    // The journal read again after a change elsewhere keeps the zoom.
    Wheel(c, middle, 240);
    const auto zoomed = c->span();
    panel.refresh();
    EXPECT_EQ(c->span(), zoomed);
}

TEST_F(ChartTest, ThePeriodEndsAtTheNewestEntryAndMovesOnWithAnAddedOne) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2026-01-01 08:00"); at <= Ms("2026-03-01 08:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 8.0 + (at / kDayMs) % 7 * 0.1));
    }
    // The newest entry has no KH: the period counts back from it all the same.
    entries.push_back(MakeEntry("2026-03-10 08:00", {{P::Calcium, 425}}));
    journal(entries);
    database_.reset();

    host_.settings()->setValue(QStringLiteral("Journal/ChartParameter"), static_cast<int>(P::Kh));
    host_.settings()->setValue(QStringLiteral("Journal/ChartPeriod"), JournalChartPanel::Days30);
    JournalForm form(&host_, path());
    form.resize(1000, 800);
    ShowAndActivate(&form);
    auto* c = Find<JournalChart>(&form, "JournalChart");
    ASSERT_NE(c, nullptr);
    auto check = [c](const char* newest, const char* firstShown, const char* lastShown) {
        const qint64 end = Ms(newest);
        ASSERT_EQ(c->span(), (JournalChart::Span{end - 30 * kDayMs, end}));
        const std::vector<ChartBucket>& buckets = c->buckets();
        ASSERT_FALSE(buckets.empty());
        EXPECT_EQ(buckets.front().firstMs, Ms(firstShown));
        EXPECT_EQ(buckets.back().lastMs, Ms(lastShown));
        for (const ChartBucket& bucket : buckets) {
            EXPECT_GE(bucket.firstMs, end - 30 * kDayMs);
        }
    };
    check("2026-03-10 08:00", "2026-02-08 08:00", "2026-03-01 08:00");

    // A newer entry moves the period on: the values it leaves go.
    ASSERT_TRUE(form.addEntry(MakeEntry("2026-03-20 08:00", {{P::Kh, 8.5}})));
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
    EXPECT_EQ(c->valueRange().second, ValueRange(7.0, 9.9).second);
    EXPECT_GT(c->valueRange().first, 0.5);
    // What it shows is what it shows when read afresh.
    const std::vector<ChartBucket> shown = c->buckets();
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
    EXPECT_TRUE(c.buckets().empty());
    const QImage image = Draw(c);
    const QColor base = c.palette().color(QPalette::Base);
    const double middle = c.xOf(Ms("2026-04-02 20:00"));
    EXPECT_TRUE(InkedNear(image, static_cast<int>(middle), c.yOf(8.0), c.lineColor(), base));
    // The value axis spans the line where it is shown.
    EXPECT_LE(c.valueRange().first, 7.0 + 2.0 / 3);
    EXPECT_GE(c.valueRange().second, 7.0 + 4.0 / 3);
    EXPECT_GT(c.valueRange().first, 7.0);
}

}  // namespace

// The chart's axes: the marks of the time axis in the unit that suits the
// span, the value axis's round steps, the labels' room.

#include "chart_test_support.h"

namespace {

// The label a mark at `ms` has in the unit its label shows: its time, its
// day, its month (the first day), its year (the first of January).
QString LabelOf(qint64 ms, const QString& text) {
    // The text alone decides which unit is checked, in this order: a colon means a time, a
    // four-digit number a year, another number a day, anything else a month name. A mark that is
    // not at the start of its unit gives an empty string, which differs from the label and so
    // fails the test's comparison.
    const QDateTime taken = DateOfMs(ms);
    if (text.contains(u':')) {
        return taken.toString(QStringLiteral("HH:mm"));
    }
    bool number = false;
    // Just the success flag is wanted here; the number itself is read from the date below.
    text.toInt(&number);
    if (number && text.size() == 4) {
        // "2021" at 2021-01-01 00:00 gives "2021" back; the same text a day or an hour later gives
        // an empty string.
        return taken.date().dayOfYear() == 1 && taken.time() == QTime(0, 0)
                   ? QString::number(taken.date().year())
                   : QString();
    }
    if (number) {
        return taken.time() == QTime(0, 0) ? QString::number(taken.date().day()) : QString();
    }
    // The name comes from the default locale, so the chart's month labels have to be in that
    // language to match.
    return taken.date().day() == 1 && taken.time() == QTime(0, 0)
               ? QLocale().standaloneMonthName(taken.date().month())
               : QString();
}

TEST_F(ChartTest, TheTimeAxisIsMarkedInTheUnitThatSuitsTheSpan) {
    // Five and a half years of daily tests.
    std::vector<JournalEntry> entries;
    // The entries reach beyond both ends of all the spans below, so a span can be set without
    // running past the period.
    for (qint64 at = Ms("2020-12-01 09:00"); at <= Ms("2026-06-30 09:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 8));
    }
    // The journal must be filled first: chart() hands the open database to the chart it makes.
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
        // The expected marks hold for exactly this span, so a span that was moved or cut stops the
        // test here.
        ASSERT_EQ(c.span()->fromMs, Ms(test.from));
        ASSERT_EQ(c.span()->toMs, Ms(test.to));
        const TimeTicks& ticks = c.timeTicks();
        EXPECT_EQ(Texts(ticks.ticks), test.ticks);
        EXPECT_EQ(Texts(ticks.context), test.context);
        // Each label where its date is, inside the frame, apart from the
        // next by more than its width.
        for (std::size_t i = 0; i < ticks.ticks.size(); ++i) {
            const TimeTick& tick = ticks.ticks[i];
            EXPECT_EQ(LabelOf(tick.ms, tick.text), tick.text);
            // The height is the frame's middle, so this checks the horizontal place. Marks at the
            // span's ends, such as 08:00 and 14:00, lie on the frame's edge, which
            // QRectF::contains() counts as inside.
            EXPECT_TRUE(c.plotRect().contains(c.xOf(tick.ms), c.plotRect().center().y()));
            if (i > 0) {
                EXPECT_GT(c.xOf(tick.ms) - c.xOf(ticks.ticks[i - 1].ms),
                          metrics.horizontalAdvance(tick.text));
            }
        }
        // A context label from where it holds: the span's start, then where
        // the day or month changes.
        if (!ticks.context.empty()) {
            EXPECT_EQ(ticks.context.front().ms, Ms(test.from));
        }
        // The first label is left out because it stands at the span's start, which may be 18:00;
        // in the night case the second one must stand at 00:00 on 11 March.
        for (std::size_t i = 1; i < ticks.context.size(); ++i) {
            const QDateTime change = DateOfMs(ticks.context[i].ms);
            EXPECT_EQ(change.time(), QTime(0, 0));
        }
    }
    // A double click shows the whole period again.
    Wheel(&c, c.plotRect().center(), 120);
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
    // The expected step is the smallest of the 1, 2, 5 series for which step / (top - bottom) *
    // 300 is at least 40: from 0 to 10.5 a step of 2 gives 57, a step of 1 only 29. Marks start at
    // the first multiple inside the range, so 0.021 begins at 0,04, and the labels of one axis
    // share their number of decimals, hence "8,0" and "0,10".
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
            EXPECT_GE(tick.value, test.bottom);
            EXPECT_LE(tick.value, test.top);
        }
        EXPECT_EQ(texts, test.texts);
    }
    // The range spans the values and the band with a margin, and never
    // goes below 0.
    EXPECT_EQ(ValueRange(0.0, 10.0), std::make_pair(0.0, 10.5));
    // The margin is a twentieth of the distance: 0.3 * 0.05 = 0.015 below 0.2. In the check above,
    // 0 - 0.5 is held at 0 while the top still gets its 0.5.
    EXPECT_EQ(ValueRange(0.2, 0.5).first, 0.185);
    EXPECT_EQ(ValueRange(7.9, 8.4).first, 7.875);
}

TEST_F(ChartTest, NitrateNearZeroHasNoNegativeTick) {
    journal({MakeEntry("2026-05-01 08:00", {{P::Nitrate, 0}}),
             MakeEntry("2026-05-08 08:00", {{P::Nitrate, 0.2}}),
             MakeEntry("2026-05-15 08:00", {{P::Nitrate, 0.05}}),
             MakeEntry("2026-05-22 08:00", {{P::Nitrate, 0}})});
    // With either band the lowest value is 0, so a margin below it would reach under 0 if the
    // range were not held there.
    for (const auto& [low, high] : {std::pair{2.0, 10.0}, std::pair{0.0, 0.25}}) {
        SCOPED_TRACE(high);
        JournalChart& c = chart(P::Nitrate, low, high);
        EXPECT_EQ(c.valueRange().first, 0);
        ASSERT_FALSE(c.valueTicks().empty());
        EXPECT_EQ(c.valueTicks().front().value, 0);
        for (const ValueTick& tick : c.valueTicks()) {
            EXPECT_GE(tick.value, 0);
            // The text is checked apart from the value because a negative zero passes the
            // comparison with 0 yet could be written with a sign. Both the hyphen and the
            // typographic minus count.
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
        // The whole day number modulo 60 keeps the values from 400 to 459, partly above the band's
        // 450.
        entries.push_back(EntryAt(at, P::Calcium, 400 + (at / kDayMs) % 60));
    }
    journal(entries);
    const std::pair<const char*, const char*> spans[] = {
        {"2026-03-10 08:00", "2026-03-10 14:00"},
        {"2026-02-25 00:00", "2026-03-07 00:00"},
        {"2026-02-01 00:00", "2026-05-01 00:00"},
        {"2020-01-01 09:00", "2026-06-30 09:00"},
    };
    // The chart has its least height at all these widths, so the value labels are tested where
    // they are tightest.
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
            // Centred labels reach half their width to either side of their mark: widths of 30 and
            // 40 need 35 between the marks. A context label runs right from its mark, so the
            // earlier one needs its full width.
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
                // Values rise along the list while y grows downwards, so the lower value's y comes
                // first to make the difference positive.
                EXPECT_GT(c.yOf(values[i - 1].value) - c.yOf(values[i].value), metrics.height());
            }
            for (const ValueTick& tick : values) {
                // The value labels stand left of the frame, so the widest has to fit between the
                // widget's edge and the frame.
                EXPECT_LE(metrics.horizontalAdvance(tick.text), c.plotRect().left());
            }
        }
        // Painting runs once per width, with the last span still set.
        EXPECT_FALSE(Draw(c).isNull());
    }
}

}  // namespace

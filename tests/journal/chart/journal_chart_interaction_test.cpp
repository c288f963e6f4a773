// What the mouse does on the chart: the wheel and the drags zoom and pan the
// time axis, hovering shows the nearest value.

#include "chart_test_support.h"

namespace {

TEST_F(ChartTest, TheWheelAndDragsZoomAndPanTheTimeAxis) {
    std::vector<JournalEntry> entries;
    for (qint64 at = Ms("2025-01-01 08:00"); at <= Ms("2025-12-31 08:00"); at += kDayMs) {
        entries.push_back(EntryAt(at, P::Kh, 7.5 + (at / kDayMs) % 10 * 0.1));
    }
    journal(entries);
    JournalChart& c = chart(P::Kh, 7, 9);
    const JournalChart::Span whole = *c.period();
    ASSERT_EQ(c.span(), whole);
    const double y = c.plotRect().center().y();
    const double onePx = static_cast<double>(whole.length()) / c.plotRect().width();

    // The wheel zooms around the pointer: the date under it stays there.
    const double x = c.plotRect().left() + c.plotRect().width() * 0.3;
    const qint64 under = c.msAt(x);
    Wheel(&c, QPointF(x, y), 120);
    ASSERT_TRUE(c.zoomed());
    EXPECT_NEAR(static_cast<double>(c.span()->length()), whole.length() * 0.8, onePx);
    EXPECT_NEAR(static_cast<double>(c.msAt(x)), static_cast<double>(under), onePx);
    Wheel(&c, QPointF(x, y), 3 * 120);
    EXPECT_NEAR(static_cast<double>(c.span()->length()), whole.length() * 0.8 * 0.512, onePx);
    EXPECT_NEAR(static_cast<double>(c.msAt(x)), static_cast<double>(under), onePx);
    // Out again, no further than the period.
    Wheel(&c, QPointF(x, y), -20 * 120);
    EXPECT_FALSE(c.zoomed());
    EXPECT_EQ(c.span(), whole);
    // In, no further than an hour.
    Wheel(&c, QPointF(x, y), 80 * 120);
    EXPECT_EQ(c.span()->length(), JournalChart::kMinSpanMs);
    c.showWholePeriod();

    // A span dragged with the left button is zoomed into.
    const double from = c.plotRect().left() + 200;
    const double to = c.plotRect().left() + 450;
    const qint64 fromMs = c.msAt(from);
    const qint64 toMs = c.msAt(to);
    Drag(&c, QPointF(to, y), QPointF(from, y), Qt::LeftButton);
    ASSERT_TRUE(c.zoomed());
    EXPECT_EQ(c.span()->fromMs, fromMs);
    EXPECT_EQ(c.span()->toMs, toMs);
    // A click is not a span.
    Drag(&c, QPointF(from, y), QPointF(from + 2, y), Qt::LeftButton);
    EXPECT_EQ(c.span()->fromMs, fromMs);

    // A drag with the right button, or with Shift, pans: the dates follow
    // the pointer.
    const JournalChart::Span zoomed = *c.span();
    const double msPerPx = (c.msAt(600) - c.msAt(500)) / 100.0;
    Drag(&c, QPointF(500, y), QPointF(600, y), Qt::RightButton);
    EXPECT_EQ(c.span()->length(), zoomed.length());
    EXPECT_NEAR(static_cast<double>(zoomed.fromMs - c.span()->fromMs), 100 * msPerPx, msPerPx);
    Drag(&c, QPointF(600, y), QPointF(450, y), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(c.span()->length(), zoomed.length());
    EXPECT_NEAR(static_cast<double>(c.span()->fromMs - zoomed.fromMs), 50 * msPerPx, msPerPx);
    // Not past the period's ends.
    Drag(&c, QPointF(100, y), QPointF(5000, y), Qt::RightButton);
    EXPECT_EQ(c.span()->fromMs, whole.fromMs);
    EXPECT_EQ(c.span()->length(), zoomed.length());

    // A right click without a drag opens the menu, whose second item shows
    // the whole period.
    QTest::mouseClick(&c, Qt::RightButton, Qt::NoModifier, QPoint(300, static_cast<int>(y)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Сохранить график..."));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Показать весь период"));
    EXPECT_EQ(c.span()->fromMs, whole.fromMs);  // the click panned nothing
    actions[1]->trigger();
    menu->close();
    EXPECT_FALSE(c.zoomed());
}

TEST_F(ChartTest, HoveringShowsTheNearestValuesDateAndValue) {
    journal({MakeEntry("2026-08-01 08:00", {{P::Kh, 7.5}}),
             MakeEntry("2026-11-20 09:30", {{P::Kh, 8.1}}),
             MakeEntry("2026-12-10 08:00", {{P::Kh, 8.4}}),
             MakeEntry("2026-10-01 08:00", {{P::Calcium, 430}})});
    JournalChart& c = chart(P::Kh, 7, 9);
    const qint64 taken = Ms("2026-11-20 09:30");
    const QPoint near(static_cast<int>(c.xOf(taken)) + 4, static_cast<int>(c.yOf(7.2)));
    const auto point = c.pointAt(near);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->takenMs, taken);
    EXPECT_EQ(c.pointText(*point), QStringLiteral("20.11.2026 09:30: 8,10 °dKH"));
    // Where no value is near (the calcium entry's date), none.
    EXPECT_FALSE(c.pointAt(QPoint(static_cast<int>(c.xOf(Ms("2026-10-01 08:00"))), near.y())));
    EXPECT_FALSE(c.pointAt(QPoint(2, near.y())));  // outside the frame
    // The pointer over the frame shows it as a tooltip.
    c.show();
    SendMouse(&c, QEvent::MouseMove, near, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::text().isEmpty(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("20.11.2026 09:30: 8,10 °dKH"));
    QToolTip::hideText();

    // Units where the parameter has one; pH has none.
    c.setParameter(P::Ph);
    EXPECT_EQ(c.pointText({taken, 8.126}), QStringLiteral("20.11.2026 09:30: 8,13"));
}

}  // namespace

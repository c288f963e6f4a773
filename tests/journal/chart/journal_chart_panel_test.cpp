// The chart's panel: the choices and each parameter's band remembered, the
// chart saved as a PNG.

#include "chart_test_support.h"

namespace {

// A first panel takes the edits and is destroyed, the settings file is then read key by key, and a
// second panel built on the same settings has to come up in the same state. Neither panel is given
// a database, so choices and limits have to be kept without values to draw.
TEST_F(ChartTest, TheChoicesAndEachParametersBandAreRemembered) {
    {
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
        // 400 is what calcium shows before this test has set a limit for it; the 7.5 typed for KH
        // must not carry over when the parameter changes.
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->value(), 400);
        Find<QDoubleSpinBox>(&panel, "JournalTargetHighEdit")->setValue(460);
        parameter->setCurrentIndex(static_cast<int>(P::Kh));
        // Back on KH, the low limit returns as edited and the high one is still the untouched 9.0,
        // so the 460 set for calcium did not reach it.
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetLowEdit")->value(), 7.5);
        EXPECT_EQ(Find<QDoubleSpinBox>(&panel, "JournalTargetHighEdit")->value(), 9.0);
    }
    // Pending changes have to be in the file before it is opened by name through a second
    // QSettings.
    host_.settings()->sync();
    const QSettings stored(host_.settings()->fileName(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Journal/Targets/kh/Low")).toDouble(), 7.5);
    EXPECT_EQ(stored.value(QStringLiteral("Journal/Targets/ca/High")).toDouble(), 460);
    // Both choices are stored as the numbers of their enums, not as captions, so renumbering an
    // enum would change what an existing settings file means.
    EXPECT_EQ(stored.value(QStringLiteral("Journal/ChartParameter")).toInt(),
              static_cast<int>(P::Kh));
    EXPECT_EQ(stored.value(QStringLiteral("Journal/ChartPeriod")).toInt(),
              JournalChartPanel::Days30);

    JournalChartPanel again(QStringLiteral(","), host_.settings());
    EXPECT_EQ(again.parameter(), P::Kh);
    EXPECT_EQ(again.period(), JournalChartPanel::Days30);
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
    // Fatal, because the pixels below are looked up at doubled widget coordinates: widget point
    // (x, y) is image point (2x, 2y).
    ASSERT_EQ(saved.size(), c->size() * 2);
    // Drawn as the widget is, at twice the scale.
    const int x = FreeColumn(*c, c->plotRect().center().x());
    const std::vector<int> rows =
        PlainRows(*c, static_cast<int>(c->yOf(9.0)) + 2, static_cast<int>(c->yOf(7.0)) - 2);
    // An empty list would make the index of the middle row below run past its end.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(saved.pixelColor(2 * x, 2 * rows[rows.size() / 2]), c->bandColor());
    EXPECT_LT(Distance(saved.pixelColor(2 * static_cast<int>(c->xOf(Ms("2026-06-15 08:00"))),
                                        2 * static_cast<int>(c->yOf(8.6))),
                       c->lineColor()),
              8);

    // A file that cannot be written: a box says why, nothing is left.
    const QString missing = file("missing/chart.png");
    // Starts as true, so that the false expected below has to come from saveImage.
    bool written = true;
    // The call goes in as a lambda because saveImage shows a modal box and does not return until
    // the box is answered.
    ASSERT_TRUE(AnswerModal([&] { written = panel.saveImage(missing); },
                            [](QWidget* dialog) {
                                // A failed ASSERT returns from this lambda, not from the test; the
                                // null check keeps box->text() from being reached with another
                                // kind of dialog.
                                auto* box = qobject_cast<QMessageBox*>(dialog);
                                ASSERT_NE(box, nullptr);
                                EXPECT_TRUE(box->text().contains(QStringLiteral("chart.png")));
                            }));
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // The button asks for the file first; cancelled, nothing is written.
    ASSERT_TRUE(AnswerModal(
        [&] { Find<QPushButton>(&panel, "JournalChartSaveButton")->click(); },
        [](QWidget* dialog) { EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr); }));
    // The one PNG left is the chart.png of the successful save, so neither the failed save nor the
    // cancelled dialog added another to the folder.
    EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.png")}),
              QStringList{QStringLiteral("chart.png")});
}

}  // namespace

/*
 * Tests a page that turns an instrument reading into salinity, density and specific gravity at
 * 25/25 °C, working through its widgets. The fixture finds the widgets; the tests type values,
 * choose a scale, press the button and compare the shown texts with worked values. The check box
 * for a temperature-compensated instrument steers the flow: while it is ticked, the temperature
 * field is disabled and its number is left out of the calculation, so a test unticks it before
 * typing a temperature. Changing an input empties the results until the next press, and a refused
 * reading leaves them empty.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "convert_page_test.h"
#include "pages/page_checks.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

// The widgets are looked up by object name at each call and no pointers are kept. A widget renamed
// on the page has to be renamed here and in the tests' tables, which pass the same names.
class GravityPageTest : public ConvertPageTest {
protected:
    GravityPageTest() : ConvertPageTest("GravityPage") {}
    QWidget* page() { return Find<QWidget>(window(), "GravityPage"); }
    NumericField* reading() { return Find<NumericField>(page(), "SgReadingEdit"); }
    NumericField* temperature() { return Find<NumericField>(page(), "SgTempEdit"); }
    QRadioButton* scale(const char* name) { return Find<QRadioButton>(page(), name); }
    QCheckBox* compensated() { return Find<QCheckBox>(page(), "SgCompensatedCheck"); }
    QPushButton* button() { return Find<QPushButton>(page(), "SgCalculateButton"); }
    // The order matters: salinity, density, gravity. The default results, the labels at the start
    // and the expected lists of the cases are matched to the fields by position.
    std::vector<ResultField*> resultFields() {
        return {Find<ResultField>(page(), "SgSalinityResult"),
                Find<ResultField>(page(), "SgDensityResult"),
                Find<ResultField>(page(), "SgGravity2525Result")};
    }
    void calculate() { Click(button()); }
    QStringList results() { return ResultTexts(resultFields()); }
    void setCompensated(bool checked) { SetChecked(compensated(), checked); }
    // What the untouched inputs give: 1,0264 at 25 °C on the 25/25 °C scale. The third value
    // equals the reading, because the sample already is at the temperature of the scale. The list
    // is a local static, so the returned reference stays valid.
    static const QStringList& defaultResults() {
        static const QStringList shown = {"35,04", "1023,37", "1,0264"};
        return shown;
    }
};

TEST_F(GravityPageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // The texts follow from the numbers before them. For the reading, 1,0264 plus the step 0,0005
    // gives 1,0269; 1,0363 is cut to the upper end 1,0362 and 0,9954 raised to the lower end
    // 0,9955; 1.02345, typed with a point, is shown with four decimals and a comma as 1,0235.
    const FieldCase fields[] = {
        // From pure water at 35 °C on the 60/60 °F scale to 42 psu at -2 °C
        // on the 25/25 °C scale.
        {"SgReadingEdit", "Показание (удельный вес):", Type::Float, 4, 0.9955L, 1.0362L, 0.0005L,
         "1,0264", "1,0269", "1,0363", "1,0362", "0,9954", "0,9955", "1.02345", "1,0235"},
        {"SgTempEdit", "Температура пробы (°C):", Type::Float, 1, -2, 35, 0.5L, "25,0", "25,5",
         "35,1", "35,0", "-2,5", "-2,0"},
    };
    for (const FieldCase& f : fields) {
        ExpectField(page(), button(), f);
    }
}

TEST_F(GravityPageTest, ScaleCheckBoxButtonAndResultsAtStart) {
    const struct {
        const char* name;
        const char* caption;
        bool checked;
    } scales[] = {
        {"SgScale2525Radio", "25/25 °C", true},
        {"SgScale2020Radio", "20/20 °C", false},
        {"SgScale6060Radio", "60/60 °F", false},
    };
    for (const auto& s : scales) {
        QRadioButton* option = scale(s.name);
        // Stops the test here, since the lines below use the pointer.
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), s.caption);
        EXPECT_EQ(option->isChecked(), s.checked) << s.name;
        // The group box has to be the direct parent of the radio buttons. Qt makes radio buttons
        // with the same parent exclusive by default, so one choice clears the others; the column
        // test also reaches the box through this parent.
        auto* group = qobject_cast<QGroupBox*>(option->parentWidget());
        ASSERT_NE(group, nullptr) << s.name;
        EXPECT_EQ(group->title(), TextOf("Шкала прибора:"));
    }
    EXPECT_EQ(compensated()->text(),
              TextOf("Прибор с термокомпенсацией (рефрактометр, электронный ареометр)"));
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    const char* labels[] = {
        "Соленость (psu):", "Плотность пробы (кг/м3):", "Удельный вес при 25/25 °C:"};
    // The labels are in the order of resultFields(), so a result added there needs a label and a
    // higher bound here.
    for (std::size_t n = 0; n < 3; ++n) {
        ExpectResultField(page(), resultFields()[n], labels[n]);
    }
}

// The inputs down the left column, as wide as the check box's caption; the
// button and the results down a column at its right.
TEST_F(GravityPageTest, TwoColumnsThatFit) {
    // The scale counts as one item of the column, its whole group box, reached through one of its
    // options.
    const Column left = {reading(), scale("SgScale2525Radio")->parentWidget(), compensated(),
                         temperature()};
    const std::vector<ResultField*> results = resultFields();
    Column right = {button()};
    right.insert(right.end(), results.begin(), results.end());
    ExpectColumnsFit(page(), {left, right});
    EXPECT_LT(Span(page(), left).right(), Span(page(), right).left());
    // The size hint of a check box includes its caption, so a narrower box would cut the text.
    EXPECT_GE(compensated()->width(), compensated()->sizeHint().width()) << "caption cut";
    // The page must not ask for more width than the window gives it.
    EXPECT_LE(page()->minimumSizeHint().width(), page()->width());
}

// Tab: the reading, the scale (one stop, at the chosen option), the check
// box, the temperature (passed over while it is disabled), the button, the
// results.
TEST_F(GravityPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    const struct {
        bool compensated;
        QStringList chain;
    } cases[] = {
        {false,
         {"SgReadingEdit", "SgScale2525Radio", "SgCompensatedCheck", "SgTempEdit",
          "SgCalculateButton", "SgSalinityResult", "SgDensityResult", "SgGravity2525Result"}},
        {true,
         {"SgReadingEdit", "SgScale2525Radio", "SgCompensatedCheck", "SgCalculateButton",
          "SgSalinityResult", "SgDensityResult", "SgGravity2525Result"}},
    };
    // The unticked round comes first and has the temperature as a stop after the check box. In the
    // ticked round the focus goes from the check box straight to the button.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compensated ? "compensated" : "not compensated");
        setCompensated(c.compensated);
        ExpectTabOrder(reading(), c.chain);
    }
    // Moves the single stop of the scale to another option. The box is still ticked from the last
    // round, so the chain is followed as far as the check box, a part that is the same in both
    // states.
    Choose(scale("SgScale6060Radio"));
    ExpectTabOrder(reading(), {"SgReadingEdit", "SgScale6060Radio", "SgCompensatedCheck"});
}

TEST_F(GravityPageTest, ReadingsTypedThroughTheWidgets) {
    struct Case {
        const char* reading;
        const char* temperature;
        const char* scale;
        bool compensated;
        QStringList shown;
    };
    // The expected texts stand in the order of resultFields(). The two rows with 1,0264 at 28 °C
    // show what the check box does: compensated, the salinity is 35,04 as at 25 °C; not
    // compensated, it is 36,19, because warmer water is less dense and the same reading then means
    // more salt. Readings are typed with a comma and, in one row, with a point.
    const Case cases[] = {
        {"1,0264", "25,0", "SgScale2525Radio", false, {"35,04", "1023,37", "1,0264"}},
        {"1.0260", "25", "SgScale2525Radio", false, {"34,51", "1022,97", "1,0260"}},
        {"1,0250", "26", "SgScale6060Radio", false, {"35,91", "1023,72", "1,0271"}},
        {"1,0230", "22", "SgScale2020Radio", false, {"30,91", "1021,11", "1,0233"}},
        // Compensated: the sample field's 28 °C is not read.
        {"1,0264", "28", "SgScale2525Radio", true, {"35,04", "1023,37", "1,0264"}},
        {"1,0264", "28", "SgScale2525Radio", false, {"36,19", "1023,29", "1,0273"}},
        {"1,0300", "-2", "SgScale6060Radio", false, {"36,54", "1029,44", "1,0275"}},
        {"1,0100", "10", "SgScale6060Radio", true, {"13,03", "1009,01", "1,0098"}},
        // Pure water at the scale's temperature.
        {"1", "20", "SgScale2020Radio", false, {"0,00", "998,21", "1,0000"}},
        // Warm water below 1, and the ends of the field.
        {"0,9975", "35", "SgScale2525Radio", false, {"0,36", "994,31", "1,0003"}},
        {"0,9955", "35", "SgScale6060Radio", false, {"0,00", "994,04", "1,0000"}},
        {"1,0362", "-2", "SgScale2525Radio", false, {"41,94", "1033,84", "1,0316"}},
    };
    for (const Case& c : cases) {
        // Unticked first, because the round before may have left the temperature field disabled
        // and it could not be typed into. The state of the case is set last, after the typing.
        setCompensated(false);
        TypeInto(reading(), c.reading);
        TypeInto(temperature(), c.temperature);
        Choose(scale(c.scale));
        setCompensated(c.compensated);
        calculate();
        // Joined into one string, so that a failure shows the three values of the case together.
        EXPECT_EQ(results().join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.reading << " at " << c.temperature << " on " << c.scale << " compensated "
            << c.compensated;
    }
}

TEST_F(GravityPageTest, CompensationDisablesTheTemperatureAndKeepsIt) {
    // Typed before the box is ticked, while the field still takes input. 28 differs from the
    // starting 25, so the results below tell whether it was used.
    TypeInto(temperature(), "28");
    Toggle(compensated());
    EXPECT_TRUE(compensated()->isChecked());
    EXPECT_FALSE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "28,0");
    calculate();
    // The results of 25 °C although the field shows 28,0: the disabled field is left out of the
    // calculation.
    EXPECT_EQ(results(), defaultResults());

    // The space key has to do the same as the click did.
    QTest::keyClick(compensated(), Qt::Key_Space);
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "28,0");
    calculate();
    // The kept 28 °C counts again without being retyped, and the salinity goes from 35,04 to
    // 36,19.
    EXPECT_EQ(results(), QStringList({"36,19", "1023,29", "1,0273"}));
}

// Less dense than pure water, or denser than 42 psu, at the sample's
// temperature: a box says which readings the scale and the temperature
// accept, and there is no result. A reading beyond the field's range is
// first brought to its end.
TEST_F(GravityPageTest, AReadingOutOfRangeSaysWhichReadingsAreAccepted) {
    const QString sample = TextOf(
        "При этой шкале и температуре пробы показание должно быть от %1 до %2 (от пресной "
        "воды до 42 psu).");
    const QString compensatedInstrument = TextOf(
        "При этой шкале показание прибора с термокомпенсацией должно быть от %1 до %2 (от "
        "пресной воды до 42 psu).");
    // 1,2 is first cut to 1,0362, which is still above 1,0316; 1,0500 is cut to the same value and
    // is above 1,0351. Other rows miss a limit by one in the last decimal, such as 0,9972 against
    // 0,9973. The reading 0,9955 at 35 °C on the 60/60 °F scale gives a result without
    // compensation, but with it the range starts at 1,0000 and it is refused.
    const struct {
        const char* reading;
        const char* temperature;
        const char* scale;
        bool compensated;
        QString said;
    } cases[] = {
        {"1,2", "25", "SgScale2525Radio", false, sample.arg("1,0000", "1,0316")},
        {"1,0000", "20", "SgScale2525Radio", false, sample.arg("1,0011", "1,0330")},
        {"0,9972", "35", "SgScale2525Radio", false, sample.arg("0,9973", "1,0284")},
        {"1,0285", "35", "SgScale2525Radio", false, sample.arg("0,9973", "1,0284")},
        {"1,0500", "-2", "SgScale2020Radio", false, sample.arg("1,0010", "1,0351")},
        {"0,9999", "-2", "SgScale2525Radio", false, sample.arg("1,0020", "1,0362")},
        {"0,9955", "35", "SgScale6060Radio", true, compensatedInstrument.arg("1,0000", "1,0322")},
        {"1,0317", "25", "SgScale2525Radio", true, compensatedInstrument.arg("1,0000", "1,0316")},
    };
    for (const auto& c : cases) {
        reactivate();
        // Each round goes back to the starting inputs and must calculate normally, which shows
        // that the refusal before it left nothing behind.
        setCompensated(false);
        Choose(scale("SgScale2525Radio"));
        TypeInto(reading(), "1,0264");
        TypeInto(temperature(), "25");
        calculate();
        ASSERT_EQ(results(), defaultResults());

        TypeInto(reading(), c.reading);
        TypeInto(temperature(), c.temperature);
        Choose(scale(c.scale));
        setCompensated(c.compensated);
        SCOPED_TRACE(std::string(c.reading) + " at " + c.temperature + " on " + c.scale);
        // Created before the press, so that it is in place when the box opens.
        MessageBoxAnswerer answerer;
        calculate();
        // Exactly one box, checked with an assertion because the lines below read the first entry.
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
        EXPECT_EQ(answerer.seen()[0].text.toStdString(), c.said.toStdString());
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::NoIcon);
        // Typing has already emptied the fields; the refused calculation must put nothing in them.
        EXPECT_EQ(results(), QStringList({"", "", ""}));
    }
}

TEST_F(GravityPageTest, EveryChangeEmptiesAllResults) {
    // The scale chosen at the start comes last in the list. Choosing it first would change
    // nothing, and this way the test ends on the scale it began with.
    ExpectEveryChangeEmptiesResults(
        button(), resultFields(), defaultResults(), {reading(), temperature()}, Qt::Key_1,
        {scale("SgScale2020Radio"), scale("SgScale6060Radio"), scale("SgScale2525Radio")});
    // The box starts unticked, so the first toggle ticks it and the second unticks it. The
    // calculation before each toggle gives it results to empty.
    for (bool checked : {true, false}) {
        calculate();
        ASSERT_FALSE(results().join(QString()).isEmpty());
        Toggle(compensated());
        ASSERT_EQ(compensated()->isChecked(), checked);
        EXPECT_EQ(results(), QStringList({"", "", ""}))
            << "check box " << (checked ? "checked" : "unchecked");
    }
}

}  // namespace

/*
 * Drives the page that turns a conductivity reading into salinity, density and specific gravity,
 * through its real widgets and in the texts the user sees. The fixture finds the widgets by object
 * name and wraps the actions, so a test types the inputs, sets the check box, calculates and reads
 * back the results. A checked box disables the temperature field and makes the reading count as
 * one at 25 °C. The order of steps therefore matters: the temperature is typed while the box is
 * unchecked. Changing an input or the box empties the results.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "convert_page_test.h"
#include "pages/page_checks.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

class ConductivityPageTest : public ConvertPageTest {
protected:
    ConductivityPageTest() : ConvertPageTest("ConductivityPage") {}
    QWidget* page() { return Find<QWidget>(window(), "ConductivityPage"); }
    NumericField* conductivity() { return Find<NumericField>(page(), "CondValueEdit"); }
    NumericField* temperature() { return Find<NumericField>(page(), "CondTempEdit"); }
    QCheckBox* compensated() { return Find<QCheckBox>(page(), "CondCompensatedCheck"); }
    QPushButton* button() { return Find<QPushButton>(page(), "CondCalculateButton"); }
    ResultField* salinity() { return Find<ResultField>(page(), "CondSalinityResult"); }
    ResultField* density() { return Find<ResultField>(page(), "CondDensityResult"); }
    ResultField* gravity() { return Find<ResultField>(page(), "CondGravityResult"); }
    void calculate() { Click(button()); }
    // In the order salinity, density, gravity; the expected lists passed through join() must
    // follow it.
    QStringList results() { return {salinity()->text(), density()->text(), gravity()->text()}; }
    // A click on the box itself: the check box is wider than its box and text.
    void clickCompensated() {
        // Without a position QTest clicks the widget's centre, which can lie beyond the text and
        // toggle nothing.
        QTest::mouseClick(compensated(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, compensated()->height() / 2));
    }
    // Clicks only when the state differs, so repeating a state changes nothing and leaves the
    // results alone. The assertion returns from this helper only; the calling test goes on after a
    // failure.
    void setCompensated(bool checked) {
        if (compensated()->isChecked() != checked) {
            clickCompensated();
        }
        ASSERT_EQ(compensated()->isChecked(), checked);
    }
    // Makes a list to compare with results(), not one joined string. The texts are read as UTF-8.
    static QStringList join(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts) {
            list << QString::fromUtf8(text);
        }
        return list;
    }
};

TEST_F(ConductivityPageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // For the conductivity, one step of 0.1 takes 53,00 to 53,10, a typed 100,5 is held at 100,00
    // and -1 becomes 0,00. The temperature may go below zero, but only to -2,0.
    const FieldCase fields[] = {
        {"CondValueEdit", "Электропроводность (мСм/см):", Type::Float, 2, 0, 100, 0.1L, "53,00",
         "53,10", "100,5", "100,00", "-1", "0,00"},
        {"CondTempEdit", "Температура пробы (°C):", Type::Float, 1, -2, 35, 0.5L, "25,0", "25,5",
         "35,1", "35,0", "-2,5", "-2,0"},
    };
    for (const FieldCase& f : fields) {
        ExpectField(page(), button(), f);
    }
    // The point is typed as the locale's separator; the field keeps its two
    // decimals once left.
    TypeInto(conductivity(), "42.914");
    EXPECT_EQ(conductivity()->text(), "42,914");
    // Moving the focus away makes the field rewrite its text: the three typed decimals stay until
    // then.
    FocusOn(button());
    EXPECT_EQ(conductivity()->text(), "42,91");
}

TEST_F(ConductivityPageTest, CheckBoxButtonAndResultsAtStart) {
    EXPECT_EQ(compensated()->text(), TextOf("Прибор приводит показание к 25 °C"));
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    const struct {
        ResultField* result;
        const char* label;
    } results[] = {
        {salinity(), "Соленость (psu):"},
        {density(), "Плотность (кг/м3):"},
        {gravity(), "Удельный вес при 25/25 °C:"},
    };
    for (const auto& r : results) {
        ExpectResultField(page(), r.result, r.label);
    }
}

// One column at the left with the check box between the two fields; the
// page fits the section area.
TEST_F(ConductivityPageTest, OneColumnThatFits) {
    // Listed from top to bottom, with the check box between the two inputs.
    const Column column = {conductivity(), compensated(), temperature(), button(),
                           salinity(),     density(),     gravity()};
    ExpectStartLeftOf(page(), column, page()->width() / 3);
    ExpectColumnsFit(page(), {column});
}

// Tab: the conductivity, the check box, the temperature (passed over while
// it is disabled), the button, the results.
TEST_F(ConductivityPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    const struct {
        bool compensated;
        QStringList chain;
    } cases[] = {
        {false,
         {"CondValueEdit", "CondCompensatedCheck", "CondTempEdit", "CondCalculateButton",
          "CondSalinityResult", "CondDensityResult", "CondGravityResult"}},
        {true,
         {"CondValueEdit", "CondCompensatedCheck", "CondCalculateButton", "CondSalinityResult",
          "CondDensityResult", "CondGravityResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compensated ? "compensated" : "not compensated");
        // The chain depends on this state: a disabled field takes no focus, so CondTempEdit is
        // absent from the second chain.
        setCompensated(c.compensated);
        ExpectTabOrder(conductivity(), c.chain);
    }
}

TEST_F(ConductivityPageTest, SalinityDensityAndGravityTypedThroughTheWidgets) {
    struct Case {
        const char* conductivity;
        const char* temperature;
        bool compensated;
        QStringList shown;
    };
    // The first two cases differ only in temperature: the same 53 mS/cm means 34,95 psu at 25 °C
    // but 39,21 at 20 °C. With the box checked, 20,0 and -2 must both give the 25 °C results.
    const Case cases[] = {
        {"53,00", "25,0", false, join({"34,95", "1023,31", "1,0263"})},
        {"53.00", "20.0", false, join({"39,21", "1027,98", "1,0296"})},
        // The meter shows the conductivity at 25 °C: the field's 20 °C is not read.
        {"53,00", "20,0", true, join({"34,95", "1023,31", "1,0263"})},
        {"53,00", "-2", true, join({"34,95", "1023,31", "1,0263"})},
    };
    for (const Case& c : cases) {
        // The previous case may have left the box checked and the temperature disabled, and a
        // disabled field takes no typing. The case's own state is set only after both values are
        // in.
        setCompensated(false);
        TypeInto(conductivity(), c.conductivity);
        TypeInto(temperature(), c.temperature);
        setCompensated(c.compensated);
        calculate();
        // Joined to one string so that a failure prints all three texts readably.
        EXPECT_EQ(results().join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.conductivity << " at " << c.temperature << " compensated " << c.compensated;
    }
    // 42.914 mS/cm at 15 °C is 35 psu; the field keeps 42.91, still 35.00 psu.
    setCompensated(false);
    TypeInto(conductivity(), "42,914");
    TypeInto(temperature(), "15");
    calculate();
    EXPECT_EQ(conductivity()->text(), "42,91");
    EXPECT_EQ(salinity()->text(), "35,00");
}

TEST_F(ConductivityPageTest, CompensationDisablesTheTemperatureAndKeepsIt) {
    TypeInto(temperature(), "20");
    clickCompensated();
    EXPECT_TRUE(compensated()->isChecked());
    EXPECT_FALSE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "20,0");
    // The field still shows 20,0, yet the results are those of 25 °C.
    calculate();
    EXPECT_EQ(results(), join({"34,95", "1023,31", "1,0263"}));

    QTest::keyClick(compensated(), Qt::Key_Space);
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "20,0");
    // The kept 20,0 counts again without being retyped, so the salinity goes from 34,95 to 39,21.
    calculate();
    EXPECT_EQ(results(), join({"39,21", "1027,98", "1,0296"}));
}

// Outside 2 to 42 psu the program's refusal box comes and nothing is written.
TEST_F(ConductivityPageTest, SalinitiesOutsideTheScaleAreRefused) {
    // The last case is refused like the one before it: the checked box makes the reading count at
    // 25 °C, so 100 mS/cm is again about 73 psu, whatever the field says.
    const struct {
        const char* conductivity;
        const char* temperature;
        bool compensated;
    } cases[] = {
        {"0", "25", false},     // the constant terms only
        {"-5", "25", false},    // clamped to 0
        {"2,00", "25", false},  // about 1 psu
        {"100", "25", false},   // about 73 psu
        {"100", "35", true},
    };
    for (const auto& c : cases) {
        reactivate();
        setCompensated(false);
        // A good calculation comes first, so that the results hold texts. Otherwise the check for
        // empty results at the end could pass without anything having been emptied.
        TypeInto(conductivity(), "53");
        TypeInto(temperature(), "25");
        calculate();
        ASSERT_EQ(results(), join({"34,95", "1023,31", "1,0263"}));

        TypeInto(conductivity(), c.conductivity);
        TypeInto(temperature(), c.temperature);
        // After the temperature is typed, since checking the box disables that field.
        setCompensated(c.compensated);
        SCOPED_TRACE(std::string(c.conductivity) + " at " + c.temperature);
        // Must exist before the click, because the box comes up while the click is being handled.
        MessageBoxAnswerer answerer;
        calculate();
        ExpectOneRefusal(answerer);
        EXPECT_EQ(results(), join({"", "", ""}));
    }
}

TEST_F(ConductivityPageTest, EveryChangeEmptiesAllResults) {
    const QStringList shown = join({"34,95", "1023,31", "1,0263"});
    const QStringList empty = join({"", "", ""});
    ExpectEveryChangeEmptiesResults(button(), {salinity(), density(), gravity()}, shown,
                                    {conductivity(), temperature()}, Qt::Key_0, {});
    // The box starts unchecked, so the first click checks it and the second unchecks it. Both
    // calculations give the same texts, since the values shown are those of 25 °C with or without
    // compensation.
    for (bool checked : {true, false}) {
        calculate();
        ASSERT_EQ(results(), shown);
        clickCompensated();
        ASSERT_EQ(compensated()->isChecked(), checked);
        EXPECT_EQ(results(), empty) << "check box " << (checked ? "checked" : "unchecked");
    }
}

}  // namespace

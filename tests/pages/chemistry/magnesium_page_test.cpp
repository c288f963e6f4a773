/*
 * Drives the page that tells how many grams of a magnesium salt raise the water from the current
 * to the target value, and over how many days to spread them. The tests type three whole numbers,
 * choose chloride or sulfate and press the button, then read the dose and the days as displayed.
 * The dose depends on the salt and the volume, the days only on the difference in ppm. As on the
 * other pages, a changed input empties the results until the next calculate().
 */
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

class MagnesiumPageTest : public SectionTest {
protected:
    MagnesiumPageTest() : SectionTest(Chemistry, "MagnesiumPage") {}
    QWidget* page() { return Find<QWidget>(window(), "MagnesiumPage"); }
    NumericField* current() { return Find<NumericField>(page(), "MgCurrentEdit"); }
    NumericField* target() { return Find<NumericField>(page(), "MgTargetEdit"); }
    NumericField* volume() { return Find<NumericField>(page(), "MgVolumeEdit"); }
    QRadioButton* chloride() { return Find<QRadioButton>(page(), "MgChlorideRadio"); }
    QRadioButton* sulfate() { return Find<QRadioButton>(page(), "MgSulfateRadio"); }
    QPushButton* button() { return Find<QPushButton>(page(), "MgCalculateButton"); }
    ResultField* dose() { return Find<ResultField>(page(), "MgDoseResult"); }
    ResultField* days() { return Find<ResultField>(page(), "MgDaysResult"); }
    void calculate() { Click(button()); }
    // Dose first, then days; the final check of EveryChangeEmptiesAllResults relies on this order.
    QStringList results() { return {dose()->text(), days()->text()}; }
};

TEST_F(MagnesiumPageTest, FieldsClampAndStepAsSet) {
    // Holds only what differs between the three fields. The minimum of 0, the step of 10 and the
    // texts for low or empty input are the same for all and are filled in by the loop.
    const struct {
        const char* name;
        const char* label;
        long double maxValue;
        const char* shown;
        const char* stepped;  // after the Up key
        const char* above;    // typed above the maximum
        const char* clamped;
    } fields[] = {
        {"MgCurrentEdit", "Текущее значение (ppm.):", 3000, "1250", "1260", "3001", "3000"},
        {"MgTargetEdit", "Требуемое значение (ppm.):", 3000, "1350", "1360", "99999", "3000"},
        {"MgVolumeEdit", "Объем воды (л.):", 1000000, "500", "510", "1000001", "1000000"},
    };
    for (const auto& f : fields) {
        // Below the minimum, and emptied, a field shows its minimum.
        ExpectField(page(), button(),
                    {.name = f.name,
                     .label = f.label,
                     .type = NumericField::ValueType::Integer,
                     .minValue = 0,
                     .maxValue = f.maxValue,
                     .increment = 10,
                     .shown = f.shown,
                     .stepped = f.stepped,
                     .above = f.above,
                     .clamped = f.clamped,
                     .below = "-10",
                     .raised = "0",
                     .extra = "",
                     .extraShown = "0"});
    }
}

TEST_F(MagnesiumPageTest, OptionsButtonAndResultsAtStart) {
    auto* group = qobject_cast<QGroupBox*>(chloride()->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), TextOf("Форма магния:"));
    // Both options must have the same parent, since Qt makes radio buttons exclusive within one
    // parent.
    EXPECT_EQ(sulfate()->parentWidget(), group);
    EXPECT_EQ(chloride()->text(), TextOf("Хлорид MgCl2+6H2O"));
    EXPECT_EQ(sulfate()->text(), TextOf("Сульфат MgSO4+7H2O"));
    EXPECT_TRUE(chloride()->isChecked());
    EXPECT_FALSE(sulfate()->isChecked());
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));

    const struct {
        ResultField* result;
        const char* label;
    } results[] = {
        {dose(), "Необходимо добавить (грамм):"},
        {days(), "Дней (не более 100 ppm в сутки):"},
    };
    for (const auto& r : results) {
        ExpectResultField(page(), r.result, r.label);
    }
}

// One column at the left, from top to bottom in reading order, that fits the
// section area.
TEST_F(MagnesiumPageTest, OneColumnThatFits) {
    // The radio buttons are listed one by one, so sulfate has to stand below chloride and not
    // beside it.
    const Column column = {current(), target(), volume(), chloride(),
                           sulfate(), button(), dose(),   days()};
    const int left = current()->mapTo(page(), QPoint()).x();
    // The inputs start in the left quarter of the page. The other widgets may be indented, for
    // instance by the frame of the group box, but must start within the left third.
    EXPECT_LT(left, page()->width() / 4);
    ExpectStartLeftOf(page(), column, page()->width() / 3);
    ExpectColumnsFit(page(), {column});
}

TEST_F(MagnesiumPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    // Sulfate is missing here because chloride is checked at the start.
    const QStringList expected = {"MgCurrentEdit",   "MgTargetEdit",      "MgVolumeEdit",
                                  "MgChlorideRadio", "MgCalculateButton", "MgDoseResult",
                                  "MgDaysResult"};
    ExpectTabOrder(current(), expected);

    // The selected option is the group's one stop.
    Choose(sulfate());
    FocusOn(volume());
    QTest::keyClick(volume(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sulfate());
}

TEST_F(MagnesiumPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* current;
        const char* target;
        const char* volume;
        bool sulfate;
        const char* dose;
        const char* days;
    };
    // 100 ppm more in 500 litres is 50 g of magnesium, which takes 418,3 g of the chloride or
    // 507,1 g of the sulfate. The days are the difference divided by 100 and rounded up: 350 ppm
    // needs 4. A target at or below the current value gives 0,0 g and 0 days, never a negative
    // dose.
    const Case cases[] = {
        {"1250", "1350", "500", false, "418,3", "1"},
        {"1250", "1350", "500", true, "507,1", "1"},
        {"1000", "1350", "2000", false, "5855,5", "4"},
        {"1350", "1250", "500", false, "0,0", "0"},
        {"1350", "1350", "500", true, "0,0", "0"},
        // At most 100 ppm a day.
        {"1000", "1100", "200", false, "167,3", "1"},
        {"1000", "1101", "200", false, "169,0", "2"},
        {"1000", "1200", "200", true, "405,6", "2"},
        {"1000", "1201", "200", false, "336,3", "3"},
        // No water: no salt, but the days still follow the difference.
        {"1000", "1350", "0", false, "0,0", "4"},
        // Clamped to 0 -> 3000 ppm in 1000000 litres when the button takes the focus.
        {"-5", "9999", "5000000", false, "25095000,0", "30"},
    };
    for (const Case& c : cases) {
        TypeInto(current(), c.current);
        TypeInto(target(), c.target);
        TypeInto(volume(), c.volume);
        // Chosen anew for each case, because the option stays as the previous case left it.
        Choose(c.sulfate ? sulfate() : chloride());
        calculate();
        const std::string what = std::string(c.current) + " -> " + c.target + " in " + c.volume +
                                 (c.sulfate ? " sulfate" : " chloride");
        EXPECT_EQ(dose()->text(), c.dose) << what;
        if (c.days) {
            EXPECT_EQ(days()->text(), c.days) << what;
        }
    }
}

TEST_F(MagnesiumPageTest, EveryChangeEmptiesAllResults) {
    // Chloride, the initial option, comes last, so both choices are real changes and the group
    // ends as it began. The calculation after this call confirms that the start values are back.
    ExpectEveryChangeEmptiesResults(button(), {dose(), days()}, {"418,3", "1"},
                                    {current(), target(), volume()}, Qt::Key_0,
                                    {sulfate(), chloride()});
    calculate();
    EXPECT_EQ(results(), QStringList({"418,3", "1"}));
}

}  // namespace

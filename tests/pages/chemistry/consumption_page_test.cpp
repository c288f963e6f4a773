/*
 * Drives the page that turns a fall of calcium and KH over some days into daily doses of three
 * solutions. The tests fill four number fields, pick one calcium salt and one buffer salt, press
 * the button and compare the three results as displayed. The field order of fields() ties the
 * parts together: the dose table types its inputs in that order and the layout test takes it as
 * the left column. Any change of input empties the results, so they are read after a new
 * calculate().
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

class ConsumptionPageTest : public SectionTest {
protected:
    ConsumptionPageTest() : SectionTest(Chemistry, "ConsumptionPage") {}
    QWidget* page() { return Find<QWidget>(window(), "ConsumptionPage"); }
    NumericField* calciumDrop() { return Find<NumericField>(page(), "ConsCaDropEdit"); }
    NumericField* khDrop() { return Find<NumericField>(page(), "ConsKhDropEdit"); }
    NumericField* period() { return Find<NumericField>(page(), "ConsDaysEdit"); }
    NumericField* volume() { return Find<NumericField>(page(), "ConsVolumeEdit"); }
    std::vector<NumericField*> fields() { return {calciumDrop(), khDrop(), period(), volume()}; }
    QRadioButton* option(const char* name) { return Find<QRadioButton>(page(), name); }
    QPushButton* button() { return Find<QPushButton>(page(), "ConsCalculateButton"); }
    // Counts from 1 to 3, as the object names do.
    ResultField* result(int n) {
        return Find<ResultField>(page(), QStringLiteral("ConsSolution%1Result").arg(n));
    }
    void calculate() { Click(button()); }
    QStringList results() { return {result(1)->text(), result(2)->text(), result(3)->text()}; }
    // The doses for the start values: 7 ppm of calcium and 1,00 of KH lost in one day in 500
    // litres, with the first option of each group. The first row of the dose table gives the same
    // texts.
    static const QStringList& defaultResults() {
        static const QStringList shown = {"179,9", "182,7", "179,9"};
        return shown;
    }
};

TEST_F(ConsumptionPageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // The period is the one field whose minimum is not zero: a typed "0" becomes "0,1", which
    // keeps a divisor for the daily rate. Its last pair shows rounding to the one decimal
    // displayed, "6,46" giving "6,5". Fractions carry the L suffix because 0.1 as a double is a
    // less exact value where long double is wider.
    const FieldCase fields[] = {
        {"ConsCaDropEdit", "Падение кальция за период (ppm.):", Type::Float, 1, 0, 500, 1, "7,0",
         "8,0", "500,1", "500,0", "-1", "0,0"},
        {"ConsKhDropEdit", "Падение KH за период:", Type::Float, 2, 0, 50, 0.1L, "1,00", "1,10",
         "50,01", "50,00", "-0,5", "0,00"},
        {"ConsDaysEdit", "Период (дней):", Type::Float, 1, 0.1L, 365, 1, "1,0", "2,0", "365,1",
         "365,0", "0", "0,1", "6,46", "6,5"},
        {"ConsVolumeEdit", "Объем воды (л.):", Type::Integer, 2, 0, 1000000, 10, "500", "510",
         "1000001", "1000000", "-10", "0"},
    };
    for (const FieldCase& f : fields) {
        ExpectField(page(), button(), f);
    }
}

TEST_F(ConsumptionPageTest, OptionsButtonAndResultsAtStart) {
    const struct {
        const char* name;
        const char* caption;
        const char* group;
        bool checked;
    } options[] = {
        {"ConsCaAnhydrousRadio", "Безводный CaCl2", "Форма кальция:", true},
        {"ConsCaDihydrateRadio", "Двухводный CaCl2+2H2O", "Форма кальция:", false},
        {"ConsCaHexahydrateRadio", "Шестиводный CaCl2+6H2O", "Форма кальция:", false},
        {"ConsBicarbonateRadio", "Сода пищевая NaHCO3", "Форма Буфера:", true},
        {"ConsCarbonateRadio", "Сода стиральная Na2CO3", "Форма Буфера:", false},
    };
    for (const auto& o : options) {
        QRadioButton* radio = option(o.name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), TextOf(o.caption));
        EXPECT_EQ(radio->isChecked(), o.checked) << o.name;
        // Qt makes radio buttons exclusive among those with the same parent, so each salt group
        // needs its own box. With one common parent, choosing a calcium form would clear the
        // buffer form.
        auto* group = qobject_cast<QGroupBox*>(radio->parentWidget());
        ASSERT_NE(group, nullptr) << o.name;
        EXPECT_EQ(group->title(), TextOf(o.group)) << o.name;
    }
    // The two groups choose independently.
    Choose(option("ConsCaHexahydrateRadio"));
    // The buffer choice survives a new calcium choice, while the former calcium option is cleared.
    EXPECT_TRUE(option("ConsBicarbonateRadio")->isChecked());
    EXPECT_FALSE(option("ConsCaAnhydrousRadio")->isChecked());

    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    const char* labels[] = {"Раствор 1 (Кальций) (мл в сутки):", "Раствор 2 (Буфер) (мл в сутки):",
                            "Раствор 3 (Соль без NaCl) (мл в сутки):"};
    for (int n = 1; n <= 3; ++n) {
        ExpectResultField(page(), result(n), labels[n - 1]);
    }
}

// Inputs and options down the left column; the button and the results down a
// column at its right; the page fits the section area.
TEST_F(ConsumptionPageTest, TwoColumnsThatFit) {
    const std::vector<NumericField*> inputs = fields();
    Column left(inputs.begin(), inputs.end());
    // The group boxes stand in the column instead of the single radio buttons, so their frames and
    // titles must fit as well.
    left.push_back(option("ConsCaAnhydrousRadio")->parentWidget());
    left.push_back(option("ConsBicarbonateRadio")->parentWidget());
    const Column right = {button(), result(1), result(2), result(3)};
    ExpectColumnsFit(page(), {left, right});
    EXPECT_LT(Span(page(), left).right(), Span(page(), right).left())
        << "the button and the results stand right of the inputs";
    // A page narrower than its minimum hint would have its contents squeezed or cut.
    EXPECT_LE(page()->minimumSizeHint().width(), page()->width());
}

TEST_F(ConsumptionPageTest, TabGoesThroughTheLeftColumnThenTheButtonAndTheResults) {
    // Each group appears once, by its checked option: Tab stops at the selected radio button of an
    // exclusive group and passes over the others.
    const QStringList expected = {"ConsCaDropEdit",       "ConsKhDropEdit",
                                  "ConsDaysEdit",         "ConsVolumeEdit",
                                  "ConsCaAnhydrousRadio", "ConsBicarbonateRadio",
                                  "ConsCalculateButton",  "ConsSolution1Result",
                                  "ConsSolution2Result",  "ConsSolution3Result"};
    ExpectTabOrder(calciumDrop(), expected);
}

TEST_F(ConsumptionPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* inputs[4];  // calcium drop, KH drop, days, litres
        const char* form;
        const char* soda;
        QStringList shown;
    };
    // Doses follow the fall per day times the litres. In the second row 21 ppm in 3 days is again
    // 7 ppm a day, but 300 litres instead of 500 bring the dose down to about three fifths. The
    // salt forms shift it only slightly, 179,9 against 180,2 ml in the third row. The third
    // solution equals the first in each row.
    const Case cases[] = {
        {{"7,0", "1,00", "1", "500"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"179,9", "182,7", "179,9"}},
        {{"21", "3", "3", "300"},
         "ConsCaDihydrateRadio",
         "ConsCarbonateRadio",
         {"108,2", "110,1", "108,2"}},
        {{"7", "1", "1", "500"},
         "ConsCaHexahydrateRadio",
         "ConsCarbonateRadio",
         {"180,2", "183,5", "180,2"}},
        // Nothing consumed, or no water: nothing to dose.
        {{"0", "0", "7", "500"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"0,0", "0,0", "0,0"}},
        {{"7", "1", "1", "0"},
         "ConsCaDihydrateRadio",
         "ConsBicarbonateRadio",
         {"0,0", "0,0", "0,0"}},
        // A part of a day: the same daily rate as a whole day.
        {{"3,5", "0,5", "0,5", "500"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"179,9", "182,7", "179,9"}},
        // The period is clamped to 0,1 day when the button takes the focus.
        {{"14", "2", "0", "250"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"1798,6", "1826,8", "1798,6"}},
    };
    // The page is the same for all rows, so each row sets all four fields and both options;
    // nothing may carry over from the row before.
    for (const Case& c : cases) {
        for (std::size_t n = 0; n < 4; ++n) {
            // The index runs over fields() and inputs together, so both must keep the order
            // calcium, KH, days, litres.
            TypeInto(fields()[n], c.inputs[n]);
        }
        Choose(option(c.form));
        Choose(option(c.soda));
        calculate();
        // The three texts are joined into one string, which lets a failure print the whole row at
        // once.
        EXPECT_EQ(results().join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.inputs[0] << " " << c.inputs[1] << " " << c.inputs[2] << " " << c.inputs[3] << " "
            << c.form << " " << c.soda;
    }
    // Reads what the last row left behind: its "0" has become 0,1 day. 14 ppm in 0,1 day is 140
    // ppm a day, twenty times the first row in half the water, hence ten times its dose. A row
    // added after it would break this check.
    EXPECT_EQ(period()->text(), "0,1");
}

TEST_F(ConsumptionPageTest, EveryChangeEmptiesAllResults) {
    // Each group is listed with its initial option last. Taken in this order, each choice is a
    // real change and both groups end where they began.
    ExpectEveryChangeEmptiesResults(
        button(), {result(1), result(2), result(3)}, defaultResults(), fields(), Qt::Key_1,
        {option("ConsCaDihydrateRadio"), option("ConsCaHexahydrateRadio"),
         option("ConsCaAnhydrousRadio"), option("ConsCarbonateRadio"),
         option("ConsBicarbonateRadio")});
    // The defaults must come back here, which shows that the helper has restored the inputs.
    calculate();
    EXPECT_EQ(results(), defaultResults());
}

}  // namespace

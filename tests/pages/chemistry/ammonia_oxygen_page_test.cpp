/*
 * Drives the ammonia and oxygen page through its widgets, from typed readings to the result texts.
 * The fixture looks up inputs, unit options and results by object name on each call, and the tests
 * type, choose a unit, click the button and compare the four results as one list. The order of the
 * inputs and of the results in the fixture's lists is shared by the tests, so reordering either
 * list changes what the expected figures are matched with. The remaining tests cover field limits,
 * the emptying of outdated results, layout and keyboard order.
 */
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

class AmmoniaOxygenPageTest : public SectionTest {
protected:
    AmmoniaOxygenPageTest() : SectionTest(Chemistry, "AmmoniaOxygenPage") {}
    QWidget* page() { return Find<QWidget>(window(), "AmmoniaOxygenPage"); }
    NumericField* field(const char* name) { return Find<NumericField>(page(), name); }
    NumericField* temperature() { return field("GasTempEdit"); }
    NumericField* salinity() { return field("GasSalinityEdit"); }
    NumericField* ph() { return field("GasPhEdit"); }
    NumericField* ammonia() { return field("GasAmmoniaEdit"); }
    NumericField* oxygen() { return field("GasOxygenEdit"); }
    // In the order of the corner cases' values, which are typed in by index, and from top to
    // bottom as the layout test expects them.
    std::vector<NumericField*> fields() {
        return {temperature(), salinity(), ph(), ammonia(), oxygen()};
    }
    QRadioButton* asNh4() { return Find<QRadioButton>(page(), "GasAsNh4Radio"); }
    QRadioButton* asNh3() { return Find<QRadioButton>(page(), "GasAsNh3Radio"); }
    QRadioButton* asN() { return Find<QRadioButton>(page(), "GasAsNRadio"); }
    QPushButton* button() { return Find<QPushButton>(page(), "GasCalculateButton"); }
    // The order fixes the meaning of each four-text expectation: free share in percent, free
    // ammonia, oxygen at saturation, saturation in percent.
    std::vector<ResultField*> results() {
        std::vector<ResultField*> found;
        for (const char* name :
             {"GasNh3FractionResult", "GasNh3Result", "GasO2SatResult", "GasO2PercentResult"}) {
            found.push_back(Find<ResultField>(page(), name));
        }
        return found;
    }
    void calculate() { Click(button()); }
    QStringList shown() { return ResultTexts(results()); }
    // The results for the untouched inputs with the unit NH4+. For example, the oxygen reading
    // 6,50 against 6,77 at saturation is 96 percent.
    static const QStringList& defaultResults() {
        static const QStringList shown = {"6,16", "0,015", "6,77", "96"};
        return shown;
    }
};

TEST_F(AmmoniaOxygenPageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // After the type come decimals, minimum, maximum and step, then the starting text and the text
    // one step up, then an entry above the range with what it becomes, and one below it likewise.
    // For pH, 8,20 steps by 0.05 to 8,25, 9,51 falls back to 9,50 and 5,99 rises to 6,00.
    const FieldCase cases[] = {
        {"GasTempEdit", "Температура (°C):", Type::Float, 1, 0, 40, 0.5L, "25,0", "25,5", "40,1",
         "40,0", "-1", "0,0"},
        {"GasSalinityEdit", "Соленость (psu):", Type::Float, 1, 5, 40, 0.5L, "35,0", "35,5", "40,1",
         "40,0", "4,9", "5,0"},
        {"GasPhEdit", "pH (по pH-метру):", Type::Float, 2, 6, 9.5L, 0.05L, "8,20", "8,25", "9,51",
         "9,50", "5,99", "6,00"},
        {"GasAmmoniaEdit", "Аммиак/аммоний по тесту (мг/л):", Type::Float, 2, 0, 10, 0.05L, "0,25",
         "0,30", "10,01", "10,00", "-1", "0,00"},
        {"GasOxygenEdit", "Кислород по тесту (мг/л):", Type::Float, 2, 0, 20, 0.1L, "6,50", "6,60",
         "20,01", "20,00", "-1", "0,00"},
    };
    for (const FieldCase& c : cases) {
        ExpectField(page(), button(), c);
    }
}

TEST_F(AmmoniaOxygenPageTest, TheUnitsButtonAndResultsAtStart) {
    const struct {
        QRadioButton* option;
        const char* caption;
    } units[] = {{asNh4(), "NH4+"}, {asNh3(), "NH3"}, {asN(), "Азот (NH3-N, NH4-N)"}};
    // The options share one group box, which makes them exclusive, so exactly one of them may be
    // checked at the start.
    auto* group = qobject_cast<QGroupBox*>(asNh4()->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), TextOf("Тест показывает:"));
    for (const auto& unit : units) {
        EXPECT_EQ(unit.option->text(), TextOf(unit.caption));
        EXPECT_EQ(unit.option->parentWidget(), group);
        EXPECT_EQ(unit.option->isChecked(), unit.option == asNh4());
    }
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    const char* labels[] = {"Доля свободного аммиака NH3 (%):", "Свободный аммиак NH3 (мг/л):",
                            "Кислород при насыщении (мг/л):", "Насыщение кислородом (%):"};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectResultField(page(), results()[i], labels[i]);
    }
}

// The page's defaults; then one reading in each of the test's units, and the
// corners of the fields' ranges.
TEST_F(AmmoniaOxygenPageTest, ResultsInEachOfTheTestsUnits) {
    calculate();
    EXPECT_EQ(shown(), defaultResults());

    // A reading of 1,00 makes the conversion visible. The free share stays 6,16 percent: taken as
    // NH3 that is 0,062; taken as nitrogen it grows by about 17/14 to 0,075; taken as NH4+ it
    // shrinks by about 17/18 to 0,058.
    TypeInto(ammonia(), "1,00");
    const struct {
        QRadioButton* option;
        const char* ammonia;
    } units[] = {{asNh3(), "0,062"}, {asN(), "0,075"}, {asNh4(), "0,058"}};
    for (const auto& unit : units) {
        Choose(unit.option);
        calculate();
        EXPECT_EQ(shown(), QStringList({"6,16", unit.ammonia, "6,77", "96"}))
            << unit.option->objectName().toStdString();
    }

    // The saturation percentage is not capped at 100: a reading of 20,00 against 14,12 gives 142.
    // Zero readings must give plain zeros with the usual number of decimals.
    const struct {
        const char* values[5];  // t, S, pH, ammonia, oxygen
        QRadioButton* unit;
        QStringList results;
    } corners[] = {
        {{"40,0", "40,0", "9,50", "10,00", "0,00"}, asN(), {"78,97", "9,602", "5,21", "0"}},
        {{"0,0", "5,0", "6,00", "10,00", "20,00"}, asN(), {"0,01", "0,001", "14,12", "142"}},
        {{"27,0", "34,0", "8,30", "0,50", "7,20"}, asNh4(), {"8,75", "0,041", "6,58", "109"}},
        {{"25,0", "35,0", "8,20", "0,00", "0,00"}, asNh3(), {"6,16", "0,000", "6,77", "0"}},
    };
    for (const auto& corner : corners) {
        for (std::size_t i = 0; i < 5; ++i) {
            TypeInto(fields()[i], corner.values[i]);
        }
        Choose(corner.unit);
        calculate();
        EXPECT_EQ(shown(), corner.results);
    }
}

TEST_F(AmmoniaOxygenPageTest, EveryChangeEmptiesTheResults) {
    ExpectEveryChangeEmptiesResults(button(), results(), defaultResults(), fields(), Qt::Key_1,
                                    {asNh3(), asN(), asNh4()});
    // The default figures must come back, so the edits made by the helper have to leave inputs
    // that still yield them.
    calculate();
    EXPECT_EQ(shown(), defaultResults());
}

// The inputs and the units down the left column; the button and the results
// down a column at its right; the page fits the section area.
TEST_F(AmmoniaOxygenPageTest, TwoColumnsThatFit) {
    Column left;
    for (const NumericField* input : fields()) {
        left.push_back(input);
    }
    left.push_back(asNh4()->parentWidget());
    Column right = {button()};
    for (const ResultField* result : results()) {
        right.push_back(result);
    }
    // The columns are measured with the results filled in, as the user sees them after a
    // calculation.
    calculate();
    // Qt posts layout requests instead of running them at once; delivering them here makes the
    // geometry read below current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    ExpectColumnsFit(page(), {left, right});
    EXPECT_LT(Span(page(), left).right(), Span(page(), right).left())
        << "the button and the results stand right of the inputs";
    EXPECT_LE(Span(page(), right).right(), page()->width());
    // An option narrower than its size hint would lose part of its caption, which the column
    // checks above do not look at.
    for (QRadioButton* option : {asNh4(), asNh3(), asN()}) {
        EXPECT_GE(option->width(), option->sizeHint().width())
            << option->objectName().toStdString() << " is cut";
    }
}

// The unit options count as one Tab stop, the checked one, since arrow keys move within an
// exclusive group; the other two are therefore absent from the list.
TEST_F(AmmoniaOxygenPageTest, TabGoesDownTheInputsThenTheButtonAndTheResults) {
    ExpectTabOrder(temperature(),
                   {"GasTempEdit", "GasSalinityEdit", "GasPhEdit", "GasAmmoniaEdit",
                    "GasOxygenEdit", "GasAsNh4Radio", "GasCalculateButton", "GasNh3FractionResult",
                    "GasNh3Result", "GasO2SatResult", "GasO2PercentResult"});
}

}  // namespace

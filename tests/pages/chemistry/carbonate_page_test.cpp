/*
 * Drives the carbonate chemistry page through its widgets: six inputs, a button, six results and a
 * hint that tells which way room air would move the pH. The fixture looks widgets up by object
 * name at each call, so a test types values, calls calculate() and then reads shown() and the
 * hint. Changing an input empties both, so a test must calculate again before it reads values.
 * Expected texts carry the decimal comma and are compared as displayed, rounding included.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/hint_label.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

// Expected at the page's defaults: the water's pCO2 of 611 stands above the 420 ppm in the air,
// and the aerated pH of 8,24 above the measured 8,10.
const QString kRaisesPh = QStringLiteral("pCO2 воды выше, чем CO2 воздуха: аэрация поднимет pH.");
const QString kLowersPh = QStringLiteral(
    "pCO2 воды ниже, чем CO2 воздуха: CO2 из воздуха снижает pH; поможет воздух с улицы или "
    "поглотитель CO2.");

class CarbonatePageTest : public SectionTest {
protected:
    CarbonatePageTest() : SectionTest(Chemistry, "CarbonatePage") {}
    QWidget* page() { return Find<QWidget>(window(), "CarbonatePage"); }
    NumericField* field(const char* name) { return Find<NumericField>(page(), name); }
    NumericField* kh() { return field("CarbKhEdit"); }
    NumericField* ph() { return field("CarbPhEdit"); }
    NumericField* air() { return field("CarbAirEdit"); }
    // The order is that of the page from top to bottom; TwoColumnsThatFit passes it on as the left
    // column.
    std::vector<NumericField*> fields() {
        return {kh(), ph(), field("CarbSalinityEdit"), field("CarbTempEdit"), field("CarbCaEdit"),
                air()};
    }
    QPushButton* button() { return Find<QPushButton>(page(), "CarbCalculateButton"); }
    // The order is shared with defaultResults() and the labels in ButtonResultsAndHintAtStart. The
    // aerated pH must stay last, because tests read it as shown().back().
    std::vector<ResultField*> results() {
        std::vector<ResultField*> found;
        for (const char* name : {"CarbCo2Result", "CarbPco2Result", "CarbHco3Result",
                                 "CarbCo3Result", "CarbOmegaResult", "CarbAirPhResult"}) {
            found.push_back(Find<ResultField>(page(), name));
        }
        return found;
    }
    HintLabel* hint() { return Find<HintLabel>(page(), "CarbHintLabel"); }
    void calculate() { Click(button()); }
    QStringList shown() { return ResultTexts(results()); }
    // Holds for KH 8,00, pH 8,10, 35 psu, 25 °C, 420 ppm calcium and 420 ppm CO2, so a new default
    // in the page means new texts here.
    static const QStringList& defaultResults() {
        static const QStringList shown = {"0,78", "611", "140,9", "13,8", "3,54", "8,24"};
        return shown;
    }
};

TEST_F(CarbonatePageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // After the limits and the step come pairs of texts: KH starts at "8,00" and steps to "8,10",
    // "30,01" typed is cut to "30,00", and "0,49" is raised to "0,50". The number after the type
    // matches the decimals of the Float fields; the Integer fields show none.
    const FieldCase cases[] = {
        {"CarbKhEdit", "Щелочность KH (°dKH):", Type::Float, 2, 0.5L, 30, 0.1L, "8,00", "8,10",
         "30,01", "30,00", "0,49", "0,50"},
        {"CarbPhEdit", "pH (по pH-метру):", Type::Float, 2, 6, 9.5L, 0.05L, "8,10", "8,15", "9,51",
         "9,50", "5,99", "6,00"},
        {"CarbSalinityEdit", "Соленость (psu):", Type::Float, 1, 5, 45, 0.5L, "35,0", "35,5",
         "45,1", "45,0", "4,9", "5,0"},
        {"CarbTempEdit", "Температура (°C):", Type::Float, 1, 0, 40, 0.5L, "25,0", "25,5", "40,1",
         "40,0", "-1", "0,0"},
        {"CarbCaEdit", "Кальций (ppm.):", Type::Integer, 2, 0, 1000, 10, "420", "430", "1001",
         "1000", "-10", "0"},
        {"CarbAirEdit", "CO2 в воздухе комнаты (ppm):", Type::Integer, 2, 100, 10000, 10, "420",
         "430", "10001", "10000", "99", "100"},
    };
    for (const FieldCase& c : cases) {
        ExpectField(page(), button(), c);
    }
}

TEST_F(CarbonatePageTest, ButtonResultsAndHintAtStart) {
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    const char* labels[] = {
        "Свободная CO2 (мг/л):",  "pCO2 воды (мкатм):",        "Бикарбонат HCO3- (мг/л):",
        "Карбонат CO3-- (мг/л):", "Насыщение арагонитом (Ω):", "pH при аэрации воздухом комнаты:"};
    for (std::size_t i = 0; i < 6; ++i) {
        ExpectResultField(page(), results()[i], labels[i]);
    }
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(hint()->text().isEmpty());
    EXPECT_TRUE(hint()->wordWrap());
    EXPECT_EQ(hint()->texts(), QStringList({TextOf(kRaisesPh), TextOf(kLowersPh)}));
    // The hint keeps the page's ordinary text colour.
    EXPECT_EQ(hint()->palette().color(QPalette::WindowText),
              page()->palette().color(QPalette::WindowText));
}

// The worked case: the page's defaults; then the measured pH on either side
// of the aerated one, and equal to it as shown.
TEST_F(CarbonatePageTest, ResultsAndTheHintsThreeStates) {
    calculate();
    EXPECT_EQ(shown(), defaultResults());
    EXPECT_EQ(hint()->text(), TextOf(kRaisesPh));

    // The member is a reference, so the strings are not copied. The temporary QString() lives as
    // long as the array, because brace initialization of an aggregate extends its lifetime; a
    // constructor taking the reference would leave it dangling.
    const struct {
        const char* ph;
        const QString& hint;
    } cases[] = {
        {"8,30", kLowersPh},
        // 8,24 as the aerated pH is shown, 8,2444 before rounding.
        {"8,24", QString()},
        {"8,25", kLowersPh},
        {"8,23", kRaisesPh},
    };
    // Comparing unrounded values would give the raising hint for 8,24, which is below 8,2444. The
    // empty hint shows that equality is judged at two decimals, and 0,01 to either side brings a
    // hint back.
    for (const auto& c : cases) {
        TypeInto(ph(), c.ph);
        calculate();
        EXPECT_EQ(shown().back(), "8,24") << "the measured pH does not enter the aerated one";
        EXPECT_EQ(hint()->text(), TextOf(c.hint)) << "pH " << c.ph;
    }
    // Stale air in a closed room: the aerated pH falls below the measured one.
    TypeInto(ph(), "8,10");
    // 2000 ppm in the air exceeds the water's pCO2, so CO2 goes into the water and the aerated pH
    // of 7,65 ends below the measured 8,10.
    TypeInto(air(), "2000");
    calculate();
    EXPECT_EQ(shown().back(), "7,65");
    EXPECT_EQ(hint()->text(), TextOf(kLowersPh));
}

// A low KH at a high pH leaves no carbonate alkalinity: every result is "—"
// and no hint; one step of KH higher the results come back.
TEST_F(CarbonatePageTest, NoCarbonateAlkalinityShowsDashes) {
    // A hint is put up first, so that the empty one below is not merely the start state.
    calculate();
    ASSERT_EQ(hint()->text(), TextOf(kRaisesPh));
    TypeInto(ph(), "9,50");
    TypeInto(kh(), "1,41");
    calculate();
    EXPECT_EQ(shown(), QStringList(6, QStringLiteral("—")));
    EXPECT_TRUE(hint()->text().isEmpty());

    TypeInto(kh(), "1,42");
    calculate();
    // The little alkalinity left rounds to zero in the first four results, yet they are numbers
    // again and not dashes. The aerated pH of 7,57 is far below the typed 9,50, hence the lowering
    // hint.
    EXPECT_EQ(shown(), QStringList({"0,00", "0", "0,0", "0,0", "0,01", "7,57"}));
    EXPECT_EQ(hint()->text(), TextOf(kLowersPh));
}

TEST_F(CarbonatePageTest, EveryChangeEmptiesTheResultsAndTheHint) {
    // This helper is given only the result fields; the loop below covers the hint.
    ExpectEveryChangeEmptiesResults(button(), results(), defaultResults(), fields(), Qt::Key_1, {});
    for (NumericField* input : fields()) {
        calculate();
        ASSERT_EQ(hint()->text(), TextOf(kRaisesPh));
        FocusOn(input);
        input->end(false);
        // Down changes the value by one step and Up takes it back, KH going 8,00, 7,90, 8,00, so
        // that each round starts from the defaults.
        QTest::keyClick(input, Qt::Key_Down);
        EXPECT_TRUE(hint()->text().isEmpty()) << input->objectName().toStdString();
        QTest::keyClick(input, Qt::Key_Up);
    }
    calculate();
    EXPECT_EQ(shown(), defaultResults());
}

// Inputs down the left column; the button, the results and the hint down a
// column at its right; the page fits the section area with the longer hint
// shown whole.
TEST_F(CarbonatePageTest, TwoColumnsThatFit) {
    const std::vector<NumericField*> inputs = fields();
    const Column left(inputs.begin(), inputs.end());
    Column right = {button()};
    for (const ResultField* result : results()) {
        right.push_back(result);
    }
    right.push_back(hint());
    // The stale air calls up the longer of the two hints, the one that needs the most room.
    TypeInto(air(), "2000");
    calculate();
    ASSERT_EQ(hint()->text(), TextOf(kLowersPh));
    // A new label text only posts a layout request. Delivering it here makes the geometry below
    // that of the new hint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    ExpectColumnsFit(page(), {left, right});
    EXPECT_LT(Span(page(), left).right(), Span(page(), right).left())
        << "the button and the results stand right of the inputs";
    EXPECT_LE(Span(page(), right).right(), page()->width());
    EXPECT_GE(hint()->height(), hint()->minimumHeight()) << "the room kept for the hint";
    // Measures the wrapped text at the label's real width, with the flags the label itself uses
    // for alignment.
    const QRect text = hint()->fontMetrics().boundingRect(
        hint()->contentsRect(), Qt::TextWordWrap | int(hint()->alignment()), hint()->text());
    EXPECT_GE(hint()->contentsRect().height(), text.height()) << "the hint is cut";
    EXPECT_GE(text.height(), 2 * hint()->fontMetrics().height()) << "the hint wraps";
}

TEST_F(CarbonatePageTest, TabGoesDownTheInputsThenTheButtonAndTheResults) {
    ExpectTabOrder(kh(),
                   {"CarbKhEdit", "CarbPhEdit", "CarbSalinityEdit", "CarbTempEdit", "CarbCaEdit",
                    "CarbAirEdit", "CarbCalculateButton", "CarbCo2Result", "CarbPco2Result",
                    "CarbHco3Result", "CarbCo3Result", "CarbOmegaResult", "CarbAirPhResult"});
}

}  // namespace

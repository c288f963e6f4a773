/*
 * Tests a page that works out salinity from a hydrometer's density reading, the water temperature
 * and, for a glass hydrometer, the temperature it was calibrated at. The tests type into the
 * fields, press the button and compare the result text or the message box. Unticking the glass box
 * disables the calibration field, so that field is typed into while the box is ticked. The page
 * keeps its last result through edits, check box changes and refused calculations; a test that
 * must tell a new result from an old one therefore replaces the text before it presses the button.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "convert_page_test.h"
#include "pages/page_checks.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

class SalinityPageTest : public ConvertPageTest {
protected:
    SalinityPageTest() : ConvertPageTest("TabSheet14") {}
    NumericField* reading() { return Find<NumericField>(window(), "Sal1RxSpinEdit1"); }
    NumericField* water() { return Find<NumericField>(window(), "Sal1RxSpinEdit2"); }
    NumericField* calibration() { return Find<NumericField>(window(), "Sal1RxSpinEdit3"); }
    QCheckBox* glass() { return Find<QCheckBox>(window(), "Sal1CheckBox1"); }
    QPushButton* calculateButton() { return Find<QPushButton>(window(), "BitBtn15"); }
    ResultField* result() { return Find<ResultField>(window(), "Sal1Edit1"); }
    void calculate() { Click(calculateButton()); }
    // A click on the box itself: the check box is wider than its box and text.
    void clickGlass() {
        QTest::mouseClick(glass(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, glass()->height() / 2));
    }
    // Clicks only when the state differs, since a click on a box already in the wanted state would
    // reverse it. The final assertion catches a click that missed; when it fails it leaves this
    // helper, not the calling test.
    void setGlass(bool checked) {
        if (glass()->isChecked() != checked) {
            clickGlass();
        }
        ASSERT_EQ(glass()->isChecked(), checked);
    }
};

TEST_F(SalinityPageTest, LayoutAndDefaults) {
    auto* box = Find<QGroupBox>(window(), "GroupBox12");
    EXPECT_EQ(box->title(), TextOf("Плотность -> Соленость"));
    EXPECT_TRUE(box->isAncestorOf(result()));
    EXPECT_EQ(reading()->text(), "1,0250");
    EXPECT_EQ(water()->text(), "25,0");
    EXPECT_EQ(calibration()->text(), "25,0");
    EXPECT_EQ(reading()->accessibleName(), TextOf("Показание ареометра (г/см3):"));
    EXPECT_EQ(water()->accessibleName(), TextOf("Температура воды (°C):"));
    EXPECT_EQ(calibration()->accessibleName(), TextOf("Температура калибровки (°C):"));
    EXPECT_EQ(result()->accessibleName(), TextOf("Соленость (psu):"));
    EXPECT_EQ(glass()->text(), TextOf("Стеклянный ареометр"));
    EXPECT_TRUE(glass()->isChecked());
    EXPECT_TRUE(calibration()->isEnabled());
    EXPECT_EQ(calculateButton()->text(), TextOf("Рассчитать!"));
    EXPECT_TRUE(result()->isReadOnly());
    EXPECT_TRUE(result()->text().isEmpty());
    struct Settings {
        NumericField* field;
        long double increment;
        int decimal;
    };
    // Equal lower and upper values of 0 stand for a field without limits. That is why other tests
    // can type -1 and 1e306 and have them reach the calculation.
    for (const Settings& s : {Settings{reading(), 0.0005L, 4}, Settings{water(), 0.5L, 1},
                              Settings{calibration(), 1, 1}}) {
        const std::string name = s.field->objectName().toStdString();
        EXPECT_EQ(s.field->settings().type, NumericField::ValueType::Float) << name;
        EXPECT_EQ(s.field->settings().minValue, 0) << name;
        EXPECT_EQ(s.field->settings().maxValue, 0) << name << " has no limits";
        EXPECT_EQ(s.field->settings().increment, s.increment) << name;
        EXPECT_EQ(s.field->settings().decimal, s.decimal) << name;
    }
    // From top to bottom.
    const QWidget* column[] = {reading(),     water(),           glass(),
                               calibration(), calculateButton(), result()};
    for (size_t i = 1; i < std::size(column); ++i) {
        EXPECT_LT(column[i - 1]->mapTo(box, QPoint()).y(), column[i]->mapTo(box, QPoint()).y())
            << column[i]->objectName().toStdString();
    }

    // The check box is below the water temperature but comes right after the
    // reading in the focus order.
    const QWidget* order[] = {reading(),     glass(),           water(),
                              calibration(), calculateButton(), result()};
    FocusOn(reading());
    for (size_t i = 1; i < std::size(order); ++i) {
        // The key goes to the widget that has the focus at that moment, so each press starts where
        // the one before it ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
}

TEST_F(SalinityPageTest, SalinityFromTheReading) {
    struct Case {
        const char* reading;
        const char* water;
        const char* calibration;
        bool glass;
        const char* shown;
    };
    // With water and calibration both at 25 °C the glass box changes nothing, 37,183 either way.
    // At 26 °C with a calibration at 20 °C it lowers 38,916 to 38,721, because the glass has
    // expanded and the true density is a little below the reading. In the tie case 1.5625 is 100
    // halved six times: 50, 25, 12.5, 6.25, 3.125, 1.5625.
    const Case cases[] = {
        {"1,0250", "25,0", "25,0", true, "37,183"},
        {"1,0250", "25,0", "25,0", false, "37,183"},
        {"1,0260", "26,0", "20,0", true, "38,721"},
        {"1,0260", "26,0", "20,0", false, "38,916"},
        {"1,0220", "20,0", "25,0", true, "31,543"},
        {"1,0000", "25,0", "25,0", true, "3,931"},
        {"1,0000", "0,0", "25,0", true, "0,952"},
        // 1.5625 psu, met on the 6th pass: the tie rounds away from zero.
        {"0,9994", "20,0", "20,0", false, "1,563"},
        {"0,9994", "20,0", "20,0", true, "1,563"},
        // Below the density of pure water: fresh water, 0.
        {"0,9970", "25,0", "25,0", true, "0,000"},
        {"0,9970", "25,0", "25,0", false, "0,000"},
    };
    for (const Case& c : cases) {
        // Ticked first, so that the calibration field is enabled for typing; the state of the case
        // follows after the inputs.
        setGlass(true);
        TypeInto(reading(), c.reading);
        TypeInto(water(), c.water);
        TypeInto(calibration(), c.calibration);
        setGlass(c.glass);
        // The page would keep the old text if nothing were calculated, and neighbouring cases
        // expect the same one: the first two both give 37,183. Clearing shows that the press wrote
        // it.
        result()->clear();
        calculate();
        EXPECT_EQ(result()->text(), c.shown)
            << c.reading << " " << c.water << " " << c.calibration << " glass " << c.glass;
    }
}

TEST_F(SalinityPageTest, CheckBoxSwitchesTheCalibrationFieldOnly) {
    calculate();
    ASSERT_EQ(result()->text(), "37,183");
    // Typed while the box is still ticked. 20,0 differs from the default 25,0, so the checks below
    // can tell a kept value from a reset one.
    TypeInto(calibration(), "20,0");
    TypeInto(reading(), "1,0300");
    // Moves the focus out of the reading, so that its edit is finished before the result is looked
    // at.
    FocusOn(water());
    EXPECT_EQ(result()->text(), "37,183") << "editing an input keeps the result";

    clickGlass();
    EXPECT_FALSE(glass()->isChecked());
    EXPECT_FALSE(calibration()->isEnabled());
    EXPECT_EQ(calibration()->text(), "20,0");
    EXPECT_EQ(result()->text(), "37,183") << "the result stays until the next calculation";

    // The space key must switch the field back on just as the click switched it off, and the typed
    // 20,0 must still be there.
    QTest::keyClick(glass(), Qt::Key_Space);
    EXPECT_TRUE(glass()->isChecked());
    EXPECT_TRUE(calibration()->isEnabled());
    EXPECT_EQ(calibration()->text(), "20,0");
    EXPECT_EQ(result()->text(), "37,183");
}

TEST_F(SalinityPageTest, FaultsAndRefusalsKeepThePreviousResult) {
    // The one successful calculation of this test. The cases below are all checked against its
    // 37,183, so none of them may write to the result.
    calculate();
    ASSERT_EQ(result()->text(), "37,183");
    struct Case {
        const char* reading;
        bool glass;
        const char* title;
        const char* text;
        QMessageBox::Icon icon;
    };
    // Two kinds of box: an arithmetic fault shows the fault's text with the critical icon, a
    // refused reading shows the page's own text without an icon. For the last case, 1e306 g/cm³ is
    // 1e309 kg/m³, and the largest double is about 1.8e308.
    const Case cases[] = {
        {"0", true, "Пелагрум", "Floating point division by zero.", QMessageBox::Critical},
        {"0", false, "Пелагрум", "Floating point division by zero.", QMessageBox::Critical},
        // Denser than 100 psu water, and negative: the search ends at the top
        // salinity, which no valid reading gives.
        {"1,2", true, "Пелагрум", "Неверные параметры!", QMessageBox::NoIcon},
        {"1,2", false, "Пелагрум", "Неверные параметры!", QMessageBox::NoIcon},
        {"-1", true, "Пелагрум", "Неверные параметры!", QMessageBox::NoIcon},
        // Beyond the double range a glass hydrometer's density overflows.
        {"1e306", true, "Пелагрум", "Floating point overflow.", QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        reactivate();
        TypeInto(reading(), c.reading);
        setGlass(c.glass);
        // Made anew in each round, so the count below covers the boxes of this press alone.
        MessageBoxAnswerer answerer;
        calculate();
        ASSERT_EQ(answerer.seen().size(), 1u) << c.reading;
        EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
        EXPECT_EQ(answerer.seen()[0].text, TextOf(c.text)) << c.reading;
        EXPECT_EQ(answerer.seen()[0].icon, c.icon) << c.reading;
        EXPECT_EQ(result()->text(), "37,183") << c.reading;
    }
}

// At 25 °C pure water has 997.048 kg/m³ and 100 psu water 1073.601 kg/m³; the
// search accepts densities within 1e-5 of either end. The glass correction
// brings the four-decimal readings close to the ends.
TEST_F(SalinityPageTest, DensitiesAtTheEndsOfTheRange) {
    struct Case {
        const char* reading;
        const char* calibration;
        const char* shown;  // nullptr: refused
    };
    // The densities in the comments are the reading × 1000 × (1 + 0.000025 × (calibration −
    // water)). For the first row that is 997.0 × 1.00004 = 997.0399, which is 0.008 below pure
    // water. The second ends 0.004 above the 100 psu density and the third 0.012 above it, so the
    // limit of about 0.01 kg/m³ lies between them.
    const Case cases[] = {
        {"0,9970", "26,6", "0,002"},   // 997.0399: below pure water, within the tolerance
        {"1,0736", "25,2", "99,994"},  // 1073.6054: above 100 psu, within the tolerance
        {"1,0736", "25,5", nullptr},   // 1073.6134: beyond it
    };
    for (const Case& c : cases) {
        // The glass box is left ticked, as it is at the start; the calibration temperature takes
        // part only in that state.
        TypeInto(reading(), c.reading);
        TypeInto(water(), "25,0");
        TypeInto(calibration(), c.calibration);
        // A text the calculation cannot produce, so a written result and a kept one can be told
        // apart.
        result()->setText(QStringLiteral("?"));
        MessageBoxAnswerer answerer;
        calculate();
        // A null text marks the refused case: one box is expected and the question mark has to
        // stay.
        if (c.shown) {
            EXPECT_TRUE(answerer.seen().empty()) << c.reading << " " << c.calibration;
            EXPECT_EQ(result()->text(), c.shown) << c.reading << " " << c.calibration;
        } else {
            ASSERT_EQ(answerer.seen().size(), 1u) << c.reading << " " << c.calibration;
            EXPECT_EQ(answerer.seen()[0].text, TextOf("Неверные параметры!"));
            EXPECT_EQ(result()->text(), "?");
        }
    }
}

}  // namespace

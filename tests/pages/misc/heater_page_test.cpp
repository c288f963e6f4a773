/*
 * Drives the heater power calculator through its widgets: three numbers are typed, the button is
 * pressed and the text of the result field is compared. The fixture stores no widget pointers; its
 * helpers look each widget up by object name at every call. Refused input is observed through a
 * MessageBoxAnswerer created before the press.
 */
#include <QPushButton>
#include <QTabWidget>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/shadow_label.h"

namespace {

class HeaterPageTest : public SectionTest {
protected:
    HeaterPageTest() : SectionTest(Miscellaneous, "TabSheet11") {}
    NumericField* volume() { return Find<NumericField>(window(), "HeaterPowerRxSpinEdit1"); }
    NumericField* water() { return Find<NumericField>(window(), "HeaterPowerRxSpinEdit2"); }
    NumericField* air() { return Find<NumericField>(window(), "HeaterPowerRxSpinEdit3"); }
    ResultField* result() { return Find<ResultField>(window(), "HeaterPowerEdit1"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn4")); }
    void enter(const char* litres, const char* waterDegrees, const char* airDegrees) {
        TypeInto(volume(), litres);
        TypeInto(water(), waterDegrees);
        TypeInto(air(), airDegrees);
    }
};

TEST_F(HeaterPageTest, LayoutAndDefaults) {
    auto* panel = Find<QWidget>(window(), "Panel2");
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(187, 202, 251));
    EXPECT_EQ(panel->size(), Find<QWidget>(window(), "TabSheet11")->size());

    EXPECT_EQ(volume()->text(), "400");
    EXPECT_EQ(water()->text(), "26");
    EXPECT_EQ(air()->text(), "15");
    EXPECT_EQ(volume()->accessibleName(), TextOf("Объем аквариума (л.):"));
    EXPECT_EQ(water()->accessibleName(), TextOf("Температура воды (с):"));
    EXPECT_EQ(air()->accessibleName(), TextOf("Температура воздуха (с):"));
    EXPECT_EQ(Find<QPushButton>(window(), "BitBtn4")->text(), TextOf("Рассчитать!"));

    auto* caption = Find<ShadowLabel>(window(), "RxLabel1");
    EXPECT_EQ(caption->text(), TextOf("Рекомендуемая мощность\r\nнагревателя Вт.):"));
    EXPECT_EQ(caption->shadowSize(), 0);
    EXPECT_TRUE(result()->isReadOnly());
    // This result has a frame, while ExpectResultField demands a field without one, so the look is
    // checked here line by line.
    EXPECT_TRUE(result()->hasFrame());
    EXPECT_TRUE(result()->font().bold());
    EXPECT_EQ(result()->font().pixelSize(), 16);
    EXPECT_TRUE(result()->text().isEmpty());
}

TEST_F(HeaterPageTest, PowerInWholeWatts) {
    struct Case {
        const char* litres;
        const char* waterDegrees;
        const char* airDegrees;
        const char* shown;
    };
    // The expected figures agree with 0.45 × litres^(2/3) × degrees of difference, rounded to
    // whole watts: 400 litres and 11 degrees give 0.45 × 54.29 × 11 = 268.7, shown as 269. Equal
    // temperatures are valid input and give 0.
    const Case cases[] = {
        {"400", "26", "15", "269"}, {"100", "25", "20", "48"},   {"1000", "27", "20", "315"},
        {"200", "25", "18", "108"}, {"5000", "50", "0", "6579"}, {"1", "26", "15", "5"},
        {"400", "22", "22", "0"},
    };
    // All cases run in one window. Neighbouring cases expect different figures, so a press that
    // left the old text in place would fail; keep that when adding a case.
    for (const Case& c : cases) {
        enter(c.litres, c.waterDegrees, c.airDegrees);
        calculate();
        EXPECT_EQ(result()->text(), c.shown)
            << c.litres << " " << c.waterDegrees << " " << c.airDegrees;
    }

    // The fields are clamped on leaving, before the press reads them.
    enter("0", "99", "0");
    calculate();
    EXPECT_EQ(volume()->text(), "1");
    EXPECT_EQ(water()->text(), "50");
    // 0.45 × 1 × 50 is 22.5, so this also pins that a half is rounded up.
    EXPECT_EQ(result()->text(), "23") << "1 litre, 50 degrees warmer";
}

TEST_F(HeaterPageTest, WaterColderThanTheAirIsRejectedAndTheResultKept) {
    MessageBoxAnswerer answerer;
    enter("400", "20", "25");
    calculate();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
    EXPECT_EQ(answerer.seen()[0].text, TextOf("Неверные параметры!"));
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(result()->text().isEmpty());

    reactivate();
    TypeInto(water(), "26");
    TypeInto(air(), "15");
    calculate();
    EXPECT_EQ(result()->text(), "269");

    // Air at 27 is now warmer than the water at 26. Editing a field does not empty this result, so
    // 269 survives both the typing and the refused press.
    TypeInto(air(), "27");
    calculate();
    EXPECT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(result()->text(), "269") << "a rejected press leaves the last result";

    // Each refused press is followed by reactivate() before typing goes on. The air field still
    // holds 27, so water at 30 is valid again and the box count stays at 2.
    reactivate();
    TypeInto(water(), "30");
    calculate();
    EXPECT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(result()->text(), "73") << "400 litres, 3 degrees warmer";
}

}  // namespace

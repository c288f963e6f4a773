/*
 * Tests the substrate calculator, which turns three dimensions and a density into a volume and a
 * mass. The density comes either from the user or from a preset in the list, and a preset locks
 * the field. A change to a field or a choice in the list empties both results, so the tests
 * calculate again before each further check.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "pages/page_checks.h"
#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class SubstratePageTest : public TankPageTest {
protected:
    SubstratePageTest() : TankPageTest("TabSheet4") {}
    // Fields 1 to 3 are the dimensions and 4 is the density, so loops from 1 to 4 cover all the
    // inputs.
    NumericField* field(int n) {
        return Find<NumericField>(window(), QStringLiteral("SandRxSpinEdit%1").arg(n));
    }
    NumericField* density() { return field(4); }
    QComboBox* substrates() { return Find<QComboBox>(window(), "SandComboBox1"); }
    ResultField* volume() { return Find<ResultField>(window(), "SandEdit1"); }
    ResultField* mass() { return Find<ResultField>(window(), "SandEdit2"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn18")); }

    // Chooses an item the way a user does: opens the list and clicks it.
    void choose(int index) {
        QComboBox* list = substrates();
        list->showPopup();
        QAbstractItemView* view = list->view();
        // The popup opens and closes asynchronously, so both states are waited for, up to 5
        // seconds each. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 5000));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        // visualRect() answers in the viewport's coordinates, so the click goes to the viewport
        // and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 5000));
        ASSERT_EQ(list->currentIndex(), index);
    }
};

TEST_F(SubstratePageTest, FieldsAndListAtStart) {
    EXPECT_EQ(field(1)->text(), "100");
    EXPECT_EQ(field(2)->text(), "50");
    EXPECT_EQ(field(3)->text(), "5");
    EXPECT_EQ(density()->text(), "2,00");
    EXPECT_TRUE(density()->isEnabled());
    EXPECT_EQ(Find<QLabel>(window(), "SandLabel1")->text(),
              TextOf("Плотность сухого грунта (кг./л.):"));
    const QStringList items = {
        "Произвольный",
        "Песок арагонитовый (Carib Sea): 1.66 (кг./л.)",
        "Песок кварцевый: 1.4 (кг./л.)",
        "Мраморная крошка: 2.7 (кг./л.)",
    };
    // The count is settled first, so the loop below never asks for an item that is not there.
    ASSERT_EQ(substrates()->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(substrates()->itemText(i), TextOf(items[i]));
    }
    EXPECT_EQ(substrates()->currentIndex(), 0);
    EXPECT_FALSE(substrates()->isEditable());
    EXPECT_EQ(substrates()->accessibleName(), TextOf("Грунт:"));
    EXPECT_TRUE(volume()->text().isEmpty());
    EXPECT_TRUE(mass()->text().isEmpty());
}

TEST_F(SubstratePageTest, PresetsSetTheDensityAndLockTheField) {
    calculate();
    // 100 × 50 × 5 cm is 25000 cubic centimetres, or 25 litres; at 2.00 kg per litre that weighs
    // 50 kg.
    EXPECT_EQ(volume()->text(), "25,00");
    EXPECT_EQ(mass()->text(), "50,00");
    const struct {
        int item;
        const char* density;
        const char* mass;
    } presets[] = {{3, "2,70", "67,50"}, {1, "1,66", "41,50"}, {2, "1,40", "35,00"}};
    for (const auto& preset : presets) {
        // The results must be filled before the choice, or finding them empty afterwards would
        // prove nothing. Each round ends with a calculation that provides this for the next one.
        ASSERT_FALSE(mass()->text().isEmpty());
        choose(preset.item);
        EXPECT_TRUE(volume()->text().isEmpty()) << preset.item;
        EXPECT_TRUE(mass()->text().isEmpty()) << preset.item;
        EXPECT_FALSE(density()->isEnabled());
        EXPECT_EQ(density()->text(), preset.density);
        calculate();
        EXPECT_EQ(volume()->text(), "25,00");
        // The volume stays at 25 litres and only the mass follows the preset: 25 × 2.70 = 67.50,
        // 25 × 1.66 = 41.50 and 25 × 1.40 = 35.00. Item 2 comes last because the next step chooses
        // it again.
        EXPECT_EQ(mass()->text(), preset.mass);
    }
    // Choosing the item already shown is a choice too: it empties the results.
    choose(2);
    EXPECT_TRUE(volume()->text().isEmpty());
    EXPECT_TRUE(mass()->text().isEmpty());
    EXPECT_EQ(density()->text(), "1,40");

    // Back to a density of the user's own: the preset's value stays, editable.
    choose(0);
    EXPECT_TRUE(density()->isEnabled());
    EXPECT_EQ(density()->text(), "1,40");
    EXPECT_TRUE(mass()->text().isEmpty());
    TypeInto(density(), "3.5");
    calculate();
    // 25 × 3.5 = 87.50, so the typed density has replaced the preset's 1.40.
    EXPECT_EQ(mass()->text(), "87,50");
}

TEST_F(SubstratePageTest, EveryChangeOfAFieldEmptiesBothResults) {
    for (int n = 1; n <= 4; ++n) {
        calculate();
        ASSERT_FALSE(volume()->text().isEmpty());
        FocusOn(field(n));
        field(n)->end(false);
        QTest::keyClick(field(n), Qt::Key_Backspace);
        EXPECT_TRUE(volume()->text().isEmpty()) << "typing into field " << n;
        EXPECT_TRUE(mass()->text().isEmpty()) << "typing into field " << n;
        // Leaves a number in the field for the next calculation: "100" became "10" and is now
        // "107", while "5" became empty and is now "7". The edits add up from round to round, so
        // this test never compares exact figures.
        QTest::keyClick(field(n), Qt::Key_7);

        calculate();
        SpinDown(field(n));
        EXPECT_TRUE(volume()->text().isEmpty()) << "spin arrow of field " << n;
        EXPECT_TRUE(mass()->text().isEmpty()) << "spin arrow of field " << n;
    }
}

TEST_F(SubstratePageTest, LimitsAndTheLargestInputs) {
    struct Case {
        const char* inputs[4];
        const char* volume;
        const char* mass;
    };
    // Inputs follow the field numbers, with the density last. 1000 × 1000 × 1000 cm is 1000000
    // litres, still shown with two decimals, while its mass at density 100 is 100000000 and is
    // shown as "1E08".
    const Case cases[] = {
        {{"1000", "1000", "1000", "100"}, "1000000,00", "1E08"},
        // Clamped to 1000 and 100 when the button takes the focus.
        {{"5000", "1000", "1000", "500"}, "1000000,00", "1E08"},
        {{"100", "50", "0", "2"}, "0,00", "0,00"},
        {{"100", "50", "5", "0"}, "25,00", "0,00"},
        // An emptied field reads as its lower limit, 0.
        {{"100", "50", "5", ""}, "25,00", "0,00"},
        {{"-5", "50", "5", "2"}, "0,00", "0,00"},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 4; ++n) {
            TypeInto(field(n), c.inputs[n - 1]);
        }
        calculate();
        EXPECT_EQ(volume()->text(), c.volume) << c.inputs[0] << " " << c.inputs[3];
        EXPECT_EQ(mass()->text(), c.mass) << c.inputs[0] << " " << c.inputs[3];
    }
    // These are the fields after the last case: the typed -5 was raised to 0, and the density 2
    // gained its two decimals.
    EXPECT_EQ(field(1)->text(), "0");
    EXPECT_EQ(density()->text(), "2,00");
}

}  // namespace

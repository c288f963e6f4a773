/*
 * Tests the page that doses soda to move the carbonate hardness of a water volume from a current
 * to a required value. Each test fills the numbered fields, picks one of two sodas, clicks the
 * button and reads the single result. The dose is the hardness difference times the litres times a
 * factor of the chosen soda, and it changes on a click alone.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

class BufferPageTest : public SectionTest {
protected:
    BufferPageTest() : SectionTest(Chemistry, "TabSheet8") {}
    // Field 1 is the current hardness, 2 the required one and 3 the volume in litres.
    NumericField* field(int n) {
        return Find<NumericField>(window(), QStringLiteral("KHRxSpinEdit%1").arg(n));
    }
    QRadioButton* option(int n) {
        return Find<QRadioButton>(window(), QStringLiteral("KHRadioButton%1").arg(n));
    }
    ResultField* result() { return Find<ResultField>(window(), "KHLabeledEdit1"); }
    void calculate() { Click(Find<QPushButton>(window(), "KHBitBtn1")); }
};

TEST_F(BufferPageTest, LayoutAndDefaults) {
    EXPECT_EQ(field(1)->text(), "6,0");
    EXPECT_EQ(field(2)->text(), "8,0");
    EXPECT_EQ(field(3)->text(), "500");
    EXPECT_EQ(field(1)->accessibleName(), TextOf("Текущее значение (KH):"));
    EXPECT_EQ(field(2)->accessibleName(), TextOf("Требуемое значение (KH):"));
    EXPECT_EQ(field(3)->accessibleName(), TextOf("Объем воды (л.):"));
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_FALSE(option(2)->isChecked());
    EXPECT_EQ(option(1)->text(), TextOf("Пищевая (NaHCO3)"));
    EXPECT_EQ(option(2)->text(), TextOf("Стиральная (Na2CO3)"));
    auto* sodas = qobject_cast<QGroupBox*>(option(1)->parentWidget());
    ASSERT_NE(sodas, nullptr);
    EXPECT_EQ(sodas->title(), TextOf("Сода:"));
    EXPECT_EQ(Find<QPushButton>(window(), "KHBitBtn1")->text(), TextOf("Рассчитать!"));
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_TRUE(result()->isReadOnly());
    EXPECT_EQ(result()->accessibleName(), TextOf("Необходимо добавить (грамм):"));
}

TEST_F(BufferPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* current;
        const char* required;
        const char* volume;
        int soda;
        const char* shown;
    };
    // The first soda takes 0.03 g per degree and litre: 2 degrees in 500 litres give 30,0. The
    // second takes 0.018841, which gives 18.841, shown as 18,8. A required value below the current
    // one keeps its minus sign instead of becoming zero.
    const Case cases[] = {
        {"6", "8", "500", 1, "30,0"},
        {"6", "8", "500", 2, "18,8"},
        {"8", "6", "500", 1, "-30,0"},
        {"7,5", "7,5", "500", 1, "0,0"},
        {"6,5", "8", "100", 1, "4,5"},
        // One decimal: 6.55 becomes 6.6 when the field is left.
        {"6.55", "8", "100", 1, "4,2"},
        // The dose is formatted in extended precision: 3.15, not the double below it.
        {"0", "2,1", "50", 1, "3,2"},
        // Hardness is limited to 100 and the volume to 10000000.
        {"0", "250", "99999999", 2, "18841000,0"},
    };
    for (const Case& c : cases) {
        TypeInto(field(1), c.current);
        TypeInto(field(2), c.required);
        TypeInto(field(3), c.volume);
        Click(option(c.soda));
        calculate();
        EXPECT_EQ(result()->text(), c.shown) << c.current << " " << c.required << " " << c.volume;
    }
    // The last case typed 250 and 99999999, so the fields must show the limits themselves and not
    // just calculate with them.
    EXPECT_EQ(field(2)->text(), "100,0");
    EXPECT_EQ(field(3)->text(), "10000000");
}

TEST_F(BufferPageTest, OneDecimalFields) {
    TypeInto(field(1), "6,25");
    TypeInto(field(2), "");
    calculate();
    EXPECT_EQ(field(1)->text(), "6,3");
    EXPECT_EQ(field(2)->text(), "0,0") << "an emptied field reads and shows its MinValue";
    // The calculation uses the rounded text: 0 minus 6.3, times 500 litres, times 0.03 is -94.5,
    // while the typed 6.25 would have given -93,8.
    EXPECT_EQ(result()->text(), "-94,5");
    SpinButton* arrows = field(1)->spinButton();
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    // The arrow adds a whole degree and keeps the decimal.
    EXPECT_EQ(field(1)->text(), "7,3");
}

TEST_F(BufferPageTest, ResultStaysWhenInputsChange) {
    calculate();
    ASSERT_EQ(result()->text(), "30,0");
    // Typing and stepping are tried on every field, as both change its value and neither may touch
    // the result.
    for (int n = 1; n <= 3; ++n) {
        TypeInto(field(n), "9");
        EXPECT_EQ(result()->text(), "30,0") << "typing into field " << n;
        QTest::keyClick(field(n), Qt::Key_Up);
        EXPECT_EQ(result()->text(), "30,0") << "Up key in field " << n;
    }
    Click(option(2));
    EXPECT_EQ(result()->text(), "30,0") << "soda";
    calculate();
    // Both hardness fields went through the same 9 and Up key, so their difference is zero and so
    // is the dose, whatever the volume and soda.
    EXPECT_EQ(result()->text(), "0,0");
}

}  // namespace

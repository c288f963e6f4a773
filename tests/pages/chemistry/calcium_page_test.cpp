#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

class CalciumPageTest : public SectionTest {
protected:
    CalciumPageTest() : SectionTest(TMainForm::Chemistry) {}
    NumericField* field(int n) {
        return Find<NumericField>(window(), QStringLiteral("CaAddRxSpinEdit%1").arg(n));
    }
    QRadioButton* option(int n) {
        return Find<QRadioButton>(window(), QStringLiteral("RadioButton%1").arg(n));
    }
    ResultField* result() { return Find<ResultField>(window(), "CaEdit1"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn1")); }
};

TEST_F(CalciumPageTest, LayoutAndDefaults) {
    EXPECT_EQ(field(1)->text(), "390");
    EXPECT_EQ(field(2)->text(), "430");
    EXPECT_EQ(field(3)->text(), "500");
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(option(1)->text(), "Безводный CaCl2");
    EXPECT_EQ(option(2)->text(), "Двухводный CaCl2+2H2O");
    EXPECT_EQ(option(3)->text(), "Шестиводный CaCl2+6H2O");
    EXPECT_EQ(Find<QPushButton>(window(), "BitBtn1")->text(), "Рассчитать!");
    EXPECT_TRUE(result()->isReadOnly());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_EQ(result()->accessibleName(), "Необходимо добавить  (грамм):");
    EXPECT_EQ(field(1)->accessibleName(), "Текущее значение (ppm.):");
    EXPECT_TRUE(result()->font().bold());
    EXPECT_EQ(result()->font().pixelSize(), 16);
}

TEST_F(CalciumPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* current;
        const char* required;
        const char* volume;
        int form;
        const char* shown;
    };
    const Case cases[] = {
        {"390", "430", "500", 1, "55,4"},
        {"390", "430", "500", 2, "73,3"},
        {"390", "430", "500", 3, "109,3"},
        {"430", "390", "500", 1, "-55,4"},
        {"430", "430", "500", 1, "0,0"},
        {"430", "390", "0", 1, "0,0"},
        {"0", "1000000", "1000000", 3, "5,4637E9"},
        {"0", "1000", "500", 3, "2731,8"},   // the double lies just below 2731.85
        {"0", "1000", "1000", 1, "2769,1"},  // and just above 2769.05
    };
    for (const Case& c : cases) {
        TypeInto(field(1), c.current);
        TypeInto(field(2), c.required);
        TypeInto(field(3), c.volume);
        Click(option(c.form));
        calculate();
        EXPECT_EQ(result()->text(), c.shown) << c.current << " " << c.required << " " << c.volume;
    }
}

TEST_F(CalciumPageTest, ClickingAfterEditingClampsFirstAndCalculatesOnce) {
    TypeInto(field(3), "5000000");
    QSignalSpy writes(result(), &QLineEdit::textChanged);
    calculate();
    EXPECT_EQ(field(3)->text(), "1000000");
    // 40 ppm in 1000000 litres of the anhydrous form.
    EXPECT_EQ(result()->text(), "110762,0");
    // Typing had emptied the result; the click writes it once, from the clamped field.
    ASSERT_EQ(writes.count(), 1);

    TypeInto(field(1), "");
    calculate();
    EXPECT_EQ(field(1)->text(), "0") << "an emptied field shows its MinValue after leaving";
}

TEST_F(CalciumPageTest, EveryTextChangeEmptiesTheResultButAnOptionDoesNot) {
    calculate();
    ASSERT_EQ(result()->text(), "55,4");
    Click(option(3));
    EXPECT_EQ(result()->text(), "55,4") << "the options have no handler";
    calculate();
    EXPECT_EQ(result()->text(), "109,3");

    for (int n = 1; n <= 3; ++n) {
        calculate();
        ASSERT_FALSE(result()->text().isEmpty());
        FocusOn(field(n));
        field(n)->end(false);
        QTest::keyClick(field(n), Qt::Key_0);
        EXPECT_TRUE(result()->text().isEmpty()) << "typing into field " << n;

        calculate();
        SpinButton* arrows = field(n)->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier,
                          QPoint(arrows->width() / 2, arrows->height() - 2));
        EXPECT_TRUE(result()->text().isEmpty()) << "spin click on field " << n;

        calculate();
        QTest::keyClick(field(n), Qt::Key_Down);
        EXPECT_TRUE(result()->text().isEmpty()) << "Down key in field " << n;
    }
}

TEST_F(CalciumPageTest, ClosingWithAFieldBeingEditedIsSafe) {
    calculate();
    TypeInto(field(2), "9999999");
    // TearDown destroys the windows while the field still has the focus and
    // an unnormalised text.
}

}  // namespace

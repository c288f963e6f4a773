/*
 * Tests the glass thickness calculator by typing a length and a height, selecting a construction
 * option and comparing the thickness shown. Options 1 and 2 are the material and 3 and 4 the
 * construction, each pair in its own group box. The tests start from the page's initial values,
 * 100 by 50 with options 1 and 3, which give 8.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "pages/page_checks.h"
#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class GlassThicknessPageTest : public TankPageTest {
protected:
    GlassThicknessPageTest() : TankPageTest("TabSheet3") {}
    NumericField* length() { return Find<NumericField>(window(), "GlassThicknessRxSpinEdit1"); }
    NumericField* height() { return Find<NumericField>(window(), "GlassThicknessRxSpinEdit2"); }
    // Takes n from 1 to 4, as in the object names, so tables indexed from zero use n - 1.
    QRadioButton* option(int n) {
        return Find<QRadioButton>(window(), QStringLiteral("GlassThicknessRadioButton%1").arg(n));
    }
    ResultField* result() { return Find<ResultField>(window(), "GlassThicknessEdit1"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn17")); }
};

TEST_F(GlassThicknessPageTest, OptionsAndResultAtStart) {
    EXPECT_EQ(length()->text(), "100");
    EXPECT_EQ(height()->text(), "50");
    const struct {
        const char* caption;
        const char* group;
        bool checked;
        bool enabled;
    } options[] = {
        {"Силикат (Стекло)", "Материал", true, true},
        {"Акрил (Оргстекло)", "Материал", false, false},
        {"Отбортовки, стяжки", "Конструктив", true, true},
        {"Без отбортовок и стяжек", "Конструктив", false, true},
    };
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(option(n)->text(), TextOf(options[n - 1].caption));
        EXPECT_EQ(option(n)->isChecked(), options[n - 1].checked) << n;
        EXPECT_EQ(option(n)->isEnabled(), options[n - 1].enabled) << n;
        // The option's direct parent must be the group box: Qt makes radio buttons exclusive among
        // siblings, which is how options 1 and 3 can both be checked.
        auto* group = qobject_cast<QGroupBox*>(option(n)->parentWidget());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), TextOf(options[n - 1].group));
    }
    // The acrylic option cannot be chosen.
    Click(option(2));
    EXPECT_FALSE(option(2)->isChecked());
    EXPECT_TRUE(option(1)->isChecked());

    EXPECT_FALSE(result()->isEnabled());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_EQ(result()->accessibleName(), TextOf("Рекомендуемая толщина (мм.):"));
}

TEST_F(GlassThicknessPageTest, ThicknessTypedThroughTheWidgets) {
    struct Case {
        const char* length;
        const char* height;
        int construction;  // 3 with rims and braces, 4 without
        const char* shown;
    };
    // Some cases sit on either side of a step: at height 77 without rims, length 36 gives 12 and
    // length 37 gives 15. A size with no thickness shows "0", not an empty field, as at 245 by 50
    // with rims.
    const Case cases[] = {
        {"100", "50", 3, "8"},
        {"100", "50", 4, "12"},
        {"64", "30", 3, "4"},
        {"74", "50", 3, "8"},
        {"245", "50", 3, "0"},
        {"36", "77", 4, "12"},
        {"37", "77", 4, "15"},
        {"182", "50", 4, "0"},
        // Clamped to 2500 x 110 when the button takes the focus.
        {"9999", "200", 3, "0"},
        // Clamped to 10 x 10: both bands are raised.
        {"1", "1", 3, "4"},
        {"1", "1", 4, "3"},
    };
    for (const Case& c : cases) {
        TypeInto(length(), c.length);
        TypeInto(height(), c.height);
        Click(option(c.construction));
        calculate();
        EXPECT_EQ(result()->text(), c.shown)
            << c.length << " x " << c.height << " option " << c.construction;
    }
}

TEST_F(GlassThicknessPageTest, EveryChangeEmptiesTheResult) {
    for (NumericField* field : {length(), height()}) {
        calculate();
        ASSERT_EQ(result()->text(), "8");
        FocusOn(field);
        field->end(false);
        QTest::keyClick(field, Qt::Key_5);
        EXPECT_TRUE(result()->text().isEmpty()) << "typing";
        // Restores the first value, because the next field's round expects exactly 8.
        TypeInto(field, field == length() ? "100" : "50");

        calculate();
        SpinDown(field);
        EXPECT_TRUE(result()->text().isEmpty()) << "spin arrow";
        // Undoes the step of the lower arrow, 100 to 99 and back, for the same reason.
        QTest::keyClick(field, Qt::Key_Up);
    }
    // Option 3 is selected at the start, so going to 4 first makes both clicks real changes. The
    // result differs between the two rounds, 8 and then 12, so only its presence is required
    // beforehand.
    for (int n : {4, 3}) {
        calculate();
        ASSERT_FALSE(result()->text().isEmpty());
        Click(option(n));
        EXPECT_TRUE(result()->text().isEmpty()) << "selecting option " << n;
    }
}

}  // namespace

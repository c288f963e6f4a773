/*
 * Drives the tank section through its widgets, as a user would: numbers go into the volume fields,
 * a click calculates, and the result texts are compared. The fixture starts on TabSheet6 and looks
 * its widgets up by object name in the window at each call. Other tests use the same window to
 * bring the neighbouring pages to the front one by one and check their height, field settings and
 * Tab order. A page has to be shown before its widgets are used, because those tests search the
 * current page of the tab widget.
 */
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

#include "pages/page_checks.h"
#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class TankVolumePageTest : public TankPageTest {
protected:
    TankVolumePageTest() : TankPageTest("TabSheet6") {}
    // n runs from 1 to 5: length, depth and height in centimetres, the gap above the water in
    // centimetres, the glass in millimetres. Tables in the tests are indexed from 0, hence their n
    // - 1.
    NumericField* field(int n) {
        return Find<NumericField>(window(), QStringLiteral("AquaVolumeRxSpinEdit%1").arg(n));
    }
    // The numbers in the names run against the layout: the water result is number 1 but stands
    // below the outer volume, number 2.
    ResultField* water() { return Find<ResultField>(window(), "AquaVolumeEdit1"); }
    ResultField* outer() { return Find<ResultField>(window(), "AquaVolumeEdit2"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn2")); }
};

TEST_F(TankVolumePageTest, OneColumnInsideTheMainGroup) {
    auto* group = Find<QGroupBox>(Find<QWidget>(window(), "TabSheet6"), "");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), TextOf("Основное"));
    const char* labels[] = {"Длина (см.):", "Глубина (см.):", "Высота (см.):",
                            "Недолив воды (см.):", "Толщина стекла (мм.):"};
    const char* defaults[] = {"100", "50", "50", "6", "12"};
    std::vector<QWidget*> column;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(field(n)->text(), defaults[n - 1]);
        EXPECT_EQ(field(n)->accessibleName(), TextOf(labels[n - 1]));
        column.push_back(field(n));
    }
    column.push_back(Find<QPushButton>(window(), "BitBtn2"));
    column.push_back(outer());
    column.push_back(water());
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_TRUE(group->isAncestorOf(column[i])) << i;
        if (i > 0) {
            // Both positions are mapped to the group, so widgets with different parents can still
            // be compared. The test is strict: two widgets on one row would fail it.
            EXPECT_LT(column[i - 1]->mapTo(group, QPoint()).y(),
                      column[i]->mapTo(group, QPoint()).y())
                << i;
        }
    }
    EXPECT_EQ(outer()->accessibleName(), TextOf("Объем по внешним габаритам (л.):"));
    EXPECT_EQ(water()->accessibleName(), TextOf("Объем воды (л.):"));
    EXPECT_TRUE(water()->isReadOnly());
    EXPECT_TRUE(water()->text().isEmpty());
    EXPECT_TRUE(outer()->text().isEmpty());
}

TEST_F(TankVolumePageTest, VolumesTypedThroughTheWidgets) {
    struct Case {
        const char* inputs[5];
        const char* water;
        const char* outer;
    };
    // Water is (length - 2 panes) x (depth - 2 panes) x (height - 1 pane - gap), in cm, divided by
    // 1000. First row: 97,6 x 47,6 x 42,8 = 198838,5 cm³, shown as 198,84. The outer volume
    // ignores glass and gap: 100 x 50 x 50 gives 250,00. In the third row 50 - 1 - 49 leaves no
    // height, and a gap of -10 raises the water to 60 cm, so 300 l.
    const Case cases[] = {
        {{"100", "50", "50", "6", "12"}, "198,84", "250,00"},
        {{"100", "50", "50", "0", "0"}, "250,00", "250,00"},
        {{"100", "50", "50", "49", "10"}, "0,00", "250,00"},
        {{"100", "50", "50", "-10", "0"}, "300,00", "250,00"},
        {{"100", "50", "50", "6", "500"}, "0,00", "250,00"},
        {{"1000", "1000", "1000", "0", "0"}, "1000000,00", "1000000,00"},
        // The length is clamped to 1000 when the button takes the focus.
        {{"5000", "1000", "1000", "-2000000000", "0"}, "2,000001E12", "1000000,00"},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 5; ++n) {
            TypeInto(field(n), c.inputs[n - 1]);
        }
        calculate();
        EXPECT_EQ(water()->text(), c.water) << c.inputs[3] << " " << c.inputs[4];
        EXPECT_EQ(outer()->text(), c.outer) << c.inputs[0];
    }
    // Holds because the last row typed 5000: the clamp rewrites the text in the field too, not
    // just the value used in the calculation.
    EXPECT_EQ(field(1)->text(), "1000");
}

TEST_F(TankVolumePageTest, ResultsStayWhenInputsChange) {
    calculate();
    ASSERT_EQ(water()->text(), "198,84");
    // Each field ends at 20 again: length goes 20, 15, 20 and the glass 20, 19, 20. Typing, the
    // spin button and the arrow key must all leave the old results standing until the next click.
    for (int n = 1; n <= 5; ++n) {
        TypeInto(field(n), "20");
        SpinDown(field(n));
        QTest::keyClick(field(n), Qt::Key_Up);
        EXPECT_EQ(water()->text(), "198,84") << "field " << n;
        EXPECT_EQ(outer()->text(), "250,00") << "field " << n;
    }
    // Inside, 20 - 2 x 2 = 16 cm each way, and the height is 20 - 2 - 20 = -2 cm: 16 x 16 x -2 =
    // -512 cm³. The negative volume is shown, not cut to zero.
    calculate();
    // 20 x 20 x 20 cm outside, 20 mm panes and a 20 cm gap: the bottom pane
    // stands above the water line.
    EXPECT_EQ(water()->text(), "-0,51");
    EXPECT_EQ(outer()->text(), "8,00");
}

TEST_F(TankVolumePageTest, EveryPageFitsTheSectionArea) {
    for (const char* name : {"TabSheet6", "TabSheet3", "TabSheet4"}) {
        showPage(name);
        QWidget* page = aquarium()->currentWidget();
        // A page that needs more height than the section gives it would have its widgets squeezed
        // or cut off.
        EXPECT_LE(page->minimumSizeHint().height(), page->height()) << name;
    }
}

// The settings of every numeric field of the section, and one step of the Up
// key from the default.
TEST_F(TankVolumePageTest, FieldSettingsOfEveryPage) {
    using Type = NumericField::ValueType;
    // Limits of 0 and 0 mean no limits: the gap and the glass have them, yet the volume test types
    // -10 and 500 there and both count.
    const struct {
        const char* page;
        const char* name;
        Type type;
        long double minValue, maxValue, increment;
        const char* shown;
        const char* stepped;
    } fields[] = {
        {"TabSheet6", "AquaVolumeRxSpinEdit1", Type::Integer, 10, 1000, 5, "100", "105"},
        {"TabSheet6", "AquaVolumeRxSpinEdit2", Type::Integer, 10, 1000, 5, "50", "55"},
        {"TabSheet6", "AquaVolumeRxSpinEdit3", Type::Integer, 10, 1000, 5, "50", "55"},
        {"TabSheet6", "AquaVolumeRxSpinEdit4", Type::Integer, 0, 0, 1, "6", "7"},
        {"TabSheet6", "AquaVolumeRxSpinEdit5", Type::Integer, 0, 0, 1, "12", "13"},
        {"TabSheet3", "GlassThicknessRxSpinEdit1", Type::Integer, 10, 2500, 5, "100", "105"},
        {"TabSheet3", "GlassThicknessRxSpinEdit2", Type::Integer, 10, 110, 5, "50", "55"},
        {"TabSheet4", "SandRxSpinEdit1", Type::Integer, 0, 1000, 5, "100", "105"},
        {"TabSheet4", "SandRxSpinEdit2", Type::Integer, 0, 1000, 5, "50", "55"},
        {"TabSheet4", "SandRxSpinEdit3", Type::Integer, 0, 1000, 1, "5", "6"},
        {"TabSheet4", "SandRxSpinEdit4", Type::Float, 0, 100, 0.1L, "2,00", "2,10"},
    };
    for (const auto& f : fields) {
        showPage(f.page);
        auto* field = Find<NumericField>(aquarium()->currentWidget(), f.name);
        ASSERT_NE(field, nullptr);
        const NumericField::Settings& settings = field->settings();
        EXPECT_EQ(settings.type, f.type) << f.name;
        EXPECT_EQ(settings.minValue, f.minValue) << f.name;
        EXPECT_EQ(settings.maxValue, f.maxValue) << f.name;
        // Compared exactly, so the table needs 0.1L: where long double is wider than double, a
        // plain 0.1 would be a different number.
        EXPECT_EQ(settings.increment, f.increment) << f.name;
        EXPECT_EQ(field->text(), f.shown) << f.name;
        FocusOn(field);
        QTest::keyClick(field, Qt::Key_Up);
        EXPECT_EQ(field->text(), f.stepped) << f.name;
    }
    EXPECT_EQ(Find<NumericField>(window(), "SandRxSpinEdit4")->settings().decimal, 2);
    // An Integer field may carry a decimal count without showing it: this one reads 50 and 55 in
    // the table above.
    EXPECT_EQ(Find<NumericField>(window(), "GlassThicknessRxSpinEdit2")->settings().decimal, 1);
}

// Tab walks each page down its column, from the first field to the last
// field that takes the focus; an option group is one stop, at its selected
// option, and a disabled result is passed over.
TEST_F(TankVolumePageTest, TabWalksEachPageDownItsColumn) {
    const struct {
        const char* page;
        QStringList chain;
    } pages[] = {
        {"TabSheet6",
         {"AquaVolumeRxSpinEdit1", "AquaVolumeRxSpinEdit2", "AquaVolumeRxSpinEdit3",
          "AquaVolumeRxSpinEdit4", "AquaVolumeRxSpinEdit5", "BitBtn2", "AquaVolumeEdit2",
          "AquaVolumeEdit1"}},
        {"TabSheet3",
         {"GlassThicknessRxSpinEdit1", "GlassThicknessRxSpinEdit2", "GlassThicknessRadioButton1",
          "GlassThicknessRadioButton3", "BitBtn17"}},
        {"TabSheet4",
         {"SandRxSpinEdit1", "SandRxSpinEdit2", "SandRxSpinEdit3", "SandComboBox1",
          "SandRxSpinEdit4", "BitBtn18", "SandEdit1", "SandEdit2"}},
    };
    for (const auto& [page, chain] : pages) {
        showPage(page);
        QWidget* sheet = aquarium()->currentWidget();
        FocusOn(Find<QWidget>(sheet, chain.first()));
        QStringList walked;
        // The walk ends when the focus leaves the page. The size check allows one stop more than
        // expected, so an extra stop shows up in the comparison, and a focus that circles inside
        // the page cannot loop forever.
        while (QApplication::focusWidget() && sheet->isAncestorOf(QApplication::focusWidget()) &&
               walked.size() <= chain.size()) {
            walked.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(walked.join(u' ').toStdString(), chain.join(u' ').toStdString()) << page;
    }
}

TEST_F(TankVolumePageTest, TheWaterChangeTabComesToTheFront) {
    QTabBar* tabs = aquarium()->tabBar();
    // tabRect is in the tab bar's own coordinates, which are also those mouseClick expects.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(3).center());
    QWidget* page = aquarium()->currentWidget();
    EXPECT_EQ(page->objectName(), "TabSheet9");
    EXPECT_TRUE(page->isEnabled());
    // isVisible is true only when every ancestor is shown as well, so this proves that the page
    // itself is in front.
    EXPECT_TRUE(Find<QWidget>(page, "WcSaltGroup")->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    EXPECT_EQ(aquarium()->currentWidget()->objectName(), "TabSheet6");
}

}  // namespace

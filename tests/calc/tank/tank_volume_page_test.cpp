/*
 * Drives the tank volume page through its widgets: it types into the five fields, clicks the
 * button and reads both results as text. SetUp runs the base set-up first and then brings the page
 * to the front. The results change only on a click of the button, so a test that edits a field has
 * to call calculate() before it expects new figures. The last two tests look at the other pages of
 * the section as well.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class TankVolumePageTest : public TankPageTest {
protected:
    void SetUp() override {
        TankPageTest::SetUp();
        showPage("TabSheet6");
    }
    // n runs from 1 to 5: length, depth, height, gap, glass. The arrays in the tests start at 0,
    // hence their n - 1.
    NumericField* field(int n) {
        return Find<NumericField>(window(), QStringLiteral("AquaVolumeRxSpinEdit%1").arg(n));
    }
    ResultField* water() { return Find<ResultField>(window(), "AquaVolumeEdit1"); }
    ResultField* outer() { return Find<ResultField>(window(), "AquaVolumeEdit2"); }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn2")); }
};

TEST_F(TankVolumePageTest, OneColumnInsideTheMainGroup) {
    auto* group = Find<QGroupBox>(Find<QWidget>(window(), "TabSheet6"), "");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Основное");
    const char* labels[] = {"Длина (см.):", "Глубина (см.):", "Высота (см.):",
                            "Недолив воды (см.):", "Толщина стекла (мм.):"};
    const char* defaults[] = {"100", "50", "50", "6", "12"};
    std::vector<QWidget*> column;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(field(n)->text(), defaults[n - 1]);
        EXPECT_EQ(field(n)->accessibleName(), labels[n - 1]);
        column.push_back(field(n));
    }
    column.push_back(Find<QPushButton>(window(), "BitBtn2"));
    column.push_back(outer());
    column.push_back(water());
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_TRUE(group->isAncestorOf(column[i])) << i;
        if (i > 0) {
            // mapTo puts both positions in the group's coordinates, so they compare even if the
            // widgets have different parents. It needs the group to be an ancestor, which the
            // check above covers.
            EXPECT_LT(column[i - 1]->mapTo(group, QPoint()).y(),
                      column[i]->mapTo(group, QPoint()).y())
                << i;
        }
    }
    EXPECT_EQ(outer()->accessibleName(), "Объем по внешним габаритам (л.):");
    EXPECT_EQ(water()->accessibleName(), "Объем воды (л.):");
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
    // Glass is in millimetres, the rest in centimetres. In the first row two 1.2 cm panes leave
    // 97.6 x 47.6, and the gap and bottom pane leave 50 - 6 - 1.2 = 42.8 of height: about 198838
    // cubic centimetres, or 198,84 litres.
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
    // Reads what the last case left in the field, so the row that types 5000 has to stay last.
    EXPECT_EQ(field(1)->text(), "1000");
}

TEST_F(TankVolumePageTest, ResultsStayWhenInputsChange) {
    calculate();
    ASSERT_EQ(water()->text(), "198,84");
    for (int n = 1; n <= 5; ++n) {
        TypeInto(field(n), "20");
        // The arrow steps down and the Up key steps back, so each field ends at 20, the value the
        // second calculation uses.
        SpinDown(field(n));
        QTest::keyClick(field(n), Qt::Key_Up);
        EXPECT_EQ(water()->text(), "198,84") << "field " << n;
        EXPECT_EQ(outer()->text(), "250,00") << "field " << n;
    }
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
        // showPage has given the section its real geometry by now, so a page whose layout needs
        // more height than this would not fit.
        EXPECT_LE(page->minimumSizeHint().height(), page->height()) << name;
    }
}

TEST_F(TankVolumePageTest, TheEmptyWaterChangeTabComesToTheFront) {
    QTabBar* tabs = aquarium()->tabBar();
    // A mouse click, unlike setCurrentWidget, also proves that the tab responds although its page
    // is disabled. Positions 3 and 0 depend on the order of the tabs.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(3).center());
    QWidget* page = aquarium()->currentWidget();
    EXPECT_EQ(page->objectName(), "TabSheet9");
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    EXPECT_EQ(aquarium()->currentWidget()->objectName(), "TabSheet6");
}

}  // namespace

/*
 * Tests the page that works out the masses for three stock solutions from a volume, a calcium form
 * and a soda. The fixture reaches the widgets by object name, and the tests set the inputs, click
 * the button and compare the three result texts together. Results are written on a click alone and
 * stay as they are while inputs change. The first test also pins the order of all the chemistry
 * tabs.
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

class BallingPageTest : public SectionTest {
protected:
    BallingPageTest() : SectionTest(Chemistry, "TabSheet1") {}
    NumericField* volume() { return Find<NumericField>(window(), "BallingRxSpinEdit1"); }
    // One numbering runs across two independent groups: 1 to 3 are the calcium forms, 4 and 5 the
    // sodas.
    QRadioButton* option(int n) {
        return Find<QRadioButton>(window(), QStringLiteral("BallingRadioButton%1").arg(n));
    }
    ResultField* result(int n) {
        return Find<ResultField>(window(), QStringLiteral("BallingLabeledEdit%1").arg(n));
    }
    QStringList results() { return {result(1)->text(), result(2)->text(), result(3)->text()}; }
    void calculate() { Click(Find<QPushButton>(window(), "BitBtn3")); }
};

TEST_F(BallingPageTest, ChemistryPagesInTabOrder) {
    QTabWidget* chemistry = pageControl();
    // Object names and captions are matched by index with the tabs, so a new or moved page needs
    // its entry at the same place in both lists.
    const QStringList names = {"TabSheet2",     "TabSheet1",       "TabSheet8",
                               "TabSheet5",     "MagnesiumPage",   "ConsumptionPage",
                               "CarbonatePage", "ProductDosePage", "AmmoniaOxygenPage"};
    const QStringList captions = {"Добавки кальция",         "Баллинг-метод", "Буфер (KH)",
                                  "Удобрения/микроэлементы", "Магний",        "Расход (Баллинг)",
                                  "Карбонатная система",     "Препараты",     "Аммиак и кислород"};
    ASSERT_EQ(chemistry->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(chemistry->widget(i)->objectName(), names[i]);
        EXPECT_EQ(chemistry->tabText(i), TextOf(captions[i]));
    }
}

TEST_F(BallingPageTest, LayoutAndDefaults) {
    EXPECT_EQ(volume()->text(), "5");
    EXPECT_EQ(volume()->accessibleName(), TextOf("Требуемый объем растворов: (л.):"));
    const QStringList captions = {"Безводный CaCl2", "Двухводный CaCl2+2H2O",
                                  "Шестиводный CaCl2+6H2O", "Сода пищевая NaHCO3",
                                  "Сода стиральная Na2CO3"};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(option(n)->text(), TextOf(captions[n - 1]));
        // Two options are checked at once because each group box keeps its own choice.
        EXPECT_EQ(option(n)->isChecked(), n == 1 || n == 4) << n;
    }
    auto* forms = qobject_cast<QGroupBox*>(option(1)->parentWidget());
    auto* sodas = qobject_cast<QGroupBox*>(option(4)->parentWidget());
    ASSERT_TRUE(forms && sodas);
    EXPECT_EQ(forms->title(), TextOf("Форма кальция:"));
    EXPECT_EQ(sodas->title(), TextOf("Форма Буфера:"));
    EXPECT_EQ(option(3)->parentWidget(), forms);
    EXPECT_EQ(option(5)->parentWidget(), sodas);
    EXPECT_EQ(Find<QPushButton>(window(), "BitBtn3")->text(), TextOf("Рассчитать!"));
    const QStringList labels = {"Раствор 1 (Кальций) (гр.):", "Раствор 2 (Буфер) (гр.):",
                                "Раствор 3 (Соль без NaCl) (гр.):"};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(result(n)->text().isEmpty());
        EXPECT_TRUE(result(n)->isReadOnly());
        EXPECT_EQ(result(n)->accessibleName(), TextOf(labels[n - 1]));
    }
}

TEST_F(BallingPageTest, MassesTypedThroughTheWidgets) {
    struct Case {
        const char* volume;
        int form;  // option 1 to 3
        int soda;  // option 4 or 5
        QStringList shown;
    };
    // Each mass grows in proportion to the volume. The third calcium form takes 106.15 g per
    // litre, so 5 litres need 530.75, shown as 530,8, and 1000 litres need 106150,0. The third
    // solution takes 25 g per litre whatever the options are.
    const Case cases[] = {
        {"5", 1, 4, {"269,5", "410,0", "125,0"}},
        {"5", 2, 5, {"356,0", "257,5", "125,0"}},
        {"5", 3, 4, {"530,8", "410,0", "125,0"}},
        {"3", 3, 4, {"318,5", "246,0", "75,0"}},             // 318.45, not narrowed to double
        {"5000", 3, 5, {"106150,0", "51500,0", "25000,0"}},  // clamped to 1000
        {"", 1, 4, {"0,0", "0,0", "0,0"}},                   // reads as 0
    };
    for (const Case& c : cases) {
        Click(option(c.form));
        Click(option(c.soda));
        TypeInto(volume(), c.volume);
        // The volume may still hold the raw typed text here; the click takes the focus from the
        // field, which brings 5000 down to 1000 before the masses are worked out.
        calculate();
        EXPECT_EQ(results(), c.shown) << c.volume << " " << c.form << " " << c.soda;
    }
    // The last case left the field empty, and it shows the value it was read as.
    EXPECT_EQ(volume()->text(), "0");
}

TEST_F(BallingPageTest, ResultsStayWhenInputsChange) {
    calculate();
    const QStringList shown = {"269,5", "410,0", "125,0"};
    ASSERT_EQ(results(), shown);

    TypeInto(volume(), "7");
    EXPECT_EQ(results(), shown) << "typing";
    SpinButton* arrows = volume()->spinButton();
    // Two pixels from the top lies on the upper arrow, so the volume steps from 7 to 8.
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    EXPECT_EQ(volume()->text(), "8");
    EXPECT_EQ(results(), shown) << "spin step";
    Click(option(3));
    Click(option(5));
    EXPECT_EQ(results(), shown) << "options";

    calculate();
    // Only now do the new inputs count: 8 litres at 106.15, 51.5 and 25 g per litre.
    EXPECT_EQ(results(), QStringList({"849,2", "412,0", "200,0"}));
}

}  // namespace

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

class CalciumPageTest : public SectionTest {
protected:
    CalciumPageTest() : SectionTest(Chemistry) {}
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
    EXPECT_EQ(option(1)->text(), TextOf("Безводный CaCl2"));
    EXPECT_EQ(option(2)->text(), TextOf("Двухводный CaCl2+2H2O"));
    EXPECT_EQ(option(3)->text(), TextOf("Шестиводный CaCl2+6H2O"));
    EXPECT_EQ(Find<QPushButton>(window(), "BitBtn1")->text(), TextOf("Рассчитать!"));
    EXPECT_TRUE(result()->isReadOnly());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_EQ(result()->accessibleName(), TextOf("Необходимо добавить  (грамм):"));
    EXPECT_EQ(field(1)->accessibleName(), TextOf("Текущее значение (ppm.):"));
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

// The page engine over every page of every section, and its checks on the
// calcium page, the page the architecture notes follow.

// A section's page control with every page filled, as the main window makes it.
std::unique_ptr<QTabWidget> FilledSection(const SectionEntry& section) {
    std::unique_ptr<QTabWidget> pages(MakeSectionPages(section));
    FillSectionPages(pages.get(), section);
    return pages;
}

TEST(PageEngine, EveryPageAgreesWithItsEnums) {
    int checked = 0;
    for (const SectionEntry& section : Sections()) {
        // A debug build stops inside the fill at the first page that disagrees.
        const std::unique_ptr<QTabWidget> pages = FilledSection(section);
        for (const CalculatorPage* page : pages->findChildren<CalculatorPage*>()) {
            // Named as the engine names it: after the widget it fills.
            const QString name = page->parent()->objectName();
            EXPECT_EQ(EnumMismatch(page->description(), name).toStdString(), "");
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Every calculate button of every page, with the page's first values and
// after each option, check box and list item chosen in turn, calculates
// without a fault box: an index out of range in a calculation or in the
// follow of a choice would show in one.
TEST(PageEngine, EveryCalculationRunsWithoutAFault) {
    MessageBoxAnswerer answerer;
    for (const SectionEntry& section : Sections()) {
        const std::unique_ptr<QTabWidget> pages = FilledSection(section);
        const auto calculate = [&pages] {
            for (QPushButton* button : pages->findChildren<QPushButton*>()) {
                button->click();
            }
        };
        calculate();
        for (QRadioButton* option : pages->findChildren<QRadioButton*>()) {
            if (option->isEnabled()) {
                option->setChecked(true);
                calculate();
            }
        }
        for (QCheckBox* check : pages->findChildren<QCheckBox*>()) {
            check->toggle();
            calculate();
            check->toggle();
        }
        for (QComboBox* list : pages->findChildren<QComboBox*>()) {
            for (int item = 0; item < list->count(); ++item) {
                list->setCurrentIndex(item);
                emit list->activated(item);
                calculate();
            }
        }
    }
    for (const SeenMessageBox& box : answerer.seen()) {
        EXPECT_NE(box.icon, QMessageBox::Critical) << "a fault box: " << box.text.toStdString();
    }
}

// The calcium page's description, from the page as built.
PageDescription CalciumDescription() {
    const std::unique_ptr<QTabWidget> pages = FilledSection(Sections()[Chemistry - 1]);
    const auto* page =
        Find<CalculatorPage>(Find<QWidget>(pages.get(), "TabSheet2"), "CalculatorPage");
    return page ? page->description() : PageDescription{};
}

// A description out of step with its enums fails the check with the page's
// name and the first place where they differ.
TEST(PageEngine, ADescriptionOutOfStepWithItsEnumsIsCaught) {
    struct Case {
        const char* change;
        std::function<void(PageDescription&)> apply;
        const char* mismatch;
    };
    const Case cases[] = {
        {"the required value and the volume swapped",
         [](PageDescription& d) { std::swap(d.items[1], d.items[2]); },
         "TabSheet2: field 1 is CaAddRxSpinEdit3, the enum says CaAddRxSpinEdit2"},
        {"the enum's first two fields swapped",
         [](PageDescription& d) { std::swap(d.enums.fields[0], d.enums.fields[1]); },
         "TabSheet2: the enum lists enumerator 1 (CaAddRxSpinEdit2) in the place of field 0"},
        {"the volume left out of the enum", [](PageDescription& d) { d.enums.fields.pop_back(); },
         "TabSheet2: field 2 is CaAddRxSpinEdit3, the enum has no field 2"},
        {"the volume left out of the items",
         [](PageDescription& d) { d.items.erase(d.items.begin() + 2); },
         "TabSheet2: the enum says field 2 is CaAddRxSpinEdit3, the page has no field 2"},
        {"the group named by its second option",
         [](PageDescription& d) { d.enums.groups[0].name = "RadioButton2"; },
         "TabSheet2: group 0 is RadioButton1, the enum says RadioButton2"},
        {"the result left out of the enum", [](PageDescription& d) { d.enums.results.clear(); },
         "TabSheet2: result 0 is CaEdit1, the enum has no result 0"},
    };
    const PageDescription calcium = CalciumDescription();
    ASSERT_EQ(EnumMismatch(calcium, "TabSheet2").toStdString(), "");
    for (const Case& c : cases) {
        PageDescription changed = calcium;
        c.apply(changed);
        EXPECT_EQ(EnumMismatch(changed, "TabSheet2").toStdString(), c.mismatch) << c.change;
    }
}

#ifndef QT_NO_DEBUG
// A debug build does not build such a page: the engine's assertion stops it.
TEST(PageEngineDeathTest, ADebugBuildStopsAtASwappedDescription) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PageDescription swapped = CalciumDescription();
    std::swap(swapped.items[1], swapped.items[2]);
    EXPECT_DEATH(
        {
            QWidget page;
            page.setObjectName("TabSheet2");
            BuildCalculatorPage(&page, swapped);
        },
        "TabSheet2: field 1 is CaAddRxSpinEdit3, the enum says CaAddRxSpinEdit2");
}
#endif

// A calculation that reads past what its page has is stopped by the fault
// guard, in release builds too: the fault box names the page and the index,
// and what the calculation wrote before stays.
TEST(PageEngine, AnIndexOutOfRangeShowsInTheFaultBox) {
    enum Field { Volume };
    enum Result { Dose };
    const PageDescription description = {
        .items =
            {
                NumericSpec{"VolumeEdit", "Объем воды (л.):", kInteger, 500, 0, 1000, 10},
                ButtonSpec{"CalculateButton"},
                PageResultSpec{"DoseResult", "Необходимо добавить (грамм):", {1}},
            },
        .enums = {.fields = {{Volume, "VolumeEdit"}}, .results = {{Dose, "DoseResult"}}},
        .calculate =
            [](const PageInputs& in, PageResults& out) {
                out.write(Dose, in.number(Volume));
                out.write(Dose + 1, 0);
                return Outcome::Done;
            },
    };
    QWidget page;
    page.setObjectName("TestPage");
    BuildCalculatorPage(&page, description);
    MessageBoxAnswerer answerer;
    Find<QPushButton>(&page, "CalculateButton")->click();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "TestPage: no result 1 on the page.");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Find<ResultField>(&page, "DoseResult")->text(), "500,0");
}

}  // namespace

/*
 * Tests a page that works out the energy use and cost of a household's aquarium equipment, row by
 * row and in total, from power, hours a day, months a year and a price. Rows are numbered from 1
 * to 8 and row 0 stands for the totals. Pressing the button fills the energies and costs together;
 * typing leaves the old results standing until the next press. The price arrows are the exception:
 * a step empties the costs, which depend on the price, and keeps the energies.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

// Separates the thousands in the expected money texts, as in 1 450,88. An ordinary space there
// would not compare equal.
const QString kNbsp(QChar(0x00A0));

class ElectricityPageTest : public SectionTest {
protected:
    ElectricityPageTest() : SectionTest(Miscellaneous, "TabSheet10") {}

    // The field of a row (1 to 8), or of the totals for row 0.
    template <typename T>
    T* field(const char* name, int row) {
        const QString full = QString::fromLatin1(name) + (row ? QString::number(row) : QString());
        return Find<T>(window(), full);
    }
    NumericField* power(int row) { return field<NumericField>("PowerCostPowerRxSpinEdit", row); }
    NumericField* hours(int row) { return field<NumericField>("PowerCostHoursRxSpinEdit", row); }
    NumericField* months(int row) { return field<NumericField>("PowerCostMonthRxSpinEdit", row); }
    ResultField* energyMonth(int row) { return field<ResultField>("PowerCostPowerMonthEdit", row); }
    ResultField* energyYear(int row) { return field<ResultField>("PowerCostPowerYearEdit", row); }
    MoneyField* costMonth(int row) {
        return field<MoneyField>("PowerCostPriceMonthCurrencyEdit", row);
    }
    MoneyField* costYear(int row) {
        return field<MoneyField>("PowerCostPriceYearCurrencyEdit", row);
    }
    MoneyField* price() { return Find<MoneyField>(window(), "PowerCostPRICECurrencyEdit"); }
    SpinButton* arrows() { return Find<SpinButton>(window(), "RxSpinButton1"); }

    void calculate() { Click(Find<QPushButton>(window(), "BitBtn16")); }
    void setRow(int row, const char* watts, const char* perDay, const char* perYear) {
        TypeInto(power(row), watts);
        TypeInto(hours(row), perDay);
        TypeInto(months(row), perYear);
    }
    // Presses the price's arrows in their upper left or lower right half.
    void priceUp() { QTest::mouseClick(arrows(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
    // The arrows are 24 by 24 pixels. The point (19, 19) lies well beyond the diagonal, as (4, 4)
    // lies well before it.
    void priceDown() {
        QTest::mouseClick(arrows(), Qt::LeftButton, Qt::NoModifier, QPoint(19, 19));
    }
};

TEST_F(ElectricityPageTest, LayoutDefaultsAndFocusOrder) {
    EXPECT_EQ(Find<QLabel>(window(), "Label26")->text(),
              TextOf("Цена электроэнергии (%1/кВт·ч):").arg("₽"));
    EXPECT_EQ(price()->text(), "2,65 ₽");
    EXPECT_EQ(price()->font().pixelSize(), 13);
    EXPECT_FALSE(price()->isReadOnly());
    EXPECT_EQ(arrows()->size(), QSize(24, 24));
    EXPECT_EQ(Find<QPushButton>(window(), "BitBtn16")->text(), TextOf("Рассчитать!"));

    struct Row {
        const char* label;
        const char* hours;
    };
    const Row rows[] = {
        {"Основное освещение:", "10,0"},
        {"Дополнительное освещение:", "14,0"},
        {"Насосы:", "24,0"},
        {"Нагреватели:", "6,0"},
        {"Холодильник:", "6,0"},
        {"УФ-стерилизатор:", "24,0"},
        {"Прочее-1:", "0,0"},
        {"Прочее-2:", "0,0"},
    };
    // Rows count from 1 and the table from 0, hence n - 1. The powers start at 0, so the results
    // below are 0 although most rows have hours set.
    for (int n = 1; n <= 8; ++n) {
        const Row& row = rows[n - 1];
        EXPECT_EQ(power(n)->text(), "0");
        EXPECT_EQ(hours(n)->text(), row.hours);
        EXPECT_EQ(months(n)->text(), "12,0");
    }
    // Starts at 0 to take in the totals.
    for (int n = 0; n <= 8; ++n) {
        for (ResultField* energy : {energyMonth(n), energyYear(n)}) {
            EXPECT_EQ(energy->text(), "0,0") << n;
            EXPECT_TRUE(energy->isReadOnly());
            EXPECT_TRUE(energy->hasFrame());
            EXPECT_FALSE(energy->font().bold());
        }
        for (MoneyField* cost : {costMonth(n), costYear(n)}) {
            EXPECT_EQ(cost->text(), "0,00 ₽") << n;
            EXPECT_TRUE(cost->isReadOnly());
        }
    }

    // The headings that explain an average carry it as a tooltip.
    const std::pair<const char*, const char*> tips[] = {
        {"кВт·ч/мес.: *", "В среднем за год"},
        {"Цена/мес.: *", "В среднем за год"},
        {"Цена/год:", "В среднем"},
        {"Мощность (Вт.):", ""},
    };
    const auto labels = Find<QWidget>(window(), "TabSheet10")->findChildren<QLabel*>();
    for (const auto& [heading, tip] : tips) {
        // Takes the first label with the text. The yearly cost heading has the same text as the
        // label of the yearly total, so for it the order of the children decides which one is
        // checked.
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* l) { return l->text() == TextOf(heading); });
        ASSERT_NE(found, labels.end()) << heading;
        EXPECT_EQ((*found)->toolTip(), TextOf(tip)) << heading;
    }

    // Tab runs column by column: the price, the powers, hours and months, the button.
    QStringList expected{"PowerCostPRICECurrencyEdit"};
    for (const char* column :
         {"PowerCostPowerRxSpinEdit", "PowerCostHoursRxSpinEdit", "PowerCostMonthRxSpinEdit"}) {
        for (int n = 1; n <= 8; ++n) {
            expected << QString::fromLatin1(column) + QString::number(n);
        }
    }
    expected << "BitBtn16";
    FocusOn(price());
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Ends when as many stops are recorded as are expected, so a wrong order gives a list that
    // differs and not an endless loop.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(ElectricityPageTest, GridFieldsAreNamedByRowAndColumn) {
    const char* const rowLabels[] = {
        "Основное освещение:", "Дополнительное освещение:", "Насосы:",   "Нагреватели:",
        "Холодильник:",        "УФ-стерилизатор:",          "Прочее-1:", "Прочее-2:",
    };
    // Turns the link from label to buddy around, to find the label that belongs to a field. Labels
    // without a buddy, such as column headings, are left out.
    QHash<QWidget*, QLabel*> labelOf;
    for (QLabel* label : Find<QWidget>(window(), "TabSheet10")->findChildren<QLabel*>()) {
        if (label->buddy()) {
            labelOf.insert(label->buddy(), label);
        }
    }
    for (int n = 1; n <= 8; ++n) {
        const QString row = TextOf(rowLabels[n - 1]);
        const std::pair<QWidget*, const char*> cells[] = {
            {power(n), "Мощность (Вт.):"},  {hours(n), "Часов в сутки:"},
            {months(n), "Месяцев в году:"}, {energyMonth(n), "кВт·ч/мес.: *"},
            {energyYear(n), "кВт·ч/год:"},  {costMonth(n), "Цена/мес.: *"},
            {costYear(n), "Цена/год:"},
        };
        for (const auto& [field, column] : cells) {
            // A cell has no label of its own for its place in the grid, so its name is the row
            // label, a space and the column heading, for example "Насосы: Часов в сутки:".
            EXPECT_EQ(field->accessibleName(), row + ' ' + TextOf(column))
                << field->objectName().toStdString();
        }
        // Checked before the lookup, because operator[] of a QHash adds a null pointer for a
        // missing key and the next line would use it.
        ASSERT_TRUE(labelOf.contains(power(n))) << n;
        EXPECT_EQ(labelOf[power(n)]->text(), row) << "the row label stands for the power";
        EXPECT_TRUE(labelOf[power(n)]->isVisible());
    }
    // The totals stand outside the grid, so their names are their own labels alone, without a row.
    const std::pair<QWidget*, const char*> totals[] = {
        {energyMonth(0), "кВт·ч/мес:"},
        {energyYear(0), "кВт·ч/год:"},
        {costMonth(0), "Цена/мес:"},
        {costYear(0), "Цена/год:"},
    };
    for (const auto& [field, label] : totals) {
        EXPECT_EQ(field->accessibleName(), TextOf(label)) << field->objectName().toStdString();
        ASSERT_TRUE(labelOf.contains(field)) << field->objectName().toStdString();
        EXPECT_EQ(labelOf[field]->text(), TextOf(label));
    }

    // The price is named by its label as the shown window words it, with the
    // locale's currency.
    auto* priceLabel = Find<QLabel>(window(), "Label26");
    // value() gives a null pointer for a missing key, so a price without a label fails here
    // without being used.
    EXPECT_EQ(labelOf.value(price()), priceLabel);
    EXPECT_EQ(price()->accessibleName(), TextOf("Цена электроэнергии (%1/кВт·ч):").arg("₽"));
}

TEST_F(ElectricityPageTest, OnePressFillsEveryRowAndTheTotals) {
    setRow(1, "150", "10", "12");
    setRow(2, "250", "14", "12");
    calculate();
    struct Shown {
        int row;
        const char* energyMonth;
        const char* energyYear;
        long double costMonth;
        long double costYear;
        QString costMonthText;
        QString costYearText;
    };
    // Row 1: 0.15 kW × 10 h × 365 days is 547.5 kWh a year, and a twelfth, 45.625, is shown as
    // 45,6. At 2.65 that costs 1450.875 a year and 120.90625 a month. Row 3 has hours by default
    // but no power, so it stays at 0. The total is 547.5 + 1277.5 = 1825 kWh.
    const Shown first[] = {
        {1, "45,6", "547,5", 120.90625L, 1450.875L, "120,91 ₽", "1" + kNbsp + "450,88 ₽"},
        {2, "106,5", "1277,5", 3385.375L / 12, 3385.375L, "282,11 ₽", "3" + kNbsp + "385,38 ₽"},
        {3, "0,0", "0,0", 0, 0, "0,00 ₽", "0,00 ₽"},
        {0, "152,1", "1825,0", 4836.25L / 12, 4836.25L, "403,02 ₽", "4" + kNbsp + "836,25 ₽"},
    };
    // The amounts are compared unrounded and the texts rounded to kopecks: 1450.875 is held as it
    // is and shown as 450,88 after the thousands. A cost that was rounded before it was stored
    // would fail the first pair.
    const auto check = [&](const Shown& s) {
        EXPECT_EQ(energyMonth(s.row)->text(), s.energyMonth) << "row " << s.row;
        EXPECT_EQ(energyYear(s.row)->text(), s.energyYear) << "row " << s.row;
        EXPECT_EQ(costMonth(s.row)->amount(), s.costMonth) << "row " << s.row;
        EXPECT_EQ(costYear(s.row)->amount(), s.costYear) << "row " << s.row;
        EXPECT_EQ(costMonth(s.row)->text(), s.costMonthText) << "row " << s.row;
        EXPECT_EQ(costYear(s.row)->text(), s.costYearText) << "row " << s.row;
    };
    for (const Shown& s : first) {
        check(s);
    }

    // Half a year of use halves both columns; rows without hours or months add nothing.
    setRow(4, "150", "10", "6");
    setRow(5, "1000", "24", "0");
    setRow(7, "1000", "0", "12");
    calculate();
    // Row 4 is row 1 for 6 of 12 months: 273.75 kWh a year. Its monthly figure is still a twelfth
    // of the year, 22.8125, and not a sixth. The totals grow by this row alone, to 2098.75 kWh and
    // 5561.6875, as rows 5 and 7 give 0.
    const Shown second[] = {
        {4, "22,8", "273,8", 60.453125L, 725.4375L, "60,45 ₽", "725,44 ₽"},
        {5, "0,0", "0,0", 0, 0, "0,00 ₽", "0,00 ₽"},
        {7, "0,0", "0,0", 0, 0, "0,00 ₽", "0,00 ₽"},
        {0, "174,9", "2098,8", 5561.6875L / 12, 5561.6875L, "463,47 ₽",
         "5" + kNbsp + "561,69 ₽"},
    };
    for (const Shown& s : second) {
        check(s);
    }
}

TEST_F(ElectricityPageTest, PriceArrowsStepByFiveKopecksWithinTheLimits) {
    struct Case {
        long double start;
        bool up;
        QString shown;
        long double value;
    };
    // A step of 0.05 down from 0.03 would be -0.02 and stops at 0; a step up from 100000 stays
    // there.
    const Case cases[] = {
        {2.65L, true, "2,70 ₽", 2.7L},
        {2.65L, false, "2,60 ₽", 2.6L},
        {0.03L, false, "0,00 ₽", 0},
        {100000, true, "100" + kNbsp + "000,00 ₽", 100000},
    };
    for (const Case& c : cases) {
        price()->setValue(c.start);
        c.up ? priceUp() : priceDown();
        EXPECT_EQ(price()->text(), c.shown) << double(c.start);
        EXPECT_EQ(price()->value(), c.value) << double(c.start);
    }
}

TEST_F(ElectricityPageTest, ArrowsSplitAlongTheDiagonalAndRepeat) {
    // Up is the upper left half, below the line from the lower left to the
    // upper right corner, whatever the height of the point.
    const std::pair<QPoint, const char*> presses[] = {
        {QPoint(2, 2), "2,70 ₽"},  {QPoint(17, 5), "2,70 ₽"}, {QPoint(5, 17), "2,70 ₽"},
        {QPoint(22, 3), "2,60 ₽"}, {QPoint(3, 22), "2,60 ₽"}, {QPoint(21, 21), "2,60 ₽"},
    };
    for (const auto& [point, shown] : presses) {
        price()->setValue(2.65L);
        QTest::mouseClick(arrows(), Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_EQ(price()->text(), shown) << point.x() << "," << point.y();
    }

    price()->setValue(2.65L);
    // The timer behind the repeat is a child of the button. Its signal is raised by hand below, so
    // the test does not have to wait 400 ms for a repeat.
    auto* repeat = arrows()->findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);
    QTest::mousePress(arrows(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(repeat->interval(), 400);
    QMetaObject::invokeMethod(repeat, "timeout");
    QMetaObject::invokeMethod(repeat, "timeout");
    QTest::mouseRelease(arrows(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // 2.65 + 3 × 0.05 = 2.80: the press itself steps once, before any repeat, and the release adds
    // nothing.
    EXPECT_EQ(price()->text(), "2,80 ₽") << "the press and two repeats";
}

TEST_F(ElectricityPageTest, PriceStepEmptiesEveryCostButKeepsTheEnergies) {
    setRow(1, "150", "10", "12");
    setRow(2, "250", "14", "12");
    // Takes the energy texts of the totals and the rows as they stand, to compare them before and
    // after a step.
    const auto energies = [&] {
        QStringList texts;
        for (int n = 0; n <= 8; ++n) {
            texts << energyMonth(n)->text() << energyYear(n)->text();
        }
        return texts;
    };
    // Either arrow: every cost, of the rows and of the totals, monthly and
    // yearly, was worked out at the old price.
    const std::pair<bool, const char*> steps[] = {{true, "2,70 ₽"}, {false, "2,60 ₽"}};
    for (const auto& [up, shown] : steps) {
        // Each round needs the price set back and a new calculation, because the step of the round
        // before has emptied the costs.
        price()->setValue(2.65L);
        calculate();
        // Makes sure that there are costs to empty; they would otherwise pass the checks below
        // without the arrow doing anything.
        ASSERT_EQ(costYear(1)->amount(), 1450.875L);
        ASSERT_EQ(costMonth(0)->amount(), 4836.25L / 12);
        const QStringList before = energies();

        up ? priceUp() : priceDown();
        EXPECT_EQ(price()->text(), shown);
        for (int n = 0; n <= 8; ++n) {
            for (MoneyField* cost : {costMonth(n), costYear(n)}) {
                // An emptied cost has amount 0 and no edit text, yet without the focus it is
                // displayed as 0,00 ₽. The edit text is what tells it from a calculated zero.
                EXPECT_EQ(cost->amount(), 0) << cost->objectName().toStdString() << " " << up;
                EXPECT_EQ(cost->editText(), "") << cost->objectName().toStdString();
                EXPECT_EQ(cost->text(), "0,00 ₽") << cost->objectName().toStdString();
            }
        }
        EXPECT_EQ(energies(), before) << "energies do not depend on the price";
        EXPECT_EQ(energyYear(0)->text(), "1825,0") << "and are not recalculated";
    }

    FocusOn(costYear(1));
    EXPECT_EQ(costYear(1)->text(), "") << "an emptied cost shows the empty text with the focus";

    // The last round ended on a step down, so one step up brings the price to 2.65 and the earlier
    // amounts have to return.
    priceUp();  // back from 2.60 to 2.65
    calculate();
    EXPECT_EQ(costYear(1)->amount(), 1450.875L) << "the next press works at the stepped price";
    EXPECT_EQ(costYear(0)->amount(), 4836.25L);
}

TEST_F(ElectricityPageTest, ATypedPriceIsUsedByTheNextPressAndTypingClearsNothing) {
    setRow(1, "150", "10", "12");
    setRow(2, "250", "14", "12");
    // At 3.50 the rows cost 547.5 × 3.5 = 1916.25 and 1277.5 × 3.5 = 4471.25, together 6387.5.
    TypeInto(price(), "3,5");
    calculate();
    EXPECT_EQ(price()->text(), "3,50 ₽");
    EXPECT_EQ(costYear(1)->amount(), 1916.25L);
    EXPECT_EQ(costYear(2)->amount(), 4471.25L);
    EXPECT_EQ(costYear(0)->amount(), 6387.5L);

    // Neither edit may touch the results: 547,5 still belongs to 150 W and 1916.25 to the price
    // 3.50. Typing a price differs here from stepping it, which empties the costs.
    TypeInto(power(1), "200");
    TypeInto(price(), "1");
    EXPECT_EQ(energyYear(1)->text(), "547,5") << "the inputs have no change handler";
    EXPECT_EQ(costYear(1)->amount(), 1916.25L);

    // The arrows step from the text being typed, and the field keeps the focus.
    priceUp();
    EXPECT_TRUE(price()->hasFocus());
    // Shown without the currency sign while the field is being edited; after the press of the
    // button the sign is back.
    EXPECT_EQ(price()->text(), "1,05");
    calculate();
    EXPECT_EQ(price()->text(), "1,05 ₽");
    // Now the typed 200 W count: 0.2 kW × 10 h × 365 days = 730 kWh.
    EXPECT_EQ(energyYear(1)->text(), "730,0");
    // About 766.5. The price 1.05 has no exact binary form, so the product is rounded to double
    // before the exact comparison.
    EXPECT_EQ(costYear(1)->amount(), static_cast<double>(1.05L * 730));
}

}  // namespace

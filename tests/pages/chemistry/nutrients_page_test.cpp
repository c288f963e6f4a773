/*
 * Drives the page that adds up what up to six salts bring into an aquarium, as ppm of six
 * nutrients. Each row has a list of salts and a mass; the salts go in as powders or as a measured
 * part of a solution, whose two volume fields appear only in that mode. Tests pick salts, set mode
 * and volumes, calculate and compare all six results, where an empty text means that nothing was
 * written. Picks and volumes stay on the page between cases, so loops reset or retype what they
 * depend on.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "pages/page_checks.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

// A salt picked in a row (1 to 6) with its mass as typed.
struct Pick {
    int row;
    // Index in the list of the row: 0 is "Не вносится" and the salts start at 1.
    int item;
    const char* mass;
};

class NutrientsPageTest : public SectionTest {
protected:
    NutrientsPageTest() : SectionTest(Chemistry, "TabSheet5") {}
    void SetUp() override {
        // The base has to set up the window first; page_ is then found once and used by the
        // finders below.
        SectionTest::SetUp();
        page_ = Find<QWidget>(window(), "TabSheet5");
    }

    QComboBox* list(int n) {
        return Find<QComboBox>(page_, QStringLiteral("AddsFormaComboBox%1").arg(n));
    }
    NumericField* mass(int n) {
        return Find<NumericField>(page_, QStringLiteral("AddsMassRxSpinEdit%1").arg(n));
    }
    // 1 is the volume of the solution, 2 the part of it that is dosed, 3 the water of the
    // aquarium. The first two are hidden in the powder mode.
    NumericField* volume(int n) {
        return Find<NumericField>(page_, QStringLiteral("AddsRxSpinEdit%1").arg(n));
    }
    QLabel* volumeLabel(int n) { return Find<QLabel>(page_, QStringLiteral("AddsLabel%1").arg(n)); }
    // 1 is powders, 2 is solution.
    QRadioButton* mode(int n) {
        return Find<QRadioButton>(page_, QStringLiteral("AddsRadioButton%1").arg(n));
    }
    QPushButton* button() { return Find<QPushButton>(page_, "BitBtn19"); }
    void calculate() { Click(button()); }

    // The six results, NO3 PO4 K Ca Mg Fe.
    std::vector<std::string> results() {
        std::vector<std::string> texts;
        for (int n = 1; n <= 6; ++n) {
            texts.push_back(Find<ResultField>(page_, QStringLiteral("AddsEdit%1").arg(n))
                                ->text()
                                .toStdString());
        }
        return texts;
    }
    // Six empty strings, which is the state before a calculation and after any change, and differs
    // from results of "0,00".
    static std::vector<std::string> Empty() { return std::vector<std::string>(6); }

    // Selects an item as the user does, with the keyboard.
    void choose(int row, int item) {
        QComboBox* box = list(row);
        FocusOn(box);
        // Home leads to item 0 from any position, also from the start state where nothing is
        // selected, so the number of Down presses equals the index.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < item; ++i) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        // A fatal assertion leaves only this helper, not the calling test, which goes on with the
        // wrong item selected. gtest allows it here because the function returns void.
        ASSERT_EQ(box->currentIndex(), item);
    }
    void pick(const std::vector<Pick>& picks) {
        for (const Pick& p : picks) {
            choose(p.row, p.item);
            TypeInto(mass(p.row), p.mass);
        }
    }
    // "Не вносится" and 0 g in every row.
    void clearPicks() {
        for (int n = 1; n <= 6; ++n) {
            choose(n, 0);
            TypeInto(mass(n), "0");
        }
    }
    // One salt in every row, so that every result is written.
    void calculateAllSix() {
        // Rows are picked before the button is pressed, since each pick is an input change and
        // would empty the results again.
        pick(AllSix());
        calculate();
        for (const std::string& text : results()) {
            ASSERT_FALSE(text.empty());
        }
    }
    // Each row gets an item above 0. EveryInputChangeEmptiesAllResults needs this, because its Up
    // key must have an item to move to.
    static std::vector<Pick> AllSix() {
        return {{1, 1, "10"}, {2, 1, "10"}, {3, 1, "10"}, {4, 2, "10"}, {5, 1, "10"}, {6, 3, "10"}};
    }

    QWidget* page_ = nullptr;
};

TEST_F(NutrientsPageTest, StartState) {
    const QStringList nutrients = {
        "Нитрат NO3:", "Фосфат PO4:", "Калий K:", "Кальций Ca:", "Магний Mg:", "Железо Fe:"};
    // The counts include "Не вносится", so the nitrate row offers two salts.
    const int counts[] = {3, 5, 7, 8, 4, 4};
    for (int n = 1; n <= 6; ++n) {
        // No item is selected at the start, which is not the same as "Не вносится" at index 0.
        EXPECT_EQ(list(n)->currentIndex(), -1) << n;
        EXPECT_TRUE(list(n)->currentText().isEmpty()) << n;
        EXPECT_FALSE(list(n)->isEditable()) << n;
        EXPECT_EQ(list(n)->count(), counts[n - 1]) << n;
        EXPECT_EQ(list(n)->itemText(0), TextOf("Не вносится")) << n;
        EXPECT_EQ(mass(n)->text(), "0,00") << n;
        EXPECT_EQ(list(n)->accessibleName(), TextOf(nutrients[n - 1]) + u' ' + TextOf("Форма:"))
            << n;
        EXPECT_EQ(mass(n)->accessibleName(),
                  TextOf(nutrients[n - 1]) + u' ' + TextOf("Масса (гр.):"))
            << n;
    }
    // The nitrate and the calcium list write the same salt differently, with and without brackets
    // around the water; both spellings are expected as they stand.
    EXPECT_EQ(list(1)->itemText(2), "Ca(NO3)2+4(H2O)");
    EXPECT_EQ(list(4)->itemText(6), "Ca(NO3)2+4H2O");
    EXPECT_EQ(list(6)->itemText(2), TextOf("Глюконат железа"));

    EXPECT_EQ(results(), Empty());
    const QStringList labels = {"Нитрат NO3 (ppm):", "Фосфат PO4 (ppm):", "Калий K (ppm):",
                                "Кальций Ca (ppm):", "Магний Mg (ppm):",  "Железо Fe (ppm):"};
    for (int n = 1; n <= 6; ++n) {
        auto* result = Find<ResultField>(page_, QStringLiteral("AddsEdit%1").arg(n));
        EXPECT_EQ(result->accessibleName(), TextOf(labels[n - 1]));
        EXPECT_TRUE(result->isReadOnly());
    }

    EXPECT_TRUE(mode(1)->isChecked());
    EXPECT_FALSE(mode(2)->isChecked());
    EXPECT_EQ(mode(1)->text(), TextOf("Порошки"));
    EXPECT_EQ(mode(2)->text(), TextOf("Раствор"));
    auto* modes = qobject_cast<QGroupBox*>(mode(1)->parentWidget());
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->title(), TextOf("Способ внесения:"));
    EXPECT_EQ(volume(1)->text(), "1000");
    EXPECT_EQ(volume(2)->text(), "20");
    EXPECT_EQ(volume(3)->text(), "100");
    EXPECT_EQ(volumeLabel(1)->text(), TextOf("Объем раствора (мл.):"));
    EXPECT_EQ(volumeLabel(2)->text(), TextOf("Вносится раствора (мл.):"));
    EXPECT_EQ(volume(3)->accessibleName(), TextOf("Объем воды аквариума (л.):"));
    for (int n = 1; n <= 2; ++n) {
        // isVisibleTo() asks whether the widget would show if the page did, so the answer does not
        // depend on the page being on the screen.
        EXPECT_FALSE(volume(n)->isVisibleTo(page_)) << n;
        EXPECT_FALSE(volumeLabel(n)->isVisibleTo(page_)) << n;
    }
    EXPECT_TRUE(volume(3)->isVisibleTo(page_));
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));

    calculate();
    EXPECT_EQ(results(), Empty()) << "no salt chosen: nothing is written";
}

TEST_F(NutrientsPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    // In the solution mode all three volume fields are visible. In the powder mode two of them
    // would be hidden and drop out of the Tab order.
    Click(mode(2));
    QStringList expected;
    for (int n = 1; n <= 6; ++n) {
        expected << QStringLiteral("AddsFormaComboBox%1").arg(n)
                 << QStringLiteral("AddsMassRxSpinEdit%1").arg(n);
    }
    // Only the selected option of the mode takes the focus.
    expected << "AddsRadioButton2"
             << "AddsRxSpinEdit1"
             << "AddsRxSpinEdit2"
             << "AddsRxSpinEdit3"
             << "BitBtn19";
    for (int n = 1; n <= 6; ++n) {
        expected << QStringLiteral("AddsEdit%1").arg(n);
    }

    FocusOn(list(1));
    // The first widget counts as visited before any key is pressed, so 23 expected names take 22
    // Tab presses.
    QStringList visited = {QApplication::focusWidget()->objectName()};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

TEST_F(NutrientsPageTest, ResultsTypedThroughTheWidgets) {
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        bool solution;
        std::vector<std::string> shown;
    };
    // 10 g in 100 litres is 100 ppm of salt, and KNO3 splits it into 61,33 of NO3 and 38,67 of K.
    // As a solution only 20 of 1000 ml goes in, 2 percent, hence 1,23 and 0,77. Contributions add
    // up across rows, and a salt counts for what it contains and not for its row: dolomite gives
    // the same calcium and magnesium from either one. A nutrient that no salt brings stays empty.
    const Case cases[] = {
        {"KNO3 as powder", {{1, 1, "10"}}, false, {"61,33", "", "38,67", "", "", ""}},
        {"KNO3 in solution", {{1, 1, "10"}}, true, {"1,23", "", "0,77", "", "", ""}},
        {"KNO3 in two rows",
         {{1, 1, "10"}, {3, 4, "10"}},
         false,
         {"122,66", "", "77,34", "", "", ""}},
        {"dolomite, calcium row", {{4, 5, "10"}}, false, {"", "", "", "21,73", "13,18", ""}},
        {"dolomite, magnesium row", {{5, 3, "10"}}, false, {"", "", "", "21,73", "13,18", ""}},
        {"calcium nitrate and a phosphate",
         {{1, 2, "4"}, {3, 3, "3"}},
         false,
         {"21,00", "16,36", "13,47", "6,79", "", ""}},
        {"a salt in every row",
         AllSix(),
         false,
         {"61,33", "69,79", "112,27", "36,11", "9,86", "13,30"}},
        {"a salt in every row, solution",
         AllSix(),
         true,
         {"1,23", "1,40", "2,25", "0,72", "0,20", "0,27"}},
        {"a salt of 0 g", {{2, 1, "0"}}, false, Empty()},
        {"a mass without a salt", {{6, 0, "50"}}, false, Empty()},
    };
    for (const Case& c : cases) {
        // Without this, the salts of the previous case would be added to the current one.
        clearPicks();
        Click(mode(c.solution ? 2 : 1));
        pick(c.picks);
        calculate();
        EXPECT_EQ(results(), c.shown) << c.what;
    }
}

TEST_F(NutrientsPageTest, ZeroVolumesShowTheFaultAndWriteNothing) {
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        bool solution;
        const char* solutionVolume;
        const char* dosedVolume;
        const char* tankVolume;
        QString message;
    };
    // The two messages separate two kinds of division: a non-zero amount by zero gives the first,
    // zero by zero the second. With a tank of 0, KNO3 therefore gives the first and no salt the
    // second; with a solution of 0 the dosed volume decides, 20 / 0 against 0 / 0.
    const QString byZero = "Floating point division by zero.";
    const QString invalid = "Invalid floating point operation.";
    const Case cases[] = {
        {"tank 0, no salt", {}, false, "1000", "20", "0", invalid},
        {"tank 0, KNO3", {{1, 1, "10"}}, false, "1000", "20", "0", byZero},
        {"tank 0, only a phosphate", {{2, 3, "10"}}, false, "1000", "20", "0", invalid},
        {"solution 0, 20 ml dosed", {{1, 1, "10"}}, true, "0", "20", "100", byZero},
        {"solution 0, nothing dosed", {{1, 1, "10"}}, true, "0", "0", "100", invalid},
    };
    for (const Case& c : cases) {
        clearPicks();
        pick(c.picks);
        // The solution volumes can be typed only while their fields are visible, so this mode
        // comes first even for the powder cases; the mode of the case is set afterwards.
        Click(mode(2));
        TypeInto(volume(1), c.solutionVolume);
        TypeInto(volume(2), c.dosedVolume);
        Click(mode(c.solution ? 2 : 1));
        TypeInto(volume(3), c.tankVolume);
        // Must exist before the button is pressed, to be there when the message opens. A new one
        // per case keeps the count of seen messages at one.
        MessageBoxAnswerer answerer;
        calculate();
        ASSERT_EQ(answerer.seen().size(), 1u) << c.what;
        EXPECT_EQ(answerer.seen()[0].text, c.message) << c.what;
        EXPECT_EQ(answerer.seen()[0].title, BoxTitle()) << c.what;
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical) << c.what;
        EXPECT_EQ(results(), Empty()) << c.what;
        // The next case types through the keyboard focus, which needs the window active again
        // after the message box.
        ShowAndActivate(window());
    }

    // The page goes on normally with usable volumes.
    Click(mode(1));
    TypeInto(volume(3), "100");
    MessageBoxAnswerer answerer;
    calculate();
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(results(), std::vector<std::string>({"61,33", "", "38,67", "", "", ""}));
}

TEST_F(NutrientsPageTest, ModeShowsTheSolutionFieldsAndEmptiesTheResults) {
    calculateAllSix();
    Click(mode(2));
    for (int n = 1; n <= 2; ++n) {
        EXPECT_TRUE(volume(n)->isVisible()) << n;
        EXPECT_TRUE(volumeLabel(n)->isVisible()) << n;
    }
    // The old figures belong to the powder mode and would be wrong by the dilution, so the switch
    // alone has to clear them.
    EXPECT_EQ(results(), Empty());

    TypeInto(volume(1), "500");
    calculate();
    // 20 / 500 is 4 percent of 61,33, twice the share that the default 1000 ml gives.
    ASSERT_EQ(results()[0], "2,45");  // 20 of 500 ml
    Click(mode(1));
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FALSE(volume(n)->isVisible()) << n;
        EXPECT_FALSE(volumeLabel(n)->isVisible()) << n;
    }
    EXPECT_EQ(results(), Empty());
    calculate();
    EXPECT_EQ(results()[0], "61,33");

    // Hidden fields keep their values for the next time.
    Click(mode(2));
    EXPECT_EQ(volume(1)->text(), "500");
    calculate();
    EXPECT_EQ(results()[0], "2,45");
}

TEST_F(NutrientsPageTest, EveryInputChangeEmptiesAllResults) {
    const auto spinUp = [](NumericField* field) {
        // Clicks near the top edge in the middle, where the upper arrow lies.
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    };
    struct Change {
        QString what;
        std::function<void()> make;
        bool solution = false;  // made in the mode "Раствор"
    };
    std::vector<Change> changes;
    // The lambdas run after this loop has ended, so they take n by value; a reference would
    // dangle.
    for (int n = 1; n <= 6; ++n) {
        changes.push_back({QStringLiteral("list %1").arg(n), [this, n] {
                               FocusOn(list(n));
                               QTest::keyClick(list(n), Qt::Key_Up);
                           }});
        changes.push_back({QStringLiteral("mass %1").arg(n), [this, n] {
                               FocusOn(mass(n));
                               // Puts the cursor at the end without selecting, so the digit is
                               // added to the number and does not replace it.
                               mass(n)->end(false);
                               QTest::keyClick(mass(n), Qt::Key_5);
                           }});
    }
    // Captures spinUp by reference, which holds because the changes run inside this test.
    changes.push_back({"spin on mass 3", [&, this] { spinUp(mass(3)); }});
    // The typed volumes differ from the defaults of 100, 1000 and 20, as typing the same number
    // would be no change.
    changes.push_back({"tank volume", [this] { TypeInto(volume(3), "200"); }});
    changes.push_back({"spin on tank volume", [&, this] { spinUp(volume(3)); }});
    changes.push_back({"solution volume", [this] { TypeInto(volume(1), "900"); }, true});
    changes.push_back({"dosed volume", [this] { TypeInto(volume(2), "25"); }, true});
    changes.push_back({"spin on dosed volume", [&, this] { spinUp(volume(2)); }, true});
    changes.push_back({"mode to solution", [this] { Click(mode(2)); }});
    changes.push_back({"mode to powders", [this] { Click(mode(1)); }, true});

    for (const Change& change : changes) {
        // The mode is set before the calculation, because switching it afterwards would itself
        // empty the results and hide whether the change does. The two volumes of the solution also
        // need their mode to be visible.
        Click(mode(change.solution ? 2 : 1));
        // Picks everything again, since the change before may have moved a list or altered a mass,
        // and makes sure all six results hold text before the next change.
        calculateAllSix();
        change.make();
        EXPECT_EQ(results(), Empty()) << change.what.toStdString();
    }
}

}  // namespace

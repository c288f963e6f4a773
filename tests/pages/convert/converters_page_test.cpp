/*
 * Checks the page of two-way unit converters: temperature, alkalinity, volume, mass and length.
 * Each converter is described by a Row of object names, and the tests use these to type into one
 * field, click a button and read the other field. Conversions start from what a field holds after
 * rounding to its decimals, so going there and back can change a value. The remaining tests cover
 * the layout, the Tab order, the section's tabs, rounding of ties, unreadable text and overflow.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "convert_page_test.h"
#include "line_edit_fit.h"
#include "pages/page_checks.h"
#include "ui/numeric_field.h"

namespace {

// The fields and buttons of one converter group.
struct Row {
    const char* left;
    const char* right;
    // The ">" button: reads the left field and writes the right one.
    const char* forward;
    // The "<" button: reads the right field and writes the left one.
    const char* backward;
};

const Row kTemperature = {"ConvertTCRxSpinEdit", "ConvertTFRxSpinEdit", "BitBtn5", "BitBtn6"};
const Row kAlkalinity = {"ConvertKHRxSpinEdit", "ConvertAlkRxSpinEdit", "BitBtn7", "BitBtn8"};
const Row kVolume = {"ConvertVolLRxSpinEdit", "ConvertVolGRxSpinEdit", "BitBtn9", "BitBtn10"};
const Row kMass = {"ConvertMassGRxSpinEdit", "ConvertMassOzRxSpinEdit", "BitBtn11", "BitBtn12"};
// These strings are looked up at run time and must match the page's object names letter for
// letter, the spelling "Lenght" included.
const Row kLength = {"ConvertLenghtSRxSpinEdit", "ConvertLenghtDRxSpinEdit", "BitBtn13",
                     "BitBtn14"};
// From top to bottom as on the page. FocusOrder builds its expected Tab chain from this order, so
// moving an entry changes what that test demands.
const Row kRows[] = {kTemperature, kAlkalinity, kVolume, kMass, kLength};

class ConvertersPageTest : public ConvertPageTest {
protected:
    ConvertersPageTest() : ConvertPageTest("TabSheet13") {}
    NumericField* field(const char* name) { return Find<NumericField>(window(), name); }
    QPushButton* button(const char* name) { return Find<QPushButton>(window(), name); }
};

TEST_F(ConvertersPageTest, GroupsAndConsistentDefaults) {
    struct Group {
        Row row;
        const char* caption;
        const char* leftText;
        const char* rightText;
        const char* leftUnit;
        const char* rightUnit;
        long double increment;
        int decimal;
    };
    // The starting texts of a pair agree with each other: 26 °C times 1.8 plus 32 is 78.8 °F. A
    // new default on one side needs its converted partner on the other.
    const Group groups[] = {
        {kTemperature, "Температура", "26,0", "78,8", "°C", "°F", 1, 1},
        {kAlkalinity, "Щелочность", "8,0", "2,9", "°dKH", "mEq/L", 0.1L, 1},
        {kVolume, "Объем", "400,0", "105,7", "л.", "Галл.", 1, 1},
        {kMass, "Масса", "1000,0", "35,3", "гр.", "Унции", 1, 1},
        {kLength, "Длина", "100,00", "39,37", "см.", "Дюймы", 1, 2},
    };
    // Below any valid position, so that a first group standing at y = 0 passes too.
    int previousBottom = -1;
    for (const Group& g : groups) {
        NumericField* left = field(g.row.left);
        NumericField* right = field(g.row.right);
        EXPECT_EQ(left->text(), g.leftText);
        EXPECT_EQ(right->text(), g.rightText);
        EXPECT_EQ(left->accessibleName(), TextOf(g.caption) + ", " + TextOf(g.leftUnit));
        EXPECT_EQ(right->accessibleName(), TextOf(g.caption) + ", " + TextOf(g.rightUnit));
        // The cast gives null when the field's parent is not a group box, and the assertion then
        // stops the test before box is used.
        auto* box = qobject_cast<QGroupBox*>(left->parentWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), TextOf(g.caption));
        EXPECT_GT(box->y(), previousBottom)
            << g.caption << ": the groups stand one below the other";
        previousBottom = box->geometry().bottom();
        EXPECT_EQ(right->parentWidget(), box);
        EXPECT_EQ(button(g.row.forward)->text(), ">");
        EXPECT_EQ(button(g.row.backward)->text(), "<");
        EXPECT_EQ(button(g.row.forward)->parentWidget(), box);
        EXPECT_LT(button(g.row.forward)->y(), button(g.row.backward)->y()) << "\">\" on top";
        // Left field, its unit, the buttons, the right field, its unit.
        std::vector<const QWidget*> row = {left, nullptr, button(g.row.forward), right, nullptr};
        // The unit labels are recognised by the field they are buddy to, not by name. Each fills
        // its empty place in the row, and a label without such a buddy leaves the place null for
        // the assertions below.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->buddy() == left) {
                row[1] = label;
            } else if (label->buddy() == right) {
                row[4] = label;
            }
        }
        ASSERT_NE(row[1], nullptr) << g.leftUnit;
        ASSERT_NE(row[4], nullptr) << g.rightUnit;
        // Compares each neighbour's left edge; all five widgets share the box as parent or are
        // found in it, so a swapped pair shows up here.
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_LT(row[i - 1]->x(), row[i]->x()) << g.caption << " " << i;
        }
        for (NumericField* f : {left, right}) {
            EXPECT_EQ(f->settings().type, NumericField::ValueType::Float);
            // With both limits at 0 the field does not clamp: RoundTripsThroughTheFields types
            // -40,0 and 1E20 and finds them unchanged.
            EXPECT_EQ(f->settings().minValue, 0);
            EXPECT_EQ(f->settings().maxValue, 0);
            EXPECT_EQ(f->settings().increment, g.increment) << g.caption;
            EXPECT_EQ(f->settings().decimal, g.decimal) << g.caption;
        }
    }
}

// Each line converts a left value there and back: the right field receives
// the value rounded to its decimals, and the way back starts from that
// rounded value. The field converted from is left as it was.
TEST_F(ConvertersPageTest, RoundTripsThroughTheFields) {
    struct Case {
        Row row;
        const char* left;
        const char* right;
        const char* back;
    };
    // For the mass, 1000 g is 35.27 oz and shows as 35,3; going back, 35.3 times 28.349 is
    // 1000.72, shown as 1000,7. The temperature cases return exactly because their Fahrenheit
    // values need no rounding.
    const Case cases[] = {
        {kTemperature, "26,0", "78,8", "26,0"},
        {kTemperature, "-40,0", "-40,0", "-40,0"},
        {kTemperature, "100,0", "212,0", "100,0"},
        {kAlkalinity, "8,0", "2,9", "8,1"},
        {kVolume, "400,0", "105,7", "400,1"},
        {kMass, "1000,0", "35,3", "1000,7"},
        {kMass, "-1000,0", "-35,3", "-1000,7"},
        {kLength, "100,00", "39,37", "100,00"},
        {kVolume, "99999,0", "26416,9", "99998,8"},
        // More integer digits than the text's 15 significant digits allow
        // are written in the scientific layout.
        {kVolume, "1E20", "2,64172E19", "9,9999933052E19"},
    };
    for (const Case& c : cases) {
        NumericField* left = field(c.row.left);
        NumericField* right = field(c.row.right);
        TypeInto(left, c.left);
        Click(button(c.row.forward));
        // The click takes the focus from the field, which may rewrite its text; the typed value
        // must survive that as well as the conversion.
        EXPECT_EQ(left->text(), c.left) << c.row.left;
        EXPECT_EQ(right->text(), c.right) << c.row.left << " " << c.left;
        Click(button(c.row.backward));
        EXPECT_EQ(right->text(), c.right) << c.row.right;
        EXPECT_EQ(left->text(), c.back) << c.row.right << " " << c.right;
    }
}

// Each field shows a value of seven digits before the separator whole, with
// a sign and its decimals, whether typed or converted into it: none is
// scrolled out of sight at the left. The groups still fit the page, their
// buttons and right fields one above the other.
TEST_F(ConvertersPageTest, EveryFieldShowsSevenDigitsWhole) {
    for (const Row& row : kRows) {
        for (const char* name : {row.left, row.right}) {
            NumericField* f = field(name);
            // The second part is as many nines as the field has decimals: -9999999,9 for one and
            // -9999999,99 for the length fields with two.
            const QString widest = "-9999999," + QString(f->settings().decimal, u'9');
            TypeInto(f, widest);
            // Leaving the field lets it format the text, so what is measured is what stays on
            // show.
            FocusOn(button(row.forward));
            EXPECT_EQ(f->text(), widest);
            EXPECT_LE(TextNeeds(f, widest), TextRoom(f)) << name << " " << widest.toStdString();
        }
    }
    // From here on the fields are measured with converted values. The volume goes there and back,
    // so both its fields hold results, the left one 99998,8 instead of the typed 99999.
    TypeInto(field(kMass.left), "9999999,9");
    Click(button(kMass.forward));
    TypeInto(field(kVolume.left), "99999");
    Click(button(kVolume.forward));
    Click(button(kVolume.backward));
    for (const char* name : {kMass.left, kMass.right, kVolume.left, kVolume.right}) {
        const NumericField* f = field(name);
        EXPECT_LE(TextNeeds(f, f->text()), TextRoom(f)) << name << " " << f->text().toStdString();
    }

    QWidget* page = Find<QWidget>(window(), "TabSheet13");
    // Fields made wide enough for seven digits must not push the page's smallest width beyond the
    // width it is given.
    EXPECT_LE(page->minimumSizeHint().width(), page->width());
    for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(page->rect().contains(QRect(box->mapTo(page, QPoint()), box->size())))
            << box->title().toStdString();
    }
    // Positions are taken relative to the page, because x() counts from the parent and each row
    // sits in a group box of its own.
    const auto left = [page](const QWidget* widget) { return widget->mapTo(page, QPoint()).x(); };
    for (const Row& row : kRows) {
        EXPECT_EQ(left(button(row.forward)), left(button(kTemperature.forward))) << row.forward;
        EXPECT_EQ(left(field(row.right)), left(field(kTemperature.right))) << row.right;
    }
}

TEST_F(ConvertersPageTest, FourPagesWithTheConvertersInFront) {
    QTabWidget* pages = conversion();
    EXPECT_EQ(pages->objectName(), "ConvertPageControl");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet13");
    EXPECT_EQ(pages->tabText(0), TextOf("Общие"));
    EXPECT_EQ(pages->widget(1)->objectName(), "TabSheet14");
    EXPECT_EQ(pages->tabText(1), TextOf("Соленость"));
    EXPECT_EQ(pages->widget(2)->objectName(), "ConductivityPage");
    EXPECT_EQ(pages->tabText(2), TextOf("Электропроводность"));
    EXPECT_EQ(pages->widget(3)->objectName(), "GravityPage");
    EXPECT_EQ(pages->tabText(3), TextOf("Удельный вес"));
    EXPECT_EQ(pages->currentIndex(), 0);
}

// Tab goes through the groups from top to bottom, and in each group from the
// left field over ">" and "<" to the right field.
TEST_F(ConvertersPageTest, FocusOrder) {
    // Four widgets for each group, in the order the focus should visit them.
    std::vector<QWidget*> order;
    for (const Row& row : kRows) {
        order.insert(order.end(), {field(row.left), button(row.forward), button(row.backward),
                                   field(row.right)});
    }
    FocusOn(order.front());
    for (size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, so one wrong stop also shifts the
        // steps after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
}

// Converted values whose last shown digit sits on a tie once written with 18
// significant digits round half away from zero, like every result.
TEST_F(ConvertersPageTest, TiesOnTheLastDigitRoundAwayFromZero) {
    struct Case {
        const char* from;
        const char* button;
        const char* to;
        const char* typed;
        const char* shown;
    };
    // 0.75 in times 2.54 is 1.905 cm, halfway between 1,90 and 1,91. Rounding half to even would
    // give 1,90 and, for the mass, 1417,4. The negative case shows that the tie moves away from
    // zero and not simply upwards.
    const Case cases[] = {
        {kLength.right, kLength.backward, kLength.left, "0,75", "1,91"},    // 1.905
        {kLength.right, kLength.backward, kLength.left, "-0,75", "-1,91"},  // -1.905
        {kMass.right, kMass.backward, kMass.left, "50,0", "1417,5"},        // 1417.45
    };
    for (const Case& c : cases) {
        TypeInto(field(c.from), c.typed);
        Click(button(c.button));
        EXPECT_EQ(field(c.to)->text(), c.shown) << c.typed;
    }
}

TEST_F(ConvertersPageTest, AnUnreadableTextConvertsAsZero) {
    TypeInto(field(kTemperature.right), "-");
    // The lone minus sign counts as 0 °F: (0 - 32) / 1.8 is -17.78, shown as -17,8. The click also
    // takes the focus away, which makes the source field replace the sign by 0,0.
    Click(button(kTemperature.backward));
    EXPECT_EQ(field(kTemperature.right)->text(), "0,0") << "left, the field shows its MinValue";
    EXPECT_EQ(field(kTemperature.left)->text(), "-17,8");
}

TEST_F(ConvertersPageTest, OverflowShowsTheFaultAndWritesNothing) {
    // An extended precision value reaches about 1.19E4932, so both this number and its 3.6E4931 °F
    // would fit. The conversion reports the fault earlier than the range of its result would
    // suggest, while 1e4931 below still passes.
    TypeInto(field(kTemperature.left), "2e4931");
    MessageBoxAnswerer answerer;
    Click(button(kTemperature.forward));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
    EXPECT_EQ(answerer.seen()[0].text, "Floating point overflow.");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);
    // Still the starting text: the fault comes before anything is written to the target.
    EXPECT_EQ(field(kTemperature.right)->text(), "78,8");

    // A value just inside the range converts.
    reactivate();
    TypeInto(field(kTemperature.left), "1e4931");
    Click(button(kTemperature.forward));
    // The same answerer is still counting, so one box in total means that this conversion raised
    // none.
    EXPECT_EQ(answerer.seen().size(), 1u);
    // The 32 added for Fahrenheit is far below the last digit of such a number, which leaves just
    // the factor 1.8 to be seen.
    EXPECT_EQ(field(kTemperature.right)->text(), "1,8E4931");
}

}  // namespace

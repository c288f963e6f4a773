/*
 * Drives the unit converter page through its widgets: number fields are typed into, the arrow
 * buttons clicked, and the texts of both fields read back. A row of widget names ties the two
 * fields of a group to their buttons, so the same loops check layout, default values and
 * conversions for each group. The fixture brings the page to the front before each test, since the
 * position checks and the rewriting of a field on leaving it need it shown. Conversions read and
 * write field text, so rounding carries over from one click to the next.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "convert_page_test.h"
#include "ui/numeric_field.h"

namespace {

// The fields and buttons of one converter group.
struct Row {
    // These are object names looked up in the window at run time, so their spelling must match the
    // form exactly.
    const char* left;
    const char* right;
    // Forward reads the left field and writes the right one; backward does the reverse.
    const char* forward;
    const char* backward;
};

const Row kTemperature = {"ConvertTCRxSpinEdit", "ConvertTFRxSpinEdit", "BitBtn5", "BitBtn6"};
const Row kAlkalinity = {"ConvertKHRxSpinEdit", "ConvertAlkRxSpinEdit", "BitBtn7", "BitBtn8"};
const Row kVolume = {"ConvertVolLRxSpinEdit", "ConvertVolGRxSpinEdit", "BitBtn9", "BitBtn10"};
const Row kMass = {"ConvertMassGRxSpinEdit", "ConvertMassOzRxSpinEdit", "BitBtn11", "BitBtn12"};
const Row kLength = {"ConvertLenghtSRxSpinEdit", "ConvertLenghtDRxSpinEdit", "BitBtn13",
                     "BitBtn14"};

class ConvertersPageTest : public ConvertPageTest {
protected:
    // The base set-up comes first because showPage works on the window.
    void SetUp() override {
        ConvertPageTest::SetUp();
        showPage("TabSheet13");
    }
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
    };
    // The two defaults of a group agree with each other: 26,0 °C is 26 * 9 / 5 + 32 = 78,8 °F.
    const Group groups[] = {
        {kTemperature, "Температура", "26,0", "78,8", "°C", "°F"},
        {kAlkalinity, "Щелочность", "8,0", "2,9", "°dKH", "mEq/L"},
        {kVolume, "Объем", "400,0", "105,7", "л.", "Галл."},
        {kMass, "Масса", "1000,0", "35,3", "гр.", "Унции"},
        {kLength, "Длина", "100,00", "39,37", "см.", "Дюймы"},
    };
    for (const Group& g : groups) {
        NumericField* left = field(g.row.left);
        NumericField* right = field(g.row.right);
        EXPECT_EQ(left->text(), g.leftText);
        EXPECT_EQ(right->text(), g.rightText);
        EXPECT_EQ(left->accessibleName(), g.leftUnit);
        EXPECT_EQ(right->accessibleName(), g.rightUnit);
        auto* box = qobject_cast<QGroupBox*>(left->parentWidget());
        // The cast gives null when the parent is no group box, so the test stops here before box
        // is used.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), g.caption);
        EXPECT_EQ(right->parentWidget(), box);
        EXPECT_EQ(button(g.row.forward)->text(), ">");
        EXPECT_EQ(button(g.row.backward)->text(), "<");
        EXPECT_EQ(button(g.row.forward)->parentWidget(), box);
        EXPECT_LT(button(g.row.forward)->y(), button(g.row.backward)->y()) << "\">\" on top";
        // Positions are relative to the parent, so these comparisons rely on the shared group box
        // checked above.
        EXPECT_LT(left->x(), button(g.row.forward)->x());
        EXPECT_LT(button(g.row.forward)->x(), right->x());
        for (NumericField* f : {left, right}) {
            EXPECT_EQ(f->settings().type, NumericField::ValueType::Float);
            // Equal limits of 0 do not confine the field to zero: the round trips below keep -40,0
            // and 1E20.
            EXPECT_EQ(f->settings().minValue, 0);
            EXPECT_EQ(f->settings().maxValue, 0);
        }
    }
    EXPECT_EQ(field(kAlkalinity.left)->settings().increment, 0.1L);
    EXPECT_EQ(field(kAlkalinity.right)->settings().increment, 0.1L);
    EXPECT_EQ(field(kVolume.right)->settings().increment, 1);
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
    const Case cases[] = {
        {kTemperature, "26,0", "78,8", "26,0"},
        {kTemperature, "-40,0", "-40,0", "-40,0"},
        {kTemperature, "100,0", "212,0", "100,0"},
        {kAlkalinity, "8,0", "2,9", "8,1"},
        {kVolume, "400,0", "105,7", "400,1"},
        {kMass, "1000,0", "35,3", "1000,7"},
        {kMass, "-1000,0", "-35,3", "-1000,7"},
        {kLength, "100,00", "39,37", "100,00"},
        // More integer digits than the text's 15 significant digits allow
        // are written in the scientific layout.
        {kVolume, "1E20", "2,64172E19", "9,9999933052E19"},
    };
    for (const Case& c : cases) {
        NumericField* left = field(c.row.left);
        NumericField* right = field(c.row.right);
        TypeInto(left, c.left);
        Click(button(c.row.forward));
        EXPECT_EQ(left->text(), c.left) << c.row.left;
        EXPECT_EQ(right->text(), c.right) << c.row.left << " " << c.left;
        // Starts from the rounded text: 400,0 litres shows as 105,7, and 105,7 * 3.78541 = 400,118
        // comes back as 400,1 rather than 400,0.
        Click(button(c.row.backward));
        EXPECT_EQ(right->text(), c.right) << c.row.right;
        EXPECT_EQ(left->text(), c.back) << c.row.right << " " << c.right;
    }
}

TEST_F(ConvertersPageTest, AnUnreadableTextConvertsAsZero) {
    TypeInto(field(kTemperature.right), "-");
    Click(button(kTemperature.backward));
    EXPECT_EQ(field(kTemperature.right)->text(), "0,0") << "left, the field shows its MinValue";
    // Zero Fahrenheit gives (0 - 32) * 5 / 9 = -17,78, shown with one decimal.
    EXPECT_EQ(field(kTemperature.left)->text(), "-17,8");
}

TEST_F(ConvertersPageTest, OverflowShowsTheFaultAndWritesNothing) {
    // The result, about 3.6e4931, would fit in a long double, whose maximum is near 1.19e4932, but
    // the intermediate product 2e4931 * 9 = 1.8e4932 does not.
    TypeInto(field(kTemperature.left), "2e4931");
    // Must exist before the click, which opens the message box.
    MessageBoxAnswerer answerer;
    Click(button(kTemperature.forward));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
    EXPECT_EQ(answerer.seen()[0].text, "Floating point overflow.");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);
    // Still the default, so the failed conversion left the target field alone.
    EXPECT_EQ(field(kTemperature.right)->text(), "78,8");

    // A value just inside the range converts.
    Reactivate();
    // Here the product by 9 is 9e4931, which still fits.
    TypeInto(field(kTemperature.left), "1e4931");
    Click(button(kTemperature.forward));
    // The count is still 1 from the first conversion, so no second box appeared.
    EXPECT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(field(kTemperature.right)->text(), "1,8E4931");
}

}  // namespace

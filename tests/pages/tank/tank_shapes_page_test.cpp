/*
 * Tests the tank volume calculator for four shapes that share one set of five size fields. The
 * chosen shape decides what the first size is called and whether the depth and bulge fields are
 * enabled, so a shape is chosen before sizes are typed. The water stands as high as the height
 * less the gap, and a bulge of more than half the length is refused with a message box. Fields,
 * layout and focus order are checked with the shared page checks.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "pages/page_checks.h"
#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class TankShapesPageTest : public TankPageTest {
protected:
    TankShapesPageTest() : TankPageTest("TankShapesPage") {}
    QWidget* page() { return Find<QWidget>(window(), "TankShapesPage"); }
    NumericField* sizeA() { return Find<NumericField>(page(), "ShapeSizeAEdit"); }
    NumericField* sizeB() { return Find<NumericField>(page(), "ShapeSizeBEdit"); }
    NumericField* sizeC() { return Find<NumericField>(page(), "ShapeSizeCEdit"); }
    NumericField* height() { return Find<NumericField>(page(), "ShapeHeightEdit"); }
    NumericField* gap() { return Find<NumericField>(page(), "ShapeGapEdit"); }
    // The order is a, b, c, height, gap. enter() pairs it with its sizes by index and the layout
    // check reads it from top to bottom, so it must match both.
    std::vector<NumericField*> fields() { return {sizeA(), sizeB(), sizeC(), height(), gap()}; }
    QRadioButton* shape(const char* name) { return Find<QRadioButton>(page(), name); }
    QPushButton* button() { return Find<QPushButton>(page(), "ShapeCalculateButton"); }
    ResultField* result() { return Find<ResultField>(page(), "ShapeVolumeResult"); }
    void calculate() { Click(button()); }
    // Types the sizes into the fields that are enabled for the chosen shape.
    void enter(const char* shapeName, const char* const (&sizes)[5]) {
        // The shape comes first because it enables and disables fields, and the loop below asks
        // each one for its state.
        Choose(shape(shapeName));
        ASSERT_TRUE(shape(shapeName)->isChecked());
        for (std::size_t n = 0; n < 5; ++n) {
            // A disabled field is skipped and keeps its value. The empty strings in the cylinder,
            // corner and hexagon cases are therefore never typed.
            if (fields()[n]->isEnabled()) {
                TypeInto(fields()[n], sizes[n]);
            }
        }
    }
};

TEST_F(TankShapesPageTest, FieldsClampAndStepAsSet) {
    const struct {
        const char* name;
        const char* label;
        long double increment;
        const char* shown;
        const char* stepped;  // after the Up key
    } settings[] = {
        {"ShapeSizeAEdit", "Диаметр (см.):", 1, "50,0", "51,0"},
        {"ShapeSizeBEdit", "Глубина у боковых стенок (см.):", 1, "40,0", "41,0"},
        {"ShapeSizeCEdit", "Выпуклость передней стенки (см.):", 1, "10,0", "11,0"},
        {"ShapeHeightEdit", "Высота (см.):", 1, "50,0", "51,0"},
        {"ShapeGapEdit", "Не доливается до верха (см.):", 0.5L, "2,0", "2,5"},
    };
    // The bow front enables every field.
    Choose(shape("ShapeBowFrontRadio"));
    for (const auto& f : settings) {
        // The first size's label follows the shape (checked below).
        const bool firstSize = Find<NumericField>(page(), f.name) == sizeA();
        // Each field is visited once and still shows its first text when its turn comes. The
        // button only receives the focus here and is not pressed. "12.34" ends as "12,3", since
        // the fields keep one decimal.
        ExpectField(page(), button(),
                    {.name = f.name,
                     .label = firstSize ? nullptr : f.label,
                     .type = NumericField::ValueType::Float,
                     .decimal = 1,
                     .minValue = 0,
                     .maxValue = 1000,
                     .increment = f.increment,
                     .shown = f.shown,
                     .stepped = f.stepped,
                     .above = "1000.1",
                     .clamped = "1000,0",
                     .below = "-0.5",
                     .raised = "0,0",
                     .extra = "12.34",
                     .extraShown = "12,3"});
    }
}

// The first size is what the shape is measured by; only the bow front has a
// depth and a bulge. The disabled fields keep their values.
TEST_F(TankShapesPageTest, TheShapeNamesTheFirstSizeAndEnablesTheOthers) {
    // The bow front is entered twice and left twice, so the two extra fields are seen being
    // enabled and disabled again. The first row must be the shape selected when the page opens.
    const struct {
        const char* name;
        const char* caption;
        const char* sizeLabel;
        bool bowFront;
    } shapes[] = {
        {"ShapeCylinderRadio", "Цилиндр", "Диаметр (см.):", false},
        {"ShapeCornerRadio", "Угловой (четверть круга)", "Радиус (см.):", false},
        {"ShapeHexagonRadio", "Шестигранный", "Сторона (см.):", false},
        {"ShapeBowFrontRadio", "С выпуклой передней стенкой", "Длина (см.):", true},
        {"ShapeCylinderRadio", "Цилиндр", "Диаметр (см.):", false},
        {"ShapeBowFrontRadio", "С выпуклой передней стенкой", "Длина (см.):", true},
        {"ShapeCornerRadio", "Угловой (четверть круга)", "Радиус (см.):", false},
    };
    auto* group = qobject_cast<QGroupBox*>(shape("ShapeCylinderRadio")->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), TextOf("Форма:"));
    EXPECT_TRUE(shape("ShapeCylinderRadio")->isChecked());
    QLabel* label = LabelOf(page(), sizeA());
    ASSERT_NE(label, nullptr);
    bool first = true;
    for (const auto& s : shapes) {
        // The first round checks the page as it opened, without a click.
        if (!first) {
            Choose(shape(s.name));
        }
        first = false;
        ASSERT_TRUE(shape(s.name)->isChecked()) << s.name;
        EXPECT_EQ(shape(s.name)->text(), TextOf(s.caption));
        EXPECT_EQ(shape(s.name)->parentWidget(), group) << s.name;
        EXPECT_EQ(label->text(), TextOf(s.sizeLabel)) << s.name;
        // The label must remain the same object with a new text; the `label` pointer taken before
        // the loop relies on this.
        EXPECT_EQ(LabelOf(page(), sizeA()), label) << s.name;
        EXPECT_EQ(sizeA()->accessibleName(), TextOf(s.sizeLabel)) << s.name;
        EXPECT_EQ(sizeB()->isEnabled(), s.bowFront) << s.name;
        EXPECT_EQ(sizeC()->isEnabled(), s.bowFront) << s.name;
        for (NumericField* always : {sizeA(), height(), gap()}) {
            EXPECT_TRUE(always->isEnabled()) << s.name;
        }
        // Both fields hold their starting values in every round, whether enabled or disabled.
        EXPECT_EQ(sizeB()->text(), "40,0");
        EXPECT_EQ(sizeC()->text(), "10,0");
    }
}

TEST_F(TankShapesPageTest, ButtonAndResultAtStart) {
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    ExpectResultField(page(), result(), "Объем воды (л.):");
}

// The shapes and the sizes down the left column; the button and the result
// at its right; the page fits the section area.
TEST_F(TankShapesPageTest, TwoColumnsThatFit) {
    Choose(shape("ShapeBowFrontRadio"));
    // The group box stands for all the shape options, since they are its children.
    Column left = {shape("ShapeCylinderRadio")->parentWidget()};
    for (NumericField* field : fields()) {
        left.push_back(field);
    }
    const Column right = {button(), result()};
    ExpectColumnsFit(page(), {left, right});
    // QRect::right() is the last pixel inside the box, so a left column ending at 199 and a right
    // one starting at 200 pass.
    EXPECT_LT(Span(page(), left).right(), Span(page(), right).left())
        << "the button and the result stand right of the inputs";
    EXPECT_LE(page()->minimumSizeHint().width(), page()->width());
}

// The shape is one stop, at its selected option; the depth and the bulge
// take the focus only for the bow front.
TEST_F(TankShapesPageTest, TabGoesThroughTheLeftColumnThenTheButtonAndTheResult) {
    const struct {
        const char* shape;
        QStringList chain;
    } cases[] = {
        {"ShapeCylinderRadio",
         {"ShapeCylinderRadio", "ShapeSizeAEdit", "ShapeHeightEdit", "ShapeGapEdit",
          "ShapeCalculateButton", "ShapeVolumeResult"}},
        {"ShapeBowFrontRadio",
         {"ShapeBowFrontRadio", "ShapeSizeAEdit", "ShapeSizeBEdit", "ShapeSizeCEdit",
          "ShapeHeightEdit", "ShapeGapEdit", "ShapeCalculateButton", "ShapeVolumeResult"}},
    };
    for (const auto& c : cases) {
        Choose(shape(c.shape));
        SCOPED_TRACE(c.shape);
        // The walk starts on the selected option. With the cylinder it takes five Tabs, and Qt
        // passes over the two disabled fields; with the bow front it takes seven.
        ExpectTabOrder(shape(c.shape), c.chain);
    }
}

TEST_F(TankShapesPageTest, VolumesTypedThroughTheWidgets) {
    struct Case {
        const char* shape;
        const char* sizes[5];  // a, b, c, height, gap
        const char* shown;
    };
    // Sizes are in centimetres and volumes in litres. A cylinder 50 across filled to 50 - 2 = 48
    // holds π × 25² × 48 / 1000 = 94.25, the same as a quarter circle of radius 50. The bow front
    // adds a circle segment to its rectangle: with a length of 50, a depth of 40 and a bulge of 25
    // the area is 2000 + 981.75, which gives 143.12. A gap larger than the height gives 0,00, not
    // a negative volume.
    const Case cases[] = {
        {"ShapeCylinderRadio", {"50", "", "", "50", "2"}, "94,25"},
        {"ShapeCylinderRadio", {"100", "", "", "50", "2"}, "376,99"},
        // A quarter circle of radius 50.
        {"ShapeCornerRadio", {"50", "", "", "50", "2"}, "94,25"},
        {"ShapeHexagonRadio", {"50", "", "", "50", "2"}, "311,77"},
        {"ShapeBowFrontRadio", {"50", "40", "10", "50", "2"}, "112,50"},
        // A half circle on a 100 x 40 rectangle.
        {"ShapeBowFrontRadio", {"100", "40", "50", "50", "2"}, "380,50"},
        // At most half the length.
        {"ShapeBowFrontRadio", {"50", "40", "25", "50", "2"}, "143,12"},
        // No bulge: a rectangle.
        {"ShapeBowFrontRadio", {"50", "40", "0", "50", "2"}, "96,00"},
        {"ShapeBowFrontRadio", {"0", "40", "0", "50", "2"}, "0,00"},
        // Filled no higher than the gap.
        {"ShapeBowFrontRadio", {"50", "40", "10", "2", "2"}, "0,00"},
        {"ShapeCylinderRadio", {"50", "", "", "2", "2"}, "0,00"},
        {"ShapeHexagonRadio", {"50", "", "", "1", "2"}, "0,00"},
        {"ShapeCylinderRadio", {"50", "", "", "0", "0"}, "0,00"},
        {"ShapeCylinderRadio", {"50", "", "", "1000", "0"}, "1963,50"},
    };
    for (const Case& c : cases) {
        enter(c.shape, c.sizes);
        calculate();
        EXPECT_EQ(result()->text(), c.shown)
            << c.shape << " " << c.sizes[0] << "/" << c.sizes[1] << "/" << c.sizes[2] << " h "
            << c.sizes[3] << " gap " << c.sizes[4];
    }
}

// A bulge of more than half the length would overhang the side walls: the
// refusal box comes whatever the height, and nothing is written. The other
// shapes do not read the bulge.
TEST_F(TankShapesPageTest, ABulgeOverHalfTheLengthIsRefused) {
    // The limit for a length of 50 is 25, which the volume test accepts, so 25.1 is the first
    // refused value at one decimal. The order matters: the third case leaves 30 in the bulge
    // field, and the two shapes after it are calculated with that value still there.
    const struct {
        const char* shape;
        const char* sizes[5];
        const char* shown;  // nullptr: refused
    } cases[] = {
        {"ShapeBowFrontRadio", {"50", "40", "25.1", "50", "2"}, nullptr},
        {"ShapeBowFrontRadio", {"50", "40", "1000", "50", "2"}, nullptr},
        {"ShapeBowFrontRadio", {"50", "40", "30", "2", "2"}, nullptr},
        // The bulge of 30 stays in its disabled field.
        {"ShapeCylinderRadio", {"50", "", "", "50", "2"}, "94,25"},
        {"ShapeHexagonRadio", {"50", "", "", "50", "2"}, "311,77"},
    };
    for (const auto& c : cases) {
        reactivate();
        // Each round starts with a known result. The cylinder is used because it does not read the
        // bulge, so a refused value left by the previous round cannot bring the box here.
        Choose(shape("ShapeCylinderRadio"));
        TypeInto(sizeA(), "50");
        TypeInto(height(), "50");
        TypeInto(gap(), "2");
        calculate();
        ASSERT_EQ(result()->text(), "94,25");

        enter(c.shape, c.sizes);
        // The result is empty before the press, even in the cylinder case, where the same shape is
        // chosen and the same sizes are typed again. If it is still empty after a refusal, the
        // press wrote nothing.
        EXPECT_TRUE(result()->text().isEmpty());
        // Created after the setup and anew for each case, so its count covers this one press.
        MessageBoxAnswerer answerer;
        calculate();
        const std::string what = std::string(c.shape) + " " + c.sizes[0] + "/" + c.sizes[1] + "/" +
                                 c.sizes[2] + " h " + c.sizes[3];
        if (c.shown) {
            EXPECT_TRUE(answerer.seen().empty()) << what;
            EXPECT_EQ(sizeC()->text(), "30,0") << what;
            EXPECT_EQ(result()->text(), c.shown) << what;
        } else {
            SCOPED_TRACE(what);
            ExpectOneRefusal(answerer);
            EXPECT_TRUE(result()->text().isEmpty());
        }
    }
}

TEST_F(TankShapesPageTest, EveryChangeEmptiesTheResult) {
    // The bow front is needed because the check edits every field, and only this shape enables all
    // five. With the starting sizes it holds 112.50 litres: a rectangle of 2000 and a segment of
    // about 343.8 square centimetres, filled to 48.
    Choose(shape("ShapeBowFrontRadio"));
    // The bow front is already selected, so it stands last in the list and each choice changes the
    // shape.
    ExpectEveryChangeEmptiesResults(button(), {result()}, {"112,50"}, fields(), Qt::Key_5,
                                    {shape("ShapeCylinderRadio"), shape("ShapeCornerRadio"),
                                     shape("ShapeHexagonRadio"), shape("ShapeBowFrontRadio")});
}

}  // namespace

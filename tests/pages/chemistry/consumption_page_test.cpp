#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

class ConsumptionPageTest : public SectionTest {
protected:
    ConsumptionPageTest() : SectionTest(TMainForm::Chemistry) {}
    void SetUp() override {
        SectionTest::SetUp();
        showPage("ConsumptionPage");
    }
    QWidget* page() { return Find<QWidget>(window(), "ConsumptionPage"); }
    NumericField* calciumDrop() { return Find<NumericField>(page(), "ConsCaDropEdit"); }
    NumericField* khDrop() { return Find<NumericField>(page(), "ConsKhDropEdit"); }
    NumericField* period() { return Find<NumericField>(page(), "ConsDaysEdit"); }
    NumericField* volume() { return Find<NumericField>(page(), "ConsVolumeEdit"); }
    std::vector<NumericField*> fields() { return {calciumDrop(), khDrop(), period(), volume()}; }
    QRadioButton* option(const char* name) { return Find<QRadioButton>(page(), name); }
    QPushButton* button() { return Find<QPushButton>(page(), "ConsCalculateButton"); }
    ResultField* result(int n) {
        return Find<ResultField>(page(), QStringLiteral("ConsSolution%1Result").arg(n));
    }
    void calculate() { Click(button()); }
    // A click on the option's circle: a short caption leaves most of the
    // option's width outside what takes a click.
    static void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
    }
    QStringList results() { return {result(1)->text(), result(2)->text(), result(3)->text()}; }
    QLabel* labelOf(const QWidget* widget) {
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (label->buddy() == widget) {
                return label;
            }
        }
        ADD_FAILURE() << "no label for " << widget->objectName().toStdString();
        return nullptr;
    }
    static const QStringList& defaultResults() {
        static const QStringList shown = {"179,9", "182,7", "179,9"};
        return shown;
    }
};

TEST_F(ConsumptionPageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    const struct {
        const char* name;
        const char* label;
        Type type;
        int decimal;
        long double minValue, maxValue, increment;
        const char* shown;
        const char* stepped;  // after the Up key
        const char* above;    // typed above the maximum
        const char* clamped;
        const char* below;  // typed below the minimum
        const char* raised;
    } fields[] = {
        {"ConsCaDropEdit", "Падение кальция за период (ppm.):", Type::Float, 1, 0, 500, 1, "7,0",
         "8,0", "500,1", "500,0", "-1", "0,0"},
        {"ConsKhDropEdit", "Падение KH за период:", Type::Float, 2, 0, 50, 0.1L, "1,00", "1,10",
         "50,01", "50,00", "-0,5", "0,00"},
        {"ConsDaysEdit", "Период (дней):", Type::Integer, 2, 1, 365, 1, "1", "2", "366", "365", "0",
         "1"},
        {"ConsVolumeEdit", "Объем воды (л.):", Type::Integer, 2, 0, 1000000, 10, "500", "510",
         "1000001", "1000000", "-10", "0"},
    };
    for (const auto& f : fields) {
        auto* field = Find<NumericField>(page(), f.name);
        ASSERT_NE(field, nullptr);
        const NumericField::Settings& settings = field->settings();
        EXPECT_EQ(settings.type, f.type) << f.name;
        if (f.type == Type::Float) {
            EXPECT_EQ(settings.decimal, f.decimal) << f.name;
        }
        EXPECT_EQ(settings.minValue, f.minValue) << f.name;
        EXPECT_EQ(settings.maxValue, f.maxValue) << f.name;
        EXPECT_EQ(settings.increment, f.increment) << f.name;
        EXPECT_EQ(field->text(), f.shown) << f.name;
        EXPECT_EQ(field->accessibleName(), f.label) << f.name;
        QLabel* label = labelOf(field);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), f.label);

        FocusOn(field);
        QTest::keyClick(field, Qt::Key_Up);
        EXPECT_EQ(field->text(), f.stepped) << f.name;
        TypeInto(field, f.above);
        FocusOn(button());
        EXPECT_EQ(field->text(), f.clamped) << f.name;
        TypeInto(field, f.below);
        FocusOn(button());
        EXPECT_EQ(field->text(), f.raised) << f.name;
    }
}

TEST_F(ConsumptionPageTest, OptionsButtonAndResultsAtStart) {
    const struct {
        const char* name;
        const char* caption;
        const char* group;
        bool checked;
    } options[] = {
        {"ConsCaAnhydrousRadio", "Безводный CaCl2", "Форма кальция:", true},
        {"ConsCaDihydrateRadio", "Двухводный CaCl2+2H2O", "Форма кальция:", false},
        {"ConsCaHexahydrateRadio", "Шестиводный CaCl2+6H2O", "Форма кальция:", false},
        {"ConsBicarbonateRadio", "Сода пищевая NaHCO3", "Форма Буфера:", true},
        {"ConsCarbonateRadio", "Сода стиральная Na2CO3", "Форма Буфера:", false},
    };
    for (const auto& o : options) {
        QRadioButton* radio = option(o.name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), o.caption);
        EXPECT_EQ(radio->isChecked(), o.checked) << o.name;
        auto* group = qobject_cast<QGroupBox*>(radio->parentWidget());
        ASSERT_NE(group, nullptr) << o.name;
        EXPECT_EQ(group->title(), o.group) << o.name;
    }
    // The two groups choose independently.
    choose(option("ConsCaHexahydrateRadio"));
    EXPECT_TRUE(option("ConsBicarbonateRadio")->isChecked());
    EXPECT_FALSE(option("ConsCaAnhydrousRadio")->isChecked());

    EXPECT_EQ(button()->text(), "Рассчитать!");
    const char* labels[] = {"Раствор 1 (Кальций) (мл в сутки):", "Раствор 2 (Буфер) (мл в сутки):",
                            "Раствор 3 (Соль без NaCl) (мл в сутки):"};
    for (int n = 1; n <= 3; ++n) {
        ResultField* r = result(n);
        EXPECT_EQ(r->accessibleName(), labels[n - 1]) << n;
        QLabel* label = labelOf(r);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), labels[n - 1]);
        EXPECT_TRUE(r->isReadOnly()) << n;
        EXPECT_FALSE(r->hasFrame()) << n;
        EXPECT_TRUE(r->font().bold()) << n;
        EXPECT_EQ(r->font().pixelSize(), 16) << n;
        EXPECT_TRUE(r->text().isEmpty()) << n;
    }
}

// Inputs and options down the left column; the button and the results down a
// column at its right; the page fits the section area.
TEST_F(ConsumptionPageTest, TwoColumnsThatFit) {
    const std::vector<NumericField*> inputs = fields();
    std::vector<QWidget*> left(inputs.begin(), inputs.end());
    left.push_back(option("ConsCaAnhydrousRadio")->parentWidget());
    left.push_back(option("ConsBicarbonateRadio")->parentWidget());
    const std::vector<QWidget*> right = {button(), result(1), result(2), result(3)};
    int leftEdge = page()->width();
    int rightOfLeft = 0;
    for (const auto& column : {left, right}) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const QRect box(column[i]->mapTo(page(), QPoint()), column[i]->size());
            const std::string name = column[i]->objectName().toStdString();
            EXPECT_TRUE(column[i]->isVisible()) << name;
            EXPECT_LE(box.bottom(), page()->height()) << name;
            EXPECT_GE(box.height(), column[i]->minimumSizeHint().height()) << name << " squeezed";
            if (i > 0) {
                EXPECT_LT(column[i - 1]->mapTo(page(), QPoint()).y(), box.y()) << name;
            }
            if (column == left) {
                rightOfLeft = std::max(rightOfLeft, box.right());
            } else {
                leftEdge = std::min(leftEdge, box.left());
            }
        }
    }
    EXPECT_LT(rightOfLeft, leftEdge) << "the button and the results stand right of the inputs";
    EXPECT_LE(page()->minimumSizeHint().height(), page()->height());
    EXPECT_LE(page()->minimumSizeHint().width(), page()->width());
}

TEST_F(ConsumptionPageTest, TabGoesThroughTheLeftColumnThenTheButtonAndTheResults) {
    const QStringList expected = {"ConsCaDropEdit",       "ConsKhDropEdit",
                                  "ConsDaysEdit",         "ConsVolumeEdit",
                                  "ConsCaAnhydrousRadio", "ConsBicarbonateRadio",
                                  "ConsCalculateButton",  "ConsSolution1Result",
                                  "ConsSolution2Result",  "ConsSolution3Result"};
    FocusOn(calciumDrop());
    QStringList walked = {QApplication::focusWidget()->objectName()};
    while (walked.size() < expected.size() && QApplication::focusWidget()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST_F(ConsumptionPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* inputs[4];  // calcium drop, KH drop, days, litres
        const char* form;
        const char* soda;
        QStringList shown;
    };
    const Case cases[] = {
        {{"7,0", "1,00", "1", "500"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"179,9", "182,7", "179,9"}},
        {{"21", "3", "3", "300"},
         "ConsCaDihydrateRadio",
         "ConsCarbonateRadio",
         {"108,2", "110,1", "108,2"}},
        {{"7", "1", "1", "500"},
         "ConsCaHexahydrateRadio",
         "ConsCarbonateRadio",
         {"180,2", "183,5", "180,2"}},
        // Nothing consumed, or no water: nothing to dose.
        {{"0", "0", "7", "500"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"0,0", "0,0", "0,0"}},
        {{"7", "1", "1", "0"},
         "ConsCaDihydrateRadio",
         "ConsBicarbonateRadio",
         {"0,0", "0,0", "0,0"}},
        // The period is clamped to one day when the button takes the focus.
        {{"14", "2", "0", "250"},
         "ConsCaAnhydrousRadio",
         "ConsBicarbonateRadio",
         {"179,9", "182,7", "179,9"}},
    };
    for (const Case& c : cases) {
        for (std::size_t n = 0; n < 4; ++n) {
            TypeInto(fields()[n], c.inputs[n]);
        }
        choose(option(c.form));
        choose(option(c.soda));
        calculate();
        EXPECT_EQ(results().join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.inputs[0] << " " << c.inputs[1] << " " << c.inputs[2] << " " << c.inputs[3] << " "
            << c.form << " " << c.soda;
    }
    EXPECT_EQ(period()->text(), "1");
}

TEST_F(ConsumptionPageTest, EveryChangeEmptiesAllResults) {
    const QStringList empty = {"", "", ""};
    for (NumericField* field : fields()) {
        const std::string name = field->objectName().toStdString();
        const QString shown = field->text();
        calculate();
        ASSERT_EQ(results(), defaultResults()) << name;
        FocusOn(field);
        field->end(false);
        QTest::keyClick(field, Qt::Key_1);
        EXPECT_EQ(results(), empty) << "typing into " << name;
        TypeInto(field, shown);

        calculate();
        ASSERT_NE(results(), empty);
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
        EXPECT_EQ(results(), empty) << "upper arrow of " << name;

        calculate();
        ASSERT_NE(results(), empty);
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(results(), empty) << "Down key in " << name;
        EXPECT_EQ(field->text(), shown);
    }
    for (const char* name :
         {"ConsCaDihydrateRadio", "ConsCaHexahydrateRadio", "ConsCaAnhydrousRadio",
          "ConsCarbonateRadio", "ConsBicarbonateRadio"}) {
        calculate();
        ASSERT_NE(results(), empty);
        choose(option(name));
        ASSERT_TRUE(option(name)->isChecked());
        EXPECT_EQ(results(), empty) << "choosing " << name;
    }
    calculate();
    EXPECT_EQ(results(), defaultResults());
}

}  // namespace

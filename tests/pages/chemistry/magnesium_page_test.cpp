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

class MagnesiumPageTest : public SectionTest {
protected:
    MagnesiumPageTest() : SectionTest(TMainForm::Chemistry) {}
    void SetUp() override {
        SectionTest::SetUp();
        showPage("MagnesiumPage");
    }
    QWidget* page() { return Find<QWidget>(window(), "MagnesiumPage"); }
    NumericField* current() { return Find<NumericField>(page(), "MgCurrentEdit"); }
    NumericField* target() { return Find<NumericField>(page(), "MgTargetEdit"); }
    NumericField* volume() { return Find<NumericField>(page(), "MgVolumeEdit"); }
    QRadioButton* chloride() { return Find<QRadioButton>(page(), "MgChlorideRadio"); }
    QRadioButton* sulfate() { return Find<QRadioButton>(page(), "MgSulfateRadio"); }
    QPushButton* button() { return Find<QPushButton>(page(), "MgCalculateButton"); }
    ResultField* dose() { return Find<ResultField>(page(), "MgDoseResult"); }
    ResultField* days() { return Find<ResultField>(page(), "MgDaysResult"); }
    void calculate() { Click(button()); }
    // A click on the option's circle: a short caption leaves most of the
    // option's width outside what takes a click.
    static void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
    }
    QStringList results() { return {dose()->text(), days()->text()}; }
    // The label whose buddy `widget` is.
    QLabel* labelOf(const QWidget* widget) {
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (label->buddy() == widget) {
                return label;
            }
        }
        ADD_FAILURE() << "no label for " << widget->objectName().toStdString();
        return nullptr;
    }
};

TEST_F(MagnesiumPageTest, FieldsClampAndStepAsSet) {
    const struct {
        const char* name;
        const char* label;
        long double maxValue;
        const char* shown;
        const char* stepped;  // after the Up key
        const char* above;    // typed above the maximum
        const char* clamped;
    } fields[] = {
        {"MgCurrentEdit", "Текущее значение (ppm.):", 3000, "1250", "1260", "3001", "3000"},
        {"MgTargetEdit", "Требуемое значение (ppm.):", 3000, "1350", "1360", "99999", "3000"},
        {"MgVolumeEdit", "Объем воды (л.):", 1000000, "500", "510", "1000001", "1000000"},
    };
    for (const auto& f : fields) {
        auto* field = Find<NumericField>(page(), f.name);
        ASSERT_NE(field, nullptr);
        const NumericField::Settings& settings = field->settings();
        EXPECT_EQ(settings.type, NumericField::ValueType::Integer) << f.name;
        EXPECT_EQ(settings.minValue, 0) << f.name;
        EXPECT_EQ(settings.maxValue, f.maxValue) << f.name;
        EXPECT_EQ(settings.increment, 10) << f.name;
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
        TypeInto(field, "-10");
        FocusOn(button());
        EXPECT_EQ(field->text(), "0") << f.name;
        TypeInto(field, "");
        FocusOn(button());
        EXPECT_EQ(field->text(), "0") << f.name << ": an emptied field shows its minimum";
    }
}

TEST_F(MagnesiumPageTest, OptionsButtonAndResultsAtStart) {
    auto* group = qobject_cast<QGroupBox*>(chloride()->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Форма магния:");
    EXPECT_EQ(sulfate()->parentWidget(), group);
    EXPECT_EQ(chloride()->text(), "Хлорид MgCl2+6H2O");
    EXPECT_EQ(sulfate()->text(), "Сульфат MgSO4+7H2O");
    EXPECT_TRUE(chloride()->isChecked());
    EXPECT_FALSE(sulfate()->isChecked());
    EXPECT_EQ(button()->text(), "Рассчитать!");

    const struct {
        ResultField* result;
        const char* label;
    } results[] = {
        {dose(), "Необходимо добавить (грамм):"},
        {days(), "Дней (не более 100 ppm в сутки):"},
    };
    for (const auto& r : results) {
        const std::string name = r.result->objectName().toStdString();
        EXPECT_EQ(r.result->accessibleName(), r.label) << name;
        QLabel* label = labelOf(r.result);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), r.label);
        EXPECT_TRUE(r.result->isReadOnly()) << name;
        EXPECT_FALSE(r.result->hasFrame()) << name;
        EXPECT_TRUE(r.result->font().bold()) << name;
        EXPECT_EQ(r.result->font().pixelSize(), 16) << name;
        EXPECT_TRUE(r.result->text().isEmpty()) << name;
    }
}

// One column at the left, from top to bottom in reading order, that fits the
// section area.
TEST_F(MagnesiumPageTest, OneColumnThatFits) {
    const QWidget* column[] = {current(), target(), volume(), chloride(),
                               sulfate(), button(), dose(),   days()};
    const int left = current()->mapTo(page(), QPoint()).x();
    EXPECT_LT(left, page()->width() / 4);
    for (std::size_t i = 0; i < std::size(column); ++i) {
        const std::string name = column[i]->objectName().toStdString();
        EXPECT_TRUE(column[i]->isVisible()) << name;
        EXPECT_LT(column[i]->mapTo(page(), QPoint()).x(), page()->width() / 3) << name;
        if (i > 0) {
            EXPECT_LT(column[i - 1]->mapTo(page(), QPoint()).y(),
                      column[i]->mapTo(page(), QPoint()).y())
                << name;
        }
        EXPECT_LE(column[i]->mapTo(page(), QPoint(0, column[i]->height())).y(), page()->height())
            << name;
        EXPECT_GE(column[i]->height(), column[i]->minimumSizeHint().height())
            << name << " squeezed";
    }
    EXPECT_LE(page()->minimumSizeHint().height(), page()->height());
}

TEST_F(MagnesiumPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    const QStringList expected = {"MgCurrentEdit",   "MgTargetEdit",      "MgVolumeEdit",
                                  "MgChlorideRadio", "MgCalculateButton", "MgDoseResult",
                                  "MgDaysResult"};
    FocusOn(current());
    QStringList walked = {QApplication::focusWidget()->objectName()};
    while (walked.size() < expected.size() && QApplication::focusWidget()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(u' ').toStdString(), expected.join(u' ').toStdString());

    // The selected option is the group's one stop.
    choose(sulfate());
    FocusOn(volume());
    QTest::keyClick(volume(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sulfate());
}

TEST_F(MagnesiumPageTest, DosesTypedThroughTheWidgets) {
    struct Case {
        const char* current;
        const char* target;
        const char* volume;
        bool sulfate;
        const char* dose;
        const char* days;
    };
    const Case cases[] = {
        {"1250", "1350", "500", false, "418,3", "1"},
        {"1250", "1350", "500", true, "507,1", "1"},
        {"1000", "1350", "2000", false, "5855,5", "4"},
        {"1350", "1250", "500", false, "0,0", "0"},
        {"1350", "1350", "500", true, "0,0", "0"},
        // At most 100 ppm a day.
        {"1000", "1100", "200", false, "167,3", "1"},
        {"1000", "1101", "200", false, "169,0", "2"},
        {"1000", "1200", "200", true, "405,6", "2"},
        {"1000", "1201", "200", false, "336,3", "3"},
        // No water: no salt, but the days still follow the difference.
        {"1000", "1350", "0", false, "0,0", "4"},
        // Clamped to 0 -> 3000 ppm in 1000000 litres when the button takes the focus.
        {"-5", "9999", "5000000", false, "25095000,0", "30"},
    };
    for (const Case& c : cases) {
        TypeInto(current(), c.current);
        TypeInto(target(), c.target);
        TypeInto(volume(), c.volume);
        choose(c.sulfate ? sulfate() : chloride());
        calculate();
        const std::string what = std::string(c.current) + " -> " + c.target + " in " + c.volume +
                                 (c.sulfate ? " sulfate" : " chloride");
        EXPECT_EQ(dose()->text(), c.dose) << what;
        if (c.days) {
            EXPECT_EQ(days()->text(), c.days) << what;
        }
    }
}

TEST_F(MagnesiumPageTest, EveryChangeEmptiesAllResults) {
    const QStringList empty = {"", ""};
    for (NumericField* field : {current(), target(), volume()}) {
        const std::string name = field->objectName().toStdString();
        const QString shown = field->text();
        calculate();
        ASSERT_EQ(results(), QStringList({"418,3", "1"})) << name;
        FocusOn(field);
        field->end(false);
        QTest::keyClick(field, Qt::Key_0);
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
    for (QRadioButton* option : {sulfate(), chloride()}) {
        calculate();
        ASSERT_NE(results(), empty);
        choose(option);
        ASSERT_TRUE(option->isChecked());
        EXPECT_EQ(results(), empty) << "choosing " << option->objectName().toStdString();
    }
    calculate();
    EXPECT_EQ(results(), QStringList({"418,3", "1"}));
}

}  // namespace

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "convert_page_test.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

class ConductivityPageTest : public ConvertPageTest {
protected:
    void SetUp() override {
        ConvertPageTest::SetUp();
        showPage("ConductivityPage");
    }
    QWidget* page() { return Find<QWidget>(window(), "ConductivityPage"); }
    NumericField* conductivity() { return Find<NumericField>(page(), "CondValueEdit"); }
    NumericField* temperature() { return Find<NumericField>(page(), "CondTempEdit"); }
    QCheckBox* compensated() { return Find<QCheckBox>(page(), "CondCompensatedCheck"); }
    QPushButton* button() { return Find<QPushButton>(page(), "CondCalculateButton"); }
    ResultField* salinity() { return Find<ResultField>(page(), "CondSalinityResult"); }
    ResultField* density() { return Find<ResultField>(page(), "CondDensityResult"); }
    ResultField* gravity() { return Find<ResultField>(page(), "CondGravityResult"); }
    void calculate() { Click(button()); }
    QStringList results() { return {salinity()->text(), density()->text(), gravity()->text()}; }
    // A click on the box itself: the check box is wider than its box and text.
    void clickCompensated() {
        QTest::mouseClick(compensated(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, compensated()->height() / 2));
    }
    void setCompensated(bool checked) {
        if (compensated()->isChecked() != checked) {
            clickCompensated();
        }
        ASSERT_EQ(compensated()->isChecked(), checked);
    }
    QLabel* labelOf(const QWidget* widget) {
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (label->buddy() == widget) {
                return label;
            }
        }
        ADD_FAILURE() << "no label for " << widget->objectName().toStdString();
        return nullptr;
    }
    static QStringList join(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts) {
            list << QString::fromUtf8(text);
        }
        return list;
    }
};

TEST_F(ConductivityPageTest, FieldsClampAndStepAsSet) {
    const struct {
        const char* name;
        const char* label;
        int decimal;
        long double minValue, maxValue, increment;
        const char* shown;
        const char* stepped;  // after the Up key
        const char* above;    // typed above the maximum
        const char* clamped;
        const char* below;  // typed below the minimum
        const char* raised;
    } fields[] = {
        {"CondValueEdit", "Электропроводность (мСм/см):", 2, 0, 100, 0.1L, "53,00", "53,10",
         "100,5", "100,00", "-1", "0,00"},
        {"CondTempEdit", "Температура пробы (°C):", 1, -2, 35, 0.5L, "25,0", "25,5", "35,1", "35,0",
         "-2,5", "-2,0"},
    };
    for (const auto& f : fields) {
        auto* field = Find<NumericField>(page(), f.name);
        ASSERT_NE(field, nullptr);
        const NumericField::Settings& settings = field->settings();
        EXPECT_EQ(settings.type, NumericField::ValueType::Float) << f.name;
        EXPECT_EQ(settings.decimal, f.decimal) << f.name;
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
    // The point is typed as the locale's separator; the field keeps its two
    // decimals once left.
    TypeInto(conductivity(), "42.914");
    EXPECT_EQ(conductivity()->text(), "42,914");
    FocusOn(button());
    EXPECT_EQ(conductivity()->text(), "42,91");
}

TEST_F(ConductivityPageTest, CheckBoxButtonAndResultsAtStart) {
    EXPECT_EQ(compensated()->text(), "Прибор приводит показание к 25 °C");
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(button()->text(), "Рассчитать!");
    const struct {
        ResultField* result;
        const char* label;
    } results[] = {
        {salinity(), "Соленость (psu):"},
        {density(), "Плотность (кг/м3):"},
        {gravity(), "Удельный вес при 25/25 °C:"},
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

// One column at the left with the check box between the two fields; the
// page fits the section area.
TEST_F(ConductivityPageTest, OneColumnThatFits) {
    const QWidget* column[] = {conductivity(), compensated(), temperature(), button(),
                               salinity(),     density(),     gravity()};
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

// Tab: the conductivity, the check box, the temperature (passed over while
// it is disabled), the button, the results.
TEST_F(ConductivityPageTest, TabGoesThroughTheInputsThenTheButtonAndTheResults) {
    const struct {
        bool compensated;
        QStringList chain;
    } cases[] = {
        {false,
         {"CondValueEdit", "CondCompensatedCheck", "CondTempEdit", "CondCalculateButton",
          "CondSalinityResult", "CondDensityResult", "CondGravityResult"}},
        {true,
         {"CondValueEdit", "CondCompensatedCheck", "CondCalculateButton", "CondSalinityResult",
          "CondDensityResult", "CondGravityResult"}},
    };
    for (const auto& c : cases) {
        setCompensated(c.compensated);
        FocusOn(conductivity());
        QStringList walked = {QApplication::focusWidget()->objectName()};
        while (walked.size() < c.chain.size() && QApplication::focusWidget()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(walked.join(u' ').toStdString(), c.chain.join(u' ').toStdString())
            << "compensated " << c.compensated;
    }
}

TEST_F(ConductivityPageTest, SalinityDensityAndGravityTypedThroughTheWidgets) {
    struct Case {
        const char* conductivity;
        const char* temperature;
        bool compensated;
        QStringList shown;
    };
    const Case cases[] = {
        {"53,00", "25,0", false, join({"34,95", "1023,31", "1,0263"})},
        {"53.00", "20.0", false, join({"39,21", "1027,98", "1,0296"})},
        // The meter shows the conductivity at 25 °C: the field's 20 °C is not read.
        {"53,00", "20,0", true, join({"34,95", "1023,31", "1,0263"})},
        {"53,00", "-2", true, join({"34,95", "1023,31", "1,0263"})},
    };
    for (const Case& c : cases) {
        setCompensated(false);
        TypeInto(conductivity(), c.conductivity);
        TypeInto(temperature(), c.temperature);
        setCompensated(c.compensated);
        calculate();
        EXPECT_EQ(results().join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.conductivity << " at " << c.temperature << " compensated " << c.compensated;
    }
    // 42.914 mS/cm at 15 °C is 35 psu; the field keeps 42.91, still 35.00 psu.
    setCompensated(false);
    TypeInto(conductivity(), "42,914");
    TypeInto(temperature(), "15");
    calculate();
    EXPECT_EQ(conductivity()->text(), "42,91");
    EXPECT_EQ(salinity()->text(), "35,00");
}

TEST_F(ConductivityPageTest, CompensationDisablesTheTemperatureAndKeepsIt) {
    TypeInto(temperature(), "20");
    clickCompensated();
    EXPECT_TRUE(compensated()->isChecked());
    EXPECT_FALSE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "20,0");
    calculate();
    EXPECT_EQ(results(), join({"34,95", "1023,31", "1,0263"}));

    QTest::keyClick(compensated(), Qt::Key_Space);
    EXPECT_FALSE(compensated()->isChecked());
    EXPECT_TRUE(temperature()->isEnabled());
    EXPECT_EQ(temperature()->text(), "20,0");
    calculate();
    EXPECT_EQ(results(), join({"39,21", "1027,98", "1,0296"}));
}

// Outside 2 to 42 psu the program's refusal box comes and nothing is written.
TEST_F(ConductivityPageTest, SalinitiesOutsideTheScaleAreRefused) {
    const struct {
        const char* conductivity;
        const char* temperature;
        bool compensated;
    } cases[] = {
        {"0", "25", false},     // the constant terms only
        {"-5", "25", false},    // clamped to 0
        {"2,00", "25", false},  // about 1 psu
        {"100", "25", false},   // about 73 psu
        {"100", "35", true},
    };
    for (const auto& c : cases) {
        reactivate();
        setCompensated(false);
        TypeInto(conductivity(), "53");
        TypeInto(temperature(), "25");
        calculate();
        ASSERT_EQ(results(), join({"34,95", "1023,31", "1,0263"}));

        TypeInto(conductivity(), c.conductivity);
        TypeInto(temperature(), c.temperature);
        setCompensated(c.compensated);
        MessageBoxAnswerer answerer;
        calculate();
        ASSERT_EQ(answerer.seen().size(), 1u) << c.conductivity << " at " << c.temperature;
        EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
        EXPECT_EQ(answerer.seen()[0].text, "Неверные параметры!");
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(results(), join({"", "", ""})) << c.conductivity << " at " << c.temperature;
    }
}

TEST_F(ConductivityPageTest, EveryChangeEmptiesAllResults) {
    const QStringList shown = join({"34,95", "1023,31", "1,0263"});
    const QStringList empty = join({"", "", ""});
    for (NumericField* field : {conductivity(), temperature()}) {
        const std::string name = field->objectName().toStdString();
        const QString text = field->text();
        calculate();
        ASSERT_EQ(results(), shown) << name;
        FocusOn(field);
        field->end(false);
        QTest::keyClick(field, Qt::Key_0);
        EXPECT_EQ(results(), empty) << "typing into " << name;
        TypeInto(field, text);

        calculate();
        ASSERT_NE(results(), empty);
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
        EXPECT_EQ(results(), empty) << "upper arrow of " << name;

        calculate();
        ASSERT_NE(results(), empty);
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(results(), empty) << "Down key in " << name;
        EXPECT_EQ(field->text(), text);
    }
    for (bool checked : {true, false}) {
        calculate();
        ASSERT_EQ(results(), shown);
        clickCompensated();
        ASSERT_EQ(compensated()->isChecked(), checked);
        EXPECT_EQ(results(), empty) << "check box " << (checked ? "checked" : "unchecked");
    }
}

}  // namespace

/*
 * Checks, through widgets found by object name, the page that works out product doses, its
 * handling of the user's own products, and the two dialogs that edit those. The page tests choose
 * a product, which sets the parameter and through it the units, defaults and limits; then they
 * type values, calculate and compare the displayed texts, so rounding and the decimal comma are
 * checked too. One fixture works on the page inside the whole window, the other builds the page
 * alone over a temporary products file, whose path has to be set before the page is filled. The
 * dialog tests call accept() and look at the message boxes raised and at the product or list given
 * back.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "gui_test_support.h"
#include "pages/chemistry/product_dose_page.h"
#include "pages/chemistry/product_store.h"
#include "pages/chemistry/products_form.h"
#include "pages/page_checks.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "test_files.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

// The warning in the language of the tests (a function: the translation is
// loaded when the tests start).
QString Warning() {
    return TextOf("Расход больше допустимого суточного подъема: проверьте тесты.");
}

// A text of another context than the pages', as the interface shows it.
QString Shown(const char* context, const char* russian) {
    return QCoreApplication::translate(context, russian);
}

// Each accessor looks its widget up again by object name and nothing is cached, so renaming a
// widget on the page means changing the name here too. Tests start on the first built-in product,
// which doses calcium, in the mode that raises to a target.
class ProductDosePageTest : public SectionTest {
protected:
    ProductDosePageTest() : SectionTest(Chemistry, "ProductDosePage") {}
    QWidget* page() { return Find<QWidget>(window(), "ProductDosePage"); }
    NumericField* field(const char* name) { return Find<NumericField>(page(), name); }
    QComboBox* products() { return Find<QComboBox>(page(), "ProductCombo"); }
    QComboBox* parameters() { return Find<QComboBox>(page(), "ProductParamCombo"); }
    QRadioButton* raise() { return Find<QRadioButton>(page(), "ProductRaiseRadio"); }
    QRadioButton* daily() { return Find<QRadioButton>(page(), "ProductDailyRadio"); }
    QPushButton* button() { return Find<QPushButton>(page(), "ProductCalculateButton"); }
    QLabel* sideEffects() { return Find<QLabel>(page(), "ProductSideEffectsLabel"); }
    QLabel* warning() { return Find<QLabel>(page(), "ProductWarningLabel"); }
    // The order matters to callers: indexes 0 to 3 are the fields that depend on the parameter
    // (current, target, daily, max daily), and 4 and 5 are volume and portions.
    // ParameterSetsUnitsDefaultsAndLimits indexes the first four, and
    // ModesEnableTheirFieldsAndResults expects its on/off list in this order.
    std::vector<NumericField*> fields() {
        std::vector<NumericField*> found;
        for (const char* name :
             {"ProductCurrentEdit", "ProductTargetEdit", "ProductDailyEdit", "ProductMaxDailyEdit",
              "ProductVolumeEdit", "ProductPortionsEdit"}) {
            found.push_back(field(name));
        }
        return found;
    }
    // In the order total, days, per day, per portion; each expected list compared with shown()
    // follows it.
    std::vector<ResultField*> results() {
        std::vector<ResultField*> found;
        for (const char* name : {"ProductTotalResult", "ProductDaysResult", "ProductPerDayResult",
                                 "ProductPerPortionResult"}) {
            found.push_back(Find<ResultField>(page(), name));
        }
        return found;
    }
    QStringList shown() { return ResultTexts(results()); }
    void calculate() { Click(button()); }
    // Chooses a list's item by its key, as the user does.
    void choose(QComboBox* list, const char* key) {
        const int index = list->findData(QString::fromLatin1(key), kListItemKeyRole);
        // A fatal assertion leaves only this helper, not the calling test. With an unknown key the
        // test is marked failed but runs on with the product chosen before, so later mismatches
        // may merely follow from this one.
        ASSERT_GE(index, 0) << key;
        list->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand for the page to see the choice as a real one.
        emit list->activated(index);
    }
};

TEST_F(ProductDosePageTest, BuiltInProductsInTheirOrder) {
    const QStringList ids = {"balling1-anhydrous",
                             "balling1-dihydrate",
                             "balling1-hexahydrate",
                             "balling2-bicarbonate",
                             "balling2-carbonate",
                             "cacl2-anhydrous",
                             "cacl2-dihydrate",
                             "nahco3",
                             "na2co3",
                             "mgcl2",
                             "mgso4"};
    const QStringList names = {"Раствор 1 Баллинга (CaCl2 безводный)",
                               "Раствор 1 Баллинга (CaCl2+2H2O)",
                               "Раствор 1 Баллинга (CaCl2+6H2O)",
                               "Раствор 2 Баллинга (NaHCO3)",
                               "Раствор 2 Баллинга (Na2CO3)",
                               "Хлорид кальция безводный CaCl2",
                               "Хлорид кальция CaCl2+2H2O",
                               "Сода пищевая NaHCO3",
                               "Сода стиральная Na2CO3",
                               "Хлорид магния MgCl2+6H2O",
                               "Сульфат магния MgSO4+7H2O"};
    // A separator counts as an item of the combo box, so an exact count also proves that none was
    // added. It is an assertion because the loop below reads an item for every id.
    ASSERT_EQ(products()->count(), ids.size()) << "no separator without the user's products";
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(products()->itemData(i, kListItemKeyRole).toString(), ids[i]);
        EXPECT_EQ(products()->itemText(i), Shown("Products", names[i].toUtf8().constData()));
    }
    EXPECT_EQ(products()->currentIndex(), 0);
    EXPECT_EQ(parameters()->count(), 1);
    EXPECT_FALSE(parameters()->isEnabled()) << "a product of one parameter";
    EXPECT_EQ(Find<QPushButton>(page(), "ProductEditButton")->text(), TextOf("Мои препараты..."));
    EXPECT_EQ(button()->text(), TextOf("Рассчитать!"));
    EXPECT_TRUE(raise()->isChecked());
    EXPECT_EQ(raise()->text(), TextOf("Поднять до цели"));
    EXPECT_EQ(daily()->text(), TextOf("Возмещать расход"));
}

// Each parameter's units in the labels, its defaults and its limits; the
// product's form in the results' labels.
TEST_F(ProductDosePageTest, ParameterSetsUnitsDefaultsAndLimits) {
    struct Case {
        const char* product;
        const char* unit;
        const char* form;
        NumericField::ValueType type;
        QStringList defaults;  // current, target, daily, max daily
        QStringList maxima;
        const char* minDaily;
    };
    using Type = NumericField::ValueType;
    // The three rows cover a liquid with a fractional unit, a powder in whole ppm, and calcium.
    // The calcium row has to stay last: the steps after the loop rely on a calcium product being
    // chosen.
    const Case cases[] = {
        {"balling2-carbonate",
         "°dKH",
         "мл",
         Type::Float,
         {"7,00", "8,00", "0,50", "1,00"},
         {"50,00", "50,00", "10,00", "10,00"},
         "0,10"},
        {"mgso4",
         "ppm",
         "г",
         Type::Integer,
         {"1250", "1350", "5", "100"},
         {"3000", "3000", "500", "500"},
         "1"},
        {"cacl2-anhydrous",
         "ppm",
         "г",
         Type::Integer,
         {"400", "430", "10", "20"},
         {"3000", "3000", "500", "500"},
         "1"},
    };
    const char* labels[] = {"Текущее значение (%1):", "Требуемое значение (%1):",
                            "Расход в сутки (%1):", "Не более в сутки (%1):"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        choose(products(), c.product);
        const std::vector<NumericField*> values = fields();
        // Only the first four fields change with the parameter; volume and portions are checked
        // once, after the loop.
        for (int i = 0; i < 4; ++i) {
            const QString label = TextOf(labels[i]).arg(QString::fromUtf8(c.unit));
            EXPECT_EQ(LabelOf(page(), values[i])->text(), label);
            EXPECT_EQ(values[i]->accessibleName(), label);
            EXPECT_EQ(values[i]->text(), c.defaults[i]);
            EXPECT_EQ(values[i]->settings().type, c.type);
            // textFor writes the limit as the field would show it, so \"50,00\" against \"3000\"
            // checks the number of decimals along with the value.
            EXPECT_EQ(values[i]->textFor(values[i]->settings().maxValue), c.maxima[i]);
        }
        // The lowest daily limit is above zero for every parameter here, 0,10 or 1; the number of
        // days is the rise divided by this field's value, rounded up.
        EXPECT_EQ(values[3]->textFor(values[3]->settings().minValue), c.minDaily);
        const QString form = TextOf(c.form);
        EXPECT_EQ(LabelOf(page(), results()[0])->text(), TextOf("Всего (%1):").arg(form));
        EXPECT_EQ(LabelOf(page(), results()[1])->text(), TextOf("Дней:"));
        EXPECT_EQ(LabelOf(page(), results()[2])->text(), TextOf("В сутки (%1):").arg(form));
        EXPECT_EQ(LabelOf(page(), results()[3])->text(), TextOf("За одну порцию (%1):").arg(form));
    }
    // Another product of the same parameter keeps the values typed.
    TypeInto(field("ProductCurrentEdit"), "410");
    // Both products dose calcium, so the typed 410 has to survive instead of going back to the
    // default 400.
    choose(products(), "cacl2-dihydrate");
    EXPECT_EQ(field("ProductCurrentEdit")->text(), "410");
    EXPECT_EQ(field("ProductVolumeEdit")->text(), "500");
    EXPECT_EQ(field("ProductPortionsEdit")->text(), "1");
}

// The values typed for a parameter stay with it while the program runs:
// another parameter's product brings that parameter's own (its defaults the
// first time), and a product of the first one brings the first's back.
TEST_F(ProductDosePageTest, EachParameterKeepsItsValuesWhileTheProgramRuns) {
    const auto values = [this] {
        QStringList texts;
        for (const char* name : {"ProductCurrentEdit", "ProductTargetEdit", "ProductDailyEdit",
                                 "ProductMaxDailyEdit"}) {
            texts << field(name)->text();
        }
        return texts;
    };
    // The values below are meant as calcium's, so the test stops here if the page opens on another
    // parameter.
    ASSERT_EQ(parameters()->currentData(kListItemKeyRole).toString(), "Ca");
    TypeInto(field("ProductCurrentEdit"), "410");
    TypeInto(field("ProductTargetEdit"), "445");
    TypeInto(field("ProductMaxDailyEdit"), "15");
    const QStringList calcium = {"410", "445", "10", "15"};
    ASSERT_EQ(values(), calcium);

    // The walk goes Ca, KH, Mg, Ca, KH. KH and Mg show their defaults on the first visit; on the
    // second, Ca brings back all four of its values and KH its typed 7,40 beside three untouched
    // defaults.
    choose(products(), "balling2-carbonate");
    EXPECT_EQ(values(), QStringList({"7,00", "8,00", "0,50", "1,00"}));
    TypeInto(field("ProductCurrentEdit"), "7,40");
    choose(products(), "mgcl2");
    EXPECT_EQ(values(), QStringList({"1250", "1350", "5", "100"}));
    choose(products(), "cacl2-dihydrate");
    EXPECT_EQ(values(), calcium);
    choose(products(), "nahco3");
    EXPECT_EQ(values(), QStringList({"7,40", "8,00", "0,50", "1,00"}));
    // The doses are those of the values shown.
    choose(products(), "balling1-anhydrous");
    calculate();
    // From 410 to 445 is a rise of 35, and at most 15 a day gives 35 / 15 = 2.33, rounded up to 3
    // days. The total of 899,3 over 3 days is 299,8 a day, and with one portion a day the same
    // amount is shown with two decimals, 299,76. The defaults, a rise of 30 at 20 a day, would
    // give 2 days.
    EXPECT_EQ(shown(), QStringList({"899,3", "3", "299,8", "299,76"}));
}

TEST_F(ProductDosePageTest, WorkedDoses) {
    choose(products(), "mgcl2");
    TypeInto(field("ProductCurrentEdit"), "1250");
    TypeInto(field("ProductTargetEdit"), "1330");
    calculate();
    // A rise of 80 is within the default limit of 100 a day, so everything goes in on one day and
    // the total, daily and portion amounts are equal. Volume and portions are still the defaults,
    // 500 and 1.
    EXPECT_EQ(shown(), QStringList({"334,6", "1", "334,6", "334,60"}));
    EXPECT_EQ(sideEffects()->text(), "");

    TypeInto(field("ProductCurrentEdit"), "1000");
    TypeInto(field("ProductTargetEdit"), "1350");
    TypeInto(field("ProductVolumeEdit"), "2000");
    TypeInto(field("ProductPortionsEdit"), "2");
    calculate();
    // Scales from the case above: the rise is 350 instead of 80 and the volume 2000 instead of
    // 500, so 334,6 x 4.375 x 4 = 5855,5. At 100 a day 3.5 days round up to 4, which gives 1463,9
    // a day, and two portions halve that to 731,94.
    EXPECT_EQ(shown(), QStringList({"5855,5", "4", "1463,9", "731,94"}));

    // At the target already: zeros and no days.
    TypeInto(field("ProductCurrentEdit"), "1400");
    calculate();
    // The current value of 1400 is above the target of 1350, so the difference is negative; the
    // page shows zeros rather than negative doses or empty fields.
    EXPECT_EQ(shown(), QStringList({"0,0", "0", "0,0", "0,00"}));

    choose(products(), "balling2-bicarbonate");
    Choose(daily());
    TypeInto(field("ProductVolumeEdit"), "300");
    TypeInto(field("ProductPortionsEdit"), "4");
    calculate();
    // This mode replaces a daily loss, so total and days stay empty, not zero. The loss is the
    // default 0,50 and the limit 1,00, hence no warning; 54,8 a day in four portions is 13,70
    // each.
    EXPECT_EQ(shown(), QStringList({"", "", "54,8", "13,70"}));
    EXPECT_EQ(warning()->text(), "");
}

TEST_F(ProductDosePageTest, ModesEnableTheirFieldsAndResults) {
    const auto enabled = [this] {
        QStringList on;
        for (NumericField* value : fields()) {
            on << (value->isEnabled() ? "on" : "off");
        }
        for (ResultField* result : results()) {
            on << (result->isEnabled() ? "on" : "off");
        }
        return on;
    };
    // Ten entries: the six fields of fields(), then the four results. Raising to a target turns
    // off only the daily consumption. Replacing the consumption turns off current, target, total
    // and days. The daily limit stays on in both modes, as it spreads the rise over days in one
    // and sets off the warning in the other.
    EXPECT_EQ(enabled(),
              QStringList({"on", "on", "off", "on", "on", "on", "on", "on", "on", "on"}));
    Choose(daily());
    EXPECT_EQ(enabled(),
              QStringList({"off", "off", "on", "on", "on", "on", "off", "off", "on", "on"}));
    Choose(raise());
    EXPECT_EQ(enabled(),
              QStringList({"on", "on", "off", "on", "on", "on", "on", "on", "on", "on"}));
}

// A consumption above the daily limit, compared in the field's units: the
// warning comes with the doses, and goes with them at the next change.
TEST_F(ProductDosePageTest, TheWarningWhenTheConsumptionExceedsTheDailyLimit) {
    choose(products(), "balling2-carbonate");
    Choose(daily());
    const struct {
        const char *daily, *maxDaily;
        bool warned;
    } cases[] = {{"0,30", "0,30", false},
                 {"0,31", "0,30", true},
                 {"1,00", "1,00", false},
                 {"1,50", "1,00", true}};
    // The comparison is strict: a consumption equal to the limit, 0,30 or 1,00, gives no warning,
    // while 0,31 against 0,30, one last digit more, does. The rows share one page, so each also
    // shows that the warning left by the row before is replaced or cleared.
    for (const auto& c : cases) {
        TypeInto(field("ProductDailyEdit"), c.daily);
        TypeInto(field("ProductMaxDailyEdit"), c.maxDaily);
        calculate();
        EXPECT_EQ(warning()->text(), c.warned ? Warning() : QString()) << c.daily;
    }
    // The last row leaves the warning on screen, which the next step needs: without it, the check
    // that a change clears the warning would prove nothing.
    ASSERT_EQ(warning()->text(), Warning());
    TypeInto(field("ProductVolumeEdit"), "400");
    EXPECT_EQ(warning()->text(), "");
    EXPECT_EQ(shown(), QStringList({"", "", "", ""}));
}

TEST_F(ProductDosePageTest, EveryChangeEmptiesTheResults) {
    calculate();
    const QStringList calculated = shown();
    // If the first calculation had shown nothing, every later check for empty results would pass
    // without testing anything.
    ASSERT_NE(calculated.join(QString()), "");
    // ProductDailyEdit is left out because it is disabled in the mode the page starts in. The
    // radio buttons come as daily, then raise, so that each click really changes the mode.
    ExpectEveryChangeEmptiesResults(
        button(), results(), calculated,
        {field("ProductCurrentEdit"), field("ProductTargetEdit"), field("ProductMaxDailyEdit"),
         field("ProductVolumeEdit"), field("ProductPortionsEdit")},
        Qt::Key_5, {daily(), raise()});
    // Fills the results again so that the change of product has something to clear. The new
    // product doses the same parameter and keeps the typed values, yet the old doses have to go.
    calculate();
    choose(products(), "balling1-dihydrate");
    EXPECT_EQ(shown(), QStringList({"", "", "", ""}));
}

// What the page offers the journal's transfer: the parameter it doses, and a
// daily consumption put in, in the mode that replaces one; a consumption
// beyond the field is not put, and without the page nothing is.
TEST_F(ProductDosePageTest, TellsItsParameterAndTakesADailyConsumption) {
    const struct {
        const char* product;
        DosedParameter parameter;
    } products[] = {{"cacl2-dihydrate", DosedParameter::Calcium},
                    {"balling2-carbonate", DosedParameter::Kh},
                    {"mgcl2", DosedParameter::Magnesium}};
    for (const auto& product : products) {
        // The local array hides the fixture's products(), hence the explicit this.
        choose(this->products(), product.product);
        EXPECT_EQ(ProductDoseParameter(window()), product.parameter) << product.product;
        // The page is found both from the window above it and when it is itself the widget passed
        // in.
        EXPECT_EQ(ProductDoseParameter(page()), product.parameter) << product.product;
    }
    // Starts from the other mode, so that the checked daily button below is the work of
    // PutDailyConsumption and not a state left from before.
    Click(raise());
    const DailyConsumptionPut put = PutDailyConsumption(window(), 12);
    EXPECT_EQ(put.outcome, DailyConsumptionPut::Outcome::Put);
    EXPECT_TRUE(daily()->isChecked());
    EXPECT_EQ(field("ProductDailyEdit")->text(), QStringLiteral("12"));

    // The loop ended on mgcl2, whose daily field goes up to 500, so 501 is the first whole value
    // beyond it. The answer carries the value and the limit as texts, and the field keeps the 12
    // put in before.
    const DailyConsumptionPut beyond = PutDailyConsumption(window(), 501);
    EXPECT_EQ(beyond.outcome, DailyConsumptionPut::Outcome::BeyondField);
    EXPECT_EQ(beyond.value, QStringLiteral("501"));
    EXPECT_EQ(beyond.limit, QStringLiteral("500"));
    EXPECT_EQ(field("ProductDailyEdit")->text(), QStringLiteral("12"));

    QWidget other;
    // A widget without the dose page gives no parameter at all, rather than some default one.
    EXPECT_FALSE(ProductDoseParameter(&other));
    EXPECT_EQ(PutDailyConsumption(&other, 12).outcome, DailyConsumptionPut::Outcome::NoPage);
}

// The order is that of the opening state. The parameter list and the daily consumption are not in
// it because both are disabled then: the product has one parameter, and the mode raises to a
// target. Of the two radio buttons only the checked one is a stop.
TEST_F(ProductDosePageTest, TabOrder) {
    ExpectTabOrder(products(),
                   {"ProductCombo", "ProductEditButton", "ProductRaiseRadio", "ProductCurrentEdit",
                    "ProductTargetEdit", "ProductMaxDailyEdit", "ProductVolumeEdit",
                    "ProductPortionsEdit", "ProductCalculateButton"});
}

TEST_F(ProductDosePageTest, ThreeColumnsThatFit) {
    choose(products(), "balling2-carbonate");
    Choose(daily());
    // 5,00 against the default limit of 1,00 brings up the warning, so the right column is
    // measured with its longest content.
    TypeInto(field("ProductDailyEdit"), "5,00");
    calculate();
    ASSERT_EQ(warning()->text(), Warning());
    // Showing the warning only posts a layout request. Delivering it now brings the geometry up to
    // date before it is measured; otherwise the sizes could be those from before the warning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const Column left = {products(), parameters(), Find<QPushButton>(page(), "ProductEditButton"),
                         raise(), daily()};
    const std::vector<NumericField*> inputs = fields();
    const Column middle(inputs.begin(), inputs.end());
    Column right = {button()};
    for (const ResultField* result : results()) {
        right.push_back(result);
    }
    right.push_back(warning());
    ExpectColumnsFit(page(), {left, middle, right});
    EXPECT_LT(Span(page(), left).right(), Span(page(), middle).left());
    EXPECT_LT(Span(page(), middle).right(), Span(page(), right).left());
    EXPECT_LE(Span(page(), right).right(), page()->width());
    // Works out the height the wrapped text needs at the label's present width, with the label's
    // own alignment, and compares it with the height the label was given.
    const QRect text = warning()->fontMetrics().boundingRect(
        warning()->contentsRect(), Qt::TextWordWrap | int(warning()->alignment()),
        warning()->text());
    EXPECT_GE(warning()->contentsRect().height(), text.height()) << "the warning is cut";
}

// The «Препараты» page alone with the user's products from a file of the
// test's own.
class OwnProductsPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override {
        // The page goes first, while its file still exists; the temporary folder is removed later,
        // when the fixture is destroyed. Deleting is harmless if build() never ran, since page_
        // starts as nullptr.
        delete page_;
        // The path is shared by the whole program, not held by the fixture, so it is reset to keep
        // later tests from reading this test's products.
        SetUserProductsFile(QString());
    }
    QString path() const { return folder_.filePath(QStringLiteral("products.json")); }
    // Writes the products into the file and builds the page, which reads it.
    void build(const std::vector<Product>& products) {
        WriteTestFile(path(), ProductsToJson(products));
        build();
    }
    void build() {
        // Has to come before FillProductDosePage, which reads the user's products while it fills
        // the list.
        SetUserProductsFile(path());
        // The widget has no parent, so the fixture owns it and TearDown deletes it. A second
        // build() in one test would leak the first page.
        page_ = new QWidget;
        page_->setObjectName(QStringLiteral("ProductDosePage"));
        FillProductDosePage(page_);
    }
    QWidget* page() const { return page_; }
    QComboBox* list() const { return Find<QComboBox>(page_, "ProductCombo"); }
    // Chooses the product of `id`, as the user does.
    void choose(const QString& id) {
        const int index = list()->findData(id, kListItemKeyRole);
        ASSERT_GE(index, 0) << id.toStdString();
        list()->setCurrentIndex(index);
        emit list()->activated(index);
    }
    void calculate() { Find<QPushButton>(page_, "ProductCalculateButton")->click(); }
    QStringList shown() const {
        QStringList texts;
        for (const char* name : {"ProductTotalResult", "ProductDaysResult", "ProductPerDayResult",
                                 "ProductPerPortionResult"}) {
            texts << Find<ResultField>(page_, name)->text();
        }
        return texts;
    }

private:
    QTemporaryDir folder_;
    QWidget* page_ = nullptr;
};

// A product of two effects from the user's file: both parameters to choose,
// and the other one's rise a day beside the doses.
TEST_F(OwnProductsPageTest, AreListedAfterASeparatorWithTheirSideEffects) {
    Product mix;
    mix.id = QStringLiteral("user-mix");
    mix.name = QStringLiteral("Смесь Ca+Mg");
    // The numbers of an effect are dose, rise and volume: 10 ml raises calcium by 5 ppm in 100 l,
    // and the same 10 ml raises magnesium by 3.
    mix.effects = {{DosedParameter::Calcium, 10, 5, 100}, {DosedParameter::Magnesium, 10, 3, 100}};
    build({mix});

    const int count = static_cast<int>(BuiltInProducts().size());
    // Two items more than the built-in products: the separator at index count and the user's
    // product at count + 1.
    ASSERT_EQ(list()->count(), count + 2);
    EXPECT_TRUE(list()->itemData(count, Qt::AccessibleDescriptionRole).toString() ==
                QStringLiteral("separator"));
    EXPECT_EQ(list()->itemText(count + 1), mix.name);
    choose(mix.id);
    auto* parameters = Find<QComboBox>(page(), "ProductParamCombo");
    EXPECT_TRUE(parameters->isEnabled());
    EXPECT_EQ(parameters->count(), 2);
    calculate();
    // 400 -> 430 in 500 l, at most 20 a day: 2 days of 150 ml.
    EXPECT_EQ(Find<ResultField>(page(), "ProductPerDayResult")->text(), "150,0");
    // 150 ml a day in 500 l is 30 ml per 100 l, three times the stated dose of 10 ml, so magnesium
    // rises by 3 x 3 = 9 ppm a day.
    EXPECT_EQ(Find<QLabel>(page(), "ProductSideEffectsLabel")->text(),
              TextOf("Заодно в сутки: %1 +%2 %3").arg("Mg", "9", "ppm"));
}

// A product of two effects on calcium (a file written before the products'
// form refused that): the page refuses to compute with it, saying which
// product and parameter, rather than dose by one and add the other on top;
// the file is read and kept as it is, and the product doses once mended.
TEST_F(OwnProductsPageTest, AProductThatRaisesOneParameterTwiceIsRefusedUntilMended) {
    Product twice;
    twice.id = QStringLiteral("user-twice");
    twice.name = QStringLiteral("Кальций «Двойной»");
    // The two calcium effects stand apart, with KH between them, so a check of neighbours alone
    // would not find the pair. The last one is the extra, which pop_back removes further down.
    twice.effects = {{DosedParameter::Calcium, 10, 4, 100},
                     {DosedParameter::Kh, 10, 0.5L, 100},
                     {DosedParameter::Calcium, 1, 1, 100}};
    build({twice});
    const QByteArray bytes = ReadTestFile(path());
    ASSERT_EQ(UserProducts(), std::vector<Product>({twice})) << "read as it is";
    choose(twice.id);
    auto* parameters = Find<QComboBox>(page(), "ProductParamCombo");
    EXPECT_EQ(parameters->count(), 2) << "each parameter once";
    // Dosing by KH is refused as well, though KH itself is stated once, and the message names Ca
    // both times: the whole product is refused, not just the doubled parameter.
    for (const char* parameter : {"Ca", "KH"}) {
        SCOPED_TRACE(parameter);
        const int index = parameters->findData(QString::fromLatin1(parameter), kListItemKeyRole);
        ASSERT_GE(index, 0);
        parameters->setCurrentIndex(index);
        emit parameters->activated(index);
        MessageBoxAnswerer answerer;
        calculate();
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text,
                  TextOf("В препарате «%1» действие на %2 указано дважды: исправьте его в "
                         "«Мои препараты...».")
                      .arg(twice.name, "Ca"));
        EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(shown(), QStringList({"", "", "", ""}));
        EXPECT_EQ(Find<QLabel>(page(), "ProductSideEffectsLabel")->text(), "");
    }
    // Reading, listing and refusing the product leave the file the same to the byte.
    EXPECT_EQ(ReadTestFile(path()), bytes);

    Product mended = twice;
    mended.effects.pop_back();
    ASSERT_EQ(SaveUserProducts({mended}), "");
    // The page is not built again: choosing another product and coming back has to be enough for
    // it to take up the saved change.
    choose(QStringLiteral("balling1-anhydrous"));
    choose(mended.id);
    MessageBoxAnswerer answerer;
    calculate();
    // The dose below is calcium's although KH was chosen last in the loop, so coming back to the
    // product starts from its first parameter. The rise of 30 takes 30 / 4 x 10 x 5 = 375 ml, and
    // 30 / 20 rounds up to 2 days of 187,5.
    EXPECT_TRUE(answerer.seen().empty());
    // 400 -> 430 in 500 l by 10 ml a 4 ppm in 100 l, at most 20 a day.
    EXPECT_EQ(shown(), QStringList({"375,0", "2", "187,5", "187,50"}));
}

// The product's form refuses what no bottle states, each with its reason.
TEST(ProductEditForm, RefusesAnEmptyOrTakenNameAndZeroAmounts) {
    // The blank name is two spaces, so spaces alone count as no name. \"мой кальций\" differs from
    // the taken \"Мой кальций\" only in case and is still refused, and the message repeats the
    // name as it was typed. For a zero dose the message gives the number of the effect, counted
    // from 1.
    const struct {
        const char* what;
        const char* name;
        const char* dose;
        const char* refusal;  // nullptr: accepted
        const char* refused;  // what the refusal names
    } cases[] = {
        {"no name", "  ", "1", "Введите название препарата.", nullptr},
        {"a built-in product's name", "Сода пищевая NaHCO3", "1",
         "Препарат «%1» уже есть: выберите другое название.", "Сода пищевая NaHCO3"},
        {"another own product's name", "мой кальций", "1",
         "Препарат «%1» уже есть: выберите другое название.", "мой кальций"},
        {"a zero dose", "Новый", "0", "Действие %1: доза, подъем и объем должны быть больше нуля.",
         "1"},
        {"a good one", "Новый", "2,5", nullptr, nullptr},
    };
    QStringList taken;
    for (const Product& product : BuiltInProducts()) {
        taken << product.name;
    }
    taken << QStringLiteral("Мой кальций");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Product product;
        product.id = QStringLiteral("user-1");
        product.effects = {{DosedParameter::Kh, 1, 1, 100}};
        ProductEditForm form(product, taken);
        // The form has to be visible first, or the check that it stays open after a refusal would
        // mean nothing.
        form.show();
        Find<QLineEdit>(&form, "ProductNameEdit")->setText(QString::fromUtf8(c.name));
        Find<NumericField>(&form, "ProductEffectDoseEdit")->enterText(QString::fromUtf8(c.dose));
        MessageBoxAnswerer answerer;
        form.accept();
        if (c.refusal) {
            ASSERT_EQ(answerer.seen().size(), 1u);
            const QString refusal = Shown("ProductEditForm", c.refusal);
            EXPECT_EQ(answerer.seen()[0].text,
                      c.refused ? refusal.arg(QString::fromUtf8(c.refused)) : refusal);
            EXPECT_TRUE(form.isVisible());
        } else {
            EXPECT_TRUE(answerer.seen().empty());
            EXPECT_EQ(form.result(), QDialog::Accepted);
            const Product made = form.product();
            // The product given back keeps the id it came with and takes the edited dose; 2.5 is
            // exact in binary, so comparing for equality is sound.
            EXPECT_EQ(made.id, "user-1");
            ASSERT_EQ(made.effects.size(), 1u);
            EXPECT_EQ(made.effects[0].parameter, DosedParameter::Kh);
            EXPECT_EQ(made.effects[0].dose, 2.5L);
        }
    }
}

// The product's form refuses a product that states its effect on one
// parameter twice, naming the parameter as the form shows it; each
// parameter once is accepted.
TEST(ProductEditForm, RefusesTwoEffectsOnOneParameter) {
    const struct {
        const char* what;
        std::vector<int>
            parameters;     // each effect's item: 0 none (from the second), 1 Ca, 2 KH, 3 Mg
        const char* twice;  // nullptr: accepted
    } cases[] = {
        {"Ca twice", {1, 1, 0}, "Ca"},       {"Mg first and third", {3, 2, 3}, "Mg"},
        {"KH thrice", {2, 2, 2}, "KH"},      {"each once", {1, 2, 3}, nullptr},
        {"Ca and none", {1, 0, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Product product;
        product.id = QStringLiteral("user-1");
        product.name = QStringLiteral("Новый");
        product.effects = {{DosedParameter::Calcium, 10, 4, 100}};
        ProductEditForm form(product, {});
        form.show();
        for (int i = 0; i < 3; ++i) {
            // The three effects hold children of the same names, so the parameter list is looked
            // up inside its own effect, not in the whole form.
            QWidget* effect = Find<QWidget>(&form, QStringLiteral("ProductEffect%1").arg(i + 1));
            auto* parameter = Find<QComboBox>(effect, "ProductEffectParamCombo");
            // The first effect's list has no «нет».
            parameter->setCurrentIndex(i == 0 ? c.parameters[0] - 1 : c.parameters[i]);
        }
        MessageBoxAnswerer answerer;
        form.accept();
        if (c.twice) {
            ASSERT_EQ(answerer.seen().size(), 1u);
            EXPECT_EQ(answerer.seen()[0].text,
                      Shown("ProductEditForm", "Действие на %1 указано дважды.").arg(c.twice));
            EXPECT_TRUE(form.isVisible());
            // The form was never accepted, so a caller that looks at the result does not take the
            // doubled product.
            EXPECT_NE(form.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(answerer.seen().empty());
            EXPECT_EQ(form.result(), QDialog::Accepted);
        }
    }
}

// Clicks a button of the products window and hands the product's form it
// opens to `fill`.
void answer(ProductsForm& form, const char* button, const std::function<void(QWidget*)>& fill) {
    Find<QPushButton>(&form, button)->click();
    // The click returns while the product form is still open, so the form can be found among the
    // children of the window and filled in directly, with no handler waiting for it.
    auto* opened = form.findChild<ProductEditForm*>();
    ASSERT_NE(opened, nullptr) << "no product form";
    EXPECT_TRUE(opened->isModal());
    // fill has to close the form itself, normally with accept(); the next check fails if it is
    // still visible.
    fill(opened);
    EXPECT_FALSE(opened->isVisible()) << "the product form stays";
    // Removes the closed form at once, so that the next call cannot find this one instead of the
    // newly opened form.
    delete opened;
}

// Added, changed and removed in the products window, each through its own
// form; the list given back keeps every id.
TEST(ProductsForm, AddsChangesAndRemoves) {
    Product first;
    first.id = QStringLiteral("user-first");
    first.name = QStringLiteral("Первый");
    first.effects = {{DosedParameter::Calcium, 1, 10, 1}};
    ProductsForm form({first});
    form.show();
    auto* list = Find<QListWidget>(&form, "ProductsList");
    ASSERT_EQ(list->count(), 1);

    answer(form, "ProductAddButton", [](QWidget* dialog) {
        Find<QLineEdit>(dialog, "ProductNameEdit")->setText(QStringLiteral("Второй"));
        // Item 1 of this list makes the product a powder, as added.powder confirms below.
        Find<QComboBox>(dialog, "ProductFormCombo")->setCurrentIndex(1);
        auto* second = Find<QWidget>(dialog, "ProductEffect2");
        Find<QComboBox>(second, "ProductEffectParamCombo")->setCurrentIndex(3);  // Mg
        Find<NumericField>(second, "ProductEffectRiseEdit")->enterText("2");
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_EQ(form.products().size(), 2u);
    const Product added = form.products()[1];
    EXPECT_TRUE(added.id.startsWith(QStringLiteral("user-")));
    EXPECT_NE(added.id, first.id);
    EXPECT_TRUE(added.powder);
    // Only the second effect was set here; the first is the one a new product's form starts with,
    // and the third stays at none and is not stored.
    ASSERT_EQ(added.effects.size(), 2u);
    EXPECT_EQ(added.effects[1].parameter, DosedParameter::Magnesium);
    EXPECT_EQ(added.effects[1].rise, 2);

    // Row 0 is the first product; it stays current after the change, and the deletion below works
    // on it too, as the name in its question shows.
    list->setCurrentRow(0);
    answer(form, "ProductChangeButton", [](QWidget* dialog) {
        Find<QLineEdit>(dialog, "ProductNameEdit")->setText(QStringLiteral("Третий"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(form.products()[0].name, "Третий");
    EXPECT_EQ(form.products()[0].id, first.id);

    // The question box is modal and holds up the click until it is answered, so the answer is
    // handed over beforehand as a function. Without AnswerModal the test would wait here.
    AnswerModal([&] { Find<QPushButton>(&form, "ProductDeleteButton")->click(); },
                [](QWidget* dialog) {
                    auto* box = qobject_cast<QMessageBox*>(dialog);
                    ASSERT_NE(box, nullptr);
                    EXPECT_EQ(box->text(),
                              Shown("ProductsForm", "Удалить препарат «%1»?").arg("Третий"));
                    box->button(QMessageBox::Yes)->click();
                });
    ASSERT_EQ(form.products().size(), 1u);
    // The product left is the added one with its id unchanged, so the deletion removed the current
    // row and not the last.
    EXPECT_EQ(form.products()[0].id, added.id);
    EXPECT_EQ(list->count(), 1);
}

}  // namespace

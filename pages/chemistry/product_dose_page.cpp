// «Препараты»: the dose of a bought (or home-made) product, in millilitres or
// grams as its label counts, that raises a parameter to a target safely over
// days, or that replaces a daily consumption, split into the portions a
// dosing pump gives. The product list changes with the user's own products,
// so the page keeps a layout of its own, wired with the engine's helpers.
#include "product_dose_page.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <optional>

#include "calc/chemistry/product_dose.h"
#include "pages/chemistry/product_store.h"
#include "pages/chemistry/products_form.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// The value fields, whose rules follow the chosen parameter.
enum ValueField { Current, Target, Daily, MaxDaily, kValueFieldCount };

struct ValueFieldSpec {
    const char* name;
    const char* label;  // %1: the parameter's unit
};
const ValueFieldSpec kValueFields[kValueFieldCount] = {
    {"ProductCurrentEdit", QT_TRANSLATE_NOOP("Pages", "Текущее значение (%1):")},
    {"ProductTargetEdit", QT_TRANSLATE_NOOP("Pages", "Требуемое значение (%1):")},
    {"ProductDailyEdit", QT_TRANSLATE_NOOP("Pages", "Расход в сутки (%1):")},
    {"ProductMaxDailyEdit", QT_TRANSLATE_NOOP("Pages", "Не более в сутки (%1):")},
};

// A value field's default and limits for one parameter.
struct ValueRule {
    long double value, minValue, maxValue;
};
struct ParameterRules {
    DosedParameter parameter;
    NumericField::ValueType type;
    long double increment;
    std::array<ValueRule, kValueFieldCount> fields;
};
const ParameterRules kParameterRules[] = {
    {DosedParameter::Calcium,
     kInteger,
     10,
     {{{400, 0, 3000}, {430, 0, 3000}, {10, 0, 500}, {20, 1, 500}}}},
    {DosedParameter::Kh,
     kFloat,
     0.1L,
     {{{7.00L, 0, 50}, {8.00L, 0, 50}, {0.50L, 0, 10}, {1.00L, 0.10L, 10}}}},
    {DosedParameter::Magnesium,
     kInteger,
     10,
     {{{1250, 0, 3000}, {1350, 0, 3000}, {5, 0, 500}, {100, 1, 500}}}},
};

const ParameterRules& RulesOf(DosedParameter parameter) {
    for (const ParameterRules& rules : kParameterRules) {
        if (rules.parameter == parameter) {
            return rules;
        }
    }
    return kParameterRules[0];
}

// The parameter as its list shows it.
UiText ParameterCaption(DosedParameter parameter) {
    switch (parameter) {
        case DosedParameter::Calcium:
            return PageText(QT_TRANSLATE_NOOP("Pages", "Кальций Ca"));
        case DosedParameter::Kh:
            return PageText(QT_TRANSLATE_NOOP("Pages", "Щелочность KH"));
        case DosedParameter::Magnesium:
            return PageText(QT_TRANSLATE_NOOP("Pages", "Магний Mg"));
    }
    return {};
}

// The unit of the product's amounts.
QString AmountUnit(const Product* product) {
    return product && product->powder ? PageText(QT_TRANSLATE_NOOP("Pages", "г")).translated()
                                      : PageText(QT_TRANSLATE_NOOP("Pages", "мл")).translated();
}

const NumericSpec kVolume = {"ProductVolumeEdit",
                             QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"),
                             kInteger,
                             500,
                             0,
                             1000000,
                             10};
const NumericSpec kPortions = {
    "ProductPortionsEdit", QT_TRANSLATE_NOOP("Pages", "Порций в сутки:"), kInteger, 1, 1, 48, 1};

enum Result { Total, Days, PerDay, PerPortion, kResultCount };
struct ResultSpecOfPage {
    const char* name;
    const char* label;  // %1: мл or г
    ResultFormat format;
};
const ResultSpecOfPage kResults[kResultCount] = {
    {"ProductTotalResult", QT_TRANSLATE_NOOP("Pages", "Всего (%1):"), {1}},
    {"ProductDaysResult", QT_TRANSLATE_NOOP("Pages", "Дней:"), {0, true}},
    {"ProductPerDayResult", QT_TRANSLATE_NOOP("Pages", "В сутки (%1):"), {1}},
    {"ProductPerPortionResult", QT_TRANSLATE_NOOP("Pages", "За одну порцию (%1):"), {2}},
};

// The data role of the parameter an item of the parameter list stands for.
constexpr int kParameterRole = kListItemKeyRole + 1;

constexpr int kProductColumnWidth = 300;
constexpr int kColumnWidth = 215;

class ProductDosePage : public QObject {
public:
    explicit ProductDosePage(QWidget* page);

    // What the rest of the program asks of the page (product_dose_page.h).
    DosedParameter dosedParameter() const { return parameter(); }
    DailyConsumptionPut putDailyConsumption(long double daily);

private:
    void fillProducts(const QString& chosenId);
    const Product* product() const;
    DosedParameter parameter() const;
    // The product's parameters into the parameter list, keeping the one chosen
    // when the product has it; a parameter that changes brings its values.
    void followProduct();
    // The value fields' rules and values for the parameter chosen: when it
    // changes, the values typed for the one before are kept, and those of
    // this one come back (its defaults the first time).
    void followParameter();
    // Lists the products, the user's as the file holds them now, keeping the
    // one chosen; the remembered choice stays in the settings while the file
    // cannot be read.
    void listProducts();
    void followMode();
    // The texts that depend on the product and the parameter, in the
    // interface's language.
    void setLabels();
    // The lines under the results, from what the last calculation found.
    void showNotes();
    void empty();
    void calculate();
    void editProducts();
    // Keeps the products the products window gave back, and lists them.
    void saveProducts(const std::vector<Product>& products);

    QWidget* page_;
    QComboBox* products_ = nullptr;
    QComboBox* parameters_ = nullptr;
    QRadioButton* raise_ = nullptr;
    QRadioButton* daily_ = nullptr;
    std::array<NumericField*, kValueFieldCount> values_{};
    std::array<QLabel*, kValueFieldCount> valueLabels_{};
    NumericField* volume_ = nullptr;
    NumericField* portions_ = nullptr;
    std::array<ResultField*, kResultCount> results_{};
    std::array<QLabel*, kResultCount> resultLabels_{};
    QLabel* sideEffects_ = nullptr;
    QLabel* warning_ = nullptr;
    // What the lines under the results say: the other effects' rises per day
    // and whether the consumption is beyond the daily limit.
    std::vector<std::pair<DosedParameter, long double>> sideRises_;
    bool overLimit_ = false;
    // The parameter whose rules the value fields have.
    std::optional<DosedParameter> shown_;
    // The value fields' texts of each parameter shown before, while the
    // program runs.
    std::map<DosedParameter, std::array<QString, kValueFieldCount>> kept_;
    QPointer<ProductsForm> form_;  // the products window while it is open
};

ProductDosePage::ProductDosePage(QWidget* page) : QObject(page), page_(page) {
    PageColumn column(page, kProductColumnWidth, {8, 4, 8, 4});
    column.setCompact(true);

    products_ = new QComboBox(column.column());
    products_->setObjectName(QStringLiteral("ProductCombo"));
    column.addWidget(MakeFieldLabel(PageText(QT_TRANSLATE_NOOP("Pages", "Препарат:")), products_,
                                    column.column()));
    column.addWidget(products_);
    parameters_ = new QComboBox(column.column());
    parameters_->setObjectName(QStringLiteral("ProductParamCombo"));
    column.addWidget(MakeFieldLabel(PageText(QT_TRANSLATE_NOOP("Pages", "Параметр:")), parameters_,
                                    column.column()));
    column.addWidget(parameters_);
    column.layout()->addSpacing(4);
    QPushButton* edit =
        MakeButton("ProductEditButton", PageText(QT_TRANSLATE_NOOP("Pages", "Мои препараты...")),
                   column.column());
    column.addWidget(edit);
    column.layout()->addSpacing(8);
    const QList<QRadioButton*> modes = column.addOptions(
        QT_TRANSLATE_NOOP("Pages", "Что рассчитать:"),
        {{"ProductRaiseRadio", QT_TRANSLATE_NOOP("Pages", "Поднять до цели"), true},
         {"ProductDailyRadio", QT_TRANSLATE_NOOP("Pages", "Возмещать расход")}});
    raise_ = modes[0];
    daily_ = modes[1];

    column.startNextColumn(kColumnWidth);
    for (int i = 0; i < kValueFieldCount; ++i) {
        // Unlabelled and without rules until the parameter gives them.
        const NumericSpec blank = {kValueFields[i].name, "", kInteger, 0, 0, 0, 1};
        values_[i] = column.addField(blank, &valueLabels_[i]);
    }
    // The fields of the mode not chosen keep the user's values.
    for (int i : {Current, Target, Daily}) {
        values_[i]->setProperty(kHoldsUserValueProperty, true);
    }
    volume_ = column.addField(kVolume);
    portions_ = column.addField(kPortions);

    column.startNextColumn(kColumnWidth);
    QPushButton* calculateButton = column.addButton("ProductCalculateButton");
    for (int i = 0; i < kResultCount; ++i) {
        // The label's unit follows the product (followProduct).
        results_[i] = column.addResult({kResults[i].name, ""}, &resultLabels_[i]);
    }
    sideEffects_ = new QLabel(column.column());
    sideEffects_->setObjectName(QStringLiteral("ProductSideEffectsLabel"));
    sideEffects_->setWordWrap(true);
    column.addWidget(sideEffects_);
    warning_ = new QLabel(column.column());
    warning_->setObjectName(QStringLiteral("ProductWarningLabel"));
    warning_->setWordWrap(true);
    // Room for the warning from the start: the column does not grow when it comes.
    warning_->setMinimumHeight(2 * warning_->fontMetrics().lineSpacing());
    warning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column.addWidget(warning_);

    listProducts();
    followMode();

    QList<QWidget*> tabOrder = {products_, parameters_, edit, raise_, daily_};
    tabOrder.append(QList<QWidget*>(values_.begin(), values_.end()));
    tabOrder << volume_ << portions_ << calculateButton;
    tabOrder.append(QList<QWidget*>(results_.begin(), results_.end()));
    SetTabOrder(tabOrder);

    OnInputChange(products_, this, [this] {
        RunCalculation([this] {
            followProduct();
            empty();
        });
    });
    OnInputChange(parameters_, this, [this] {
        RunCalculation([this] {
            followParameter();
            empty();
        });
    });
    for (QRadioButton* mode : {raise_, daily_}) {
        OnInputChange(mode, this, [this] {
            followMode();
            empty();
        });
    }
    for (NumericField* field : {values_[Current], values_[Target], values_[Daily],
                                values_[MaxDaily], volume_, portions_}) {
        OnInputChange(field, this, [this] { empty(); });
    }
    connect(edit, &QPushButton::clicked, this, [this] { editProducts(); });
    OnLanguageChange(this, [this] {
        setLabels();
        showNotes();
    });
    OnCalculate(calculateButton, this, [this] { calculate(); });
}

void ProductDosePage::fillProducts(const QString& chosenId) {
    products_->clear();
    auto add = [this](const Product& product) {
        products_->addItem(ShownName(product));
        products_->setItemData(products_->count() - 1, product.id, kListItemKeyRole);
    };
    for (const Product& product : BuiltInProducts()) {
        add(product);
    }
    if (!UserProducts().empty()) {
        products_->insertSeparator(products_->count());
        for (const Product& product : UserProducts()) {
            add(product);
        }
    }
    const int chosen = products_->findData(chosenId, kListItemKeyRole);
    products_->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

const Product* ProductDosePage::product() const {
    const QString id = products_->currentData(kListItemKeyRole).toString();
    for (const auto* list : {&BuiltInProducts(), &UserProducts()}) {
        for (const Product& product : *list) {
            if (product.id == id) {
                return &product;
            }
        }
    }
    return nullptr;
}

DosedParameter ProductDosePage::parameter() const {
    return static_cast<DosedParameter>(parameters_->currentData(kParameterRole).toInt());
}

void ProductDosePage::followProduct() {
    const Product* chosen = product();
    const QString before = parameters_->currentData(kListItemKeyRole).toString();
    parameters_->clear();
    if (chosen) {
        for (const ProductEffect& effect : chosen->effects) {
            const QString key = ParameterName(effect.parameter);
            if (parameters_->findData(key, kListItemKeyRole) < 0) {
                parameters_->addItem(QString());
                parameters_->setItemData(parameters_->count() - 1, key, kListItemKeyRole);
                parameters_->setItemData(parameters_->count() - 1,
                                         static_cast<int>(effect.parameter), kParameterRole);
            }
        }
    }
    const int kept = parameters_->findData(before, kListItemKeyRole);
    parameters_->setCurrentIndex(kept >= 0 ? kept : 0);
    parameters_->setEnabled(parameters_->count() > 1);
    followParameter();
}

void ProductDosePage::listProducts() {
    fillProducts(products_->currentData(kListItemKeyRole).toString());
    products_->setProperty(kKeepsRememberedValueProperty, !UserProductsProblem().isEmpty());
    followProduct();
}

void ProductDosePage::setLabels() {
    for (int i = 0; i < products_->count(); ++i) {
        const QString id = products_->itemData(i, kListItemKeyRole).toString();
        for (const Product& product : BuiltInProducts()) {
            if (product.id == id) {
                products_->setItemText(i, ShownName(product));
            }
        }
    }
    for (int i = 0; i < parameters_->count(); ++i) {
        parameters_->setItemText(
            i, ParameterCaption(
                   static_cast<DosedParameter>(parameters_->itemData(i, kParameterRole).toInt()))
                   .translated());
    }
    const QString unit = AmountUnit(product());
    for (int i = 0; i < kResultCount; ++i) {
        QString label = PageText(kResults[i].label).translated();
        if (label.contains(QLatin1String("%1"))) {
            label = label.arg(unit);
        }
        resultLabels_[i]->setText(label);
        results_[i]->setAccessibleName(label);
    }
    if (shown_) {
        for (int i = 0; i < kValueFieldCount; ++i) {
            const QString label =
                PageText(kValueFields[i].label).translated().arg(ParameterUnit(*shown_));
            valueLabels_[i]->setText(label);
            values_[i]->setAccessibleName(label);
        }
    }
}

void ProductDosePage::followParameter() {
    const DosedParameter now = parameter();
    if (shown_ != now) {
        if (page_->property(kPuttingInValuesProperty).toBool()) {
            // The remembered values (or the defaults) are coming: nothing of
            // before is the user's.
            kept_.clear();
        } else if (shown_) {
            for (int i = 0; i < kValueFieldCount; ++i) {
                kept_[*shown_][static_cast<std::size_t>(i)] = values_[i]->text();
            }
        }
        const auto kept = kept_.find(now);
        const ParameterRules& rules = RulesOf(now);
        for (int i = 0; i < kValueFieldCount; ++i) {
            NumericField* field = values_[i];
            const ValueRule& rule = rules.fields[i];
            NumericField::Settings settings;
            settings.type = rules.type;
            settings.minValue = rule.minValue;
            settings.maxValue = rule.maxValue;
            settings.increment = rules.increment;
            settings.decimal = ParameterDecimals(now);
            field->setSettings(settings);
            // The text of another unit may read the same: written anew.
            field->setText(kept != kept_.end() ? kept->second[static_cast<std::size_t>(i)]
                                               : field->textFor(rule.value));
        }
        shown_ = now;
    }
    // The product's unit and names as well, which change without the
    // parameter.
    setLabels();
}

void ProductDosePage::followMode() {
    const bool raising = raise_->isChecked();
    for (int i : {Current, Target}) {
        values_[i]->setEnabled(raising);
        valueLabels_[i]->setEnabled(raising);
    }
    values_[Daily]->setEnabled(!raising);
    valueLabels_[Daily]->setEnabled(!raising);
    for (int i : {Total, Days}) {
        results_[i]->setEnabled(raising);
        resultLabels_[i]->setEnabled(raising);
    }
}

void ProductDosePage::empty() {
    EmptyResults(results_);
    sideRises_.clear();
    overLimit_ = false;
    showNotes();
}

void ProductDosePage::showNotes() {
    QStringList sides;
    for (const auto& [other, rise] : sideRises_) {
        sides << PageText(QT_TRANSLATE_NOOP("Pages", "Заодно в сутки: %1 +%2 %3"))
                     .translated()
                     .arg(ParameterName(other), FormatFixedText(rise, 8, ParameterDecimals(other)),
                          ParameterUnit(other));
    }
    sideEffects_->setText(sides.join(u'\n'));
    warning_->setText(
        overLimit_ ? PageText(QT_TRANSLATE_NOOP(
                                  "Pages",
                                  "Расход больше допустимого суточного подъема: проверьте тесты."))
                         .translated()
                   : QString());
}

void ProductDosePage::calculate() {
    const Product* chosen = product();
    if (!chosen) {
        return;
    }
    if (const auto repeated = RepeatedParameter(chosen->effects)) {
        // Which of the two would the dose follow? The user mends the product.
        empty();
        ShowWarningMessage(
            PageText(QT_TRANSLATE_NOOP("Pages",
                                       "В препарате «%1» действие на %2 указано дважды: "
                                       "исправьте его в «Мои препараты...»."))
                .translated()
                .arg(ShownName(*chosen), ParameterName(*repeated)));
        return;
    }
    const DosedParameter now = parameter();
    const ProductEffect* effect = nullptr;
    for (const ProductEffect& each : chosen->effects) {
        if (!effect && each.parameter == now) {
            effect = &each;
        }
    }
    if (!effect) {
        return;
    }
    sideRises_.clear();
    overLimit_ = false;
    const long double volume = volume_->value();
    const long double portions = portions_->value();
    const long double maxDaily = values_[MaxDaily]->value();
    ProductDose dose;
    if (raise_->isChecked()) {
        dose = RaiseDose(*effect, values_[Current]->value(), values_[Target]->value(), maxDaily,
                         volume, portions);
        WriteResult(results_[Total], dose.total, kResults[Total].format);
        WriteResult(results_[Days], dose.days, kResults[Days].format);
    } else {
        const long double daily = values_[Daily]->value();
        dose = ConsumptionDose(*effect, daily, volume, portions);
        overLimit_ = ExceedsDailyLimit(now, daily, maxDaily);
    }
    WriteResult(results_[PerDay], dose.perDay, kResults[PerDay].format);
    WriteResult(results_[PerPortion], dose.perPortion, kResults[PerPortion].format);
    for (const ProductEffect& other : chosen->effects) {
        if (&other != effect) {
            sideRises_.emplace_back(other.parameter, SideEffectRise(other, dose.perDay, volume));
        }
    }
    showNotes();
}

void ProductDosePage::editProducts() {
    // Window-modal and without an event loop of its own: the page goes on
    // when the window is answered.
    if (form_) {
        form_->raise();
        return;
    }
    // The file as it is now: one mended meanwhile is taken at once.
    const std::vector<Product> before = UserProducts();
    ReadUserProductsAgain();
    listProducts();
    if (UserProducts() != before) {
        empty();
    }
    if (const QString problem = UserProductsProblem(); !problem.isEmpty()) {
        ShowWarningMessage(
            PageText(QT_TRANSLATE_NOOP("Pages",
                                       "Свои препараты не прочитаны: %1.\nФайл: %2\n\nФайл "
                                       "оставлен как есть; встроенные препараты доступны."))
                .translated()
                .arg(problem, QDir::toNativeSeparators(UserProductsFile())));
        return;
    }
    auto* form = new ProductsForm(UserProducts(), page_->window());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form_ = form;
    connect(form, &QDialog::accepted, this, [this, form] { saveProducts(form->products()); });
    form->open();
}

void ProductDosePage::saveProducts(const std::vector<Product>& products) {
    if (products == UserProducts()) {
        return;
    }
    const QString error = SaveUserProducts(products);
    if (!error.isEmpty()) {
        ShowWarningMessage(
            PageText(QT_TRANSLATE_NOOP("Pages", "Файл препаратов не записан: %1.\nФайл: %2"))
                .translated()
                .arg(error, QDir::toNativeSeparators(UserProductsFile())));
        return;
    }
    listProducts();
    empty();
}

DailyConsumptionPut ProductDosePage::putDailyConsumption(long double daily) {
    NumericField* field = values_[Daily];
    if (daily > field->settings().maxValue || daily < field->settings().minValue) {
        return {DailyConsumptionPut::Outcome::BeyondField, field->textFor(daily),
                field->textFor(field->settings().maxValue)};
    }
    daily_->setChecked(true);
    field->setValue(daily);
    return {DailyConsumptionPut::Outcome::Put, {}, {}};
}

// The page's own object at or below `window`: the page is the widget named
// after it in the table of sections.
ProductDosePage* PageAt(const QWidget* window) {
    const QString name = QStringLiteral("ProductDosePage");
    const QWidget* page = window == nullptr || window->objectName() == name
                              ? window
                              : window->findChild<QWidget*>(name);
    if (page == nullptr) {
        return nullptr;
    }
    for (QObject* child : page->children()) {
        if (auto* found = dynamic_cast<ProductDosePage*>(child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void FillProductDosePage(QWidget* page) {
    new ProductDosePage(page);
}

std::optional<DosedParameter> ProductDoseParameter(const QWidget* window) {
    const ProductDosePage* page = PageAt(window);
    return page ? std::optional(page->dosedParameter()) : std::nullopt;
}

DailyConsumptionPut PutDailyConsumption(QWidget* window, long double daily) {
    ProductDosePage* page = PageAt(window);
    return page ? page->putDailyConsumption(daily) : DailyConsumptionPut{};
}

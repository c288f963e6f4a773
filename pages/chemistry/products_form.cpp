/*
 * Lets the user edit a private copy of a product list and hands it back only through OK. The list
 * window passes one product and the names it must avoid to a second dialog, which checks the input
 * before it closes as accepted. The list window then reads the finished product from that dialog
 * and rebuilds its rows. Nothing here writes to the store: the caller has to take the products
 * after acceptance and save them. Row numbers serve as indices into the product vector throughout,
 * so the two must stay in the same order.
 */
#include "products_form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/interface_text.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// The order in which the combo boxes offer the parameters. Each item carries its enum value as
// data, so reordering is harmless. A parameter left out here could not be found when a product
// that uses it is opened: no item would be selected, and product() would drop that effect.
const DosedParameter kParameters[] = {DosedParameter::Calcium, DosedParameter::Kh,
                                      DosedParameter::Magnesium};

QString ParameterItem(DosedParameter parameter) {
    return ParameterName(parameter) + QStringLiteral(" (") + ParameterUnit(parameter) +
           QLatin1Char(')');
}

// The three specs are shared by every effect box, with the starting values 1, 1 and 100 that add()
// also gives a new product. Their lower limit is 0, so a zero can be entered; accept() is what
// turns it down.
const NumericSpec kDose = {"ProductEffectDoseEdit",
                           QT_TRANSLATE_NOOP("ProductEditForm", "Доза (мл, г):"),
                           kFloat,
                           1,
                           0,
                           100000,
                           1,
                           5};
const NumericSpec kRise = {"ProductEffectRiseEdit",
                           QT_TRANSLATE_NOOP("ProductEditForm", "Поднимает на:"),
                           kFloat,
                           1,
                           0,
                           10000,
                           1,
                           3};
const NumericSpec kVolume = {"ProductEffectVolumeEdit",
                             QT_TRANSLATE_NOOP("ProductEditForm", "В объеме (л.):"),
                             kFloat,
                             100,
                             0,
                             1000000,
                             10,
                             1};

}  // namespace

ProductsForm::ProductsForm(std::vector<Product> products, QWidget* parent)
    : QDialog(parent), products_(std::move(products)), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("ProductsForm"));
    KeepWindowTitle(this, UI_TEXT("ProductsForm", "Мои препараты"));
    list_->setObjectName(QStringLiteral("ProductsList"));
    QPushButton* add = MakeButton("ProductAddButton", UI_TEXT("ProductsForm", "Добавить"), this);
    QPushButton* change =
        MakeButton("ProductChangeButton", UI_TEXT("ProductsForm", "Изменить"), this);
    QPushButton* remove =
        MakeButton("ProductDeleteButton", UI_TEXT("ProductsForm", "Удалить"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, change, remove}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(box);

    connect(add, &QPushButton::clicked, this, &ProductsForm::add);
    connect(change, &QPushButton::clicked, this, &ProductsForm::change);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ProductsForm::change);
    connect(remove, &QPushButton::clicked, this, &ProductsForm::remove);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Change and Remove need a selected row, as both index products_ with it.
    auto follow = [this, change, remove] {
        change->setEnabled(list_->currentRow() >= 0);
        remove->setEnabled(list_->currentRow() >= 0);
    };
    connect(list_, &QListWidget::currentRowChanged, this, follow);
    // Selects the first product, or none when the list is empty. In an empty list the current row
    // stays at -1 and no change is signalled, so follow() is also called directly to disable the
    // two buttons.
    showProducts(products_.empty() ? -1 : 0);
    follow();
}

// Rebuilds all rows from products_, which keeps row i equal to products_[i], then selects
// `current`; -1 selects nothing. Call it after every change to products_.
void ProductsForm::showProducts(int current) {
    list_->clear();
    for (const Product& product : products_) {
        list_->addItem(product.name);
    }
    list_->setCurrentRow(current);
}

QStringList ProductsForm::takenNames(int index) const {
    QStringList names;
    for (const Product& product : BuiltInProducts()) {
        names << product.name;
    }
    for (int i = 0; i < static_cast<int>(products_.size()); ++i) {
        // The product being edited may keep its own name. For a new product the index is -1, which
        // matches no row, so every name counts as taken.
        if (i != index) {
            names << products_[static_cast<std::size_t>(i)].name;
        }
    }
    return names;
}

// The new product joins products_ only once its form is accepted, so Cancel just discards the id.
// Its name starts empty, and the form refuses OK until one is typed.
void ProductsForm::add() {
    Product product;
    product.id = NewProductId();
    product.effects.push_back({DosedParameter::Calcium, 1, 1, 100});
    edit(-1, product);
}

void ProductsForm::change() {
    const int row = list_->currentRow();
    if (row >= 0) {
        edit(row, products_[static_cast<std::size_t>(row)]);
    }
}

void ProductsForm::edit(int row, const Product& product) {
    // editing_ is a QPointer: it becomes null by itself when the closed form is deleted, and that
    // is what allows the next form to open. Without WA_DeleteOnClose below, a closed form would
    // live on as a child and block every later edit.
    if (editing_) {
        editing_->raise();
        return;
    }
    auto* form = new ProductEditForm(product, takenNames(row), this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    editing_ = form;
    // open() returns at once, so the result arrives here later. A row of -1 appends the product
    // and selects it; otherwise the product is replaced in place, after a check that the row still
    // exists. Cancel does not emit accepted and changes nothing.
    connect(form, &QDialog::accepted, this, [this, form, row] {
        if (row < 0) {
            products_.push_back(form->product());
            showProducts(static_cast<int>(products_.size()) - 1);
        } else if (row < static_cast<int>(products_.size())) {
            products_[static_cast<std::size_t>(row)] = form->product();
            showProducts(row);
        }
    });
    form->open();
}

void ProductsForm::remove() {
    const int row = list_->currentRow();
    // The row is tested first, so with no selection neither the question nor the index into
    // products_ is evaluated.
    if (row < 0 || !AskYesNo(UI_TEXT("ProductsForm", "Удалить препарат «%1»?")
                                 .translated()
                                 .arg(products_[static_cast<std::size_t>(row)].name),
                             this)) {
        return;
    }
    products_.erase(products_.begin() + row);
    // Selects the product that moved into the freed row, or the new last one. Removing row 2 of
    // three gives min(2, 1) = 1; removing the only product gives min(0, -1) = -1, no selection.
    showProducts(std::min(row, static_cast<int>(products_.size()) - 1));
}

ProductEditForm::ProductEditForm(const Product& product, const QStringList& takenNames,
                                 QWidget* parent)
    : QDialog(parent),
      product_(product),
      takenNames_(takenNames),
      name_(new QLineEdit(product.name, this)),
      form_(new QComboBox(this)) {
    setObjectName(QStringLiteral("ProductEditForm"));
    KeepWindowTitle(this, UI_TEXT("ProductEditForm", "Препарат"));
    name_->setObjectName(QStringLiteral("ProductNameEdit"));
    name_->setMaxLength(100);
    form_->setObjectName(QStringLiteral("ProductFormCombo"));
    // Empty placeholders: KeepItemText sets the text of an item that already exists. Index 0 means
    // liquid and 1 powder, here and in product().
    form_->addItem(QString());
    form_->addItem(QString());
    KeepItemText(form_, 0, UI_TEXT("ProductEditForm", "Жидкость (мл)"));
    KeepItemText(form_, 1, UI_TEXT("ProductEditForm", "Порошок (г)"));
    form_->setCurrentIndex(product.powder ? 1 : 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeFieldLabel(UI_TEXT("ProductEditForm", "Название:"), name_, this));
    layout->addWidget(name_);
    layout->addWidget(MakeFieldLabel(UI_TEXT("ProductEditForm", "Форма:"), form_, this));
    layout->addWidget(form_);
    for (int i = 0; i < kMostProductEffects; ++i) {
        // Each effect's widgets in a box of its own: the same names in each.
        auto* box = new QGroupBox(this);
        KeepText(box, QStringLiteral("title"), UI_TEXT("ProductEditForm", "Действие %1"),
                 [box, i](const QString& text) { box->setTitle(text.arg(i + 1)); });
        box->setObjectName(QStringLiteral("ProductEffect%1").arg(i + 1));
        auto* grid = new QGridLayout(box);
        EffectRow& row = effects_[static_cast<std::size_t>(i)];
        row.parameter = new QComboBox(box);
        row.parameter->setObjectName(QStringLiteral("ProductEffectParamCombo"));
        // Only the later boxes can be set to "none". That item has no data, and currentData()
        // being invalid is how an unused effect is recognised below and in product().
        if (i > 0) {
            row.parameter->addItem(QString());
            KeepItemText(row.parameter, 0, UI_TEXT("ProductEditForm", "нет"));
        }
        for (DosedParameter parameter : kParameters) {
            row.parameter->addItem(ParameterItem(parameter), static_cast<int>(parameter));
        }
        row.dose = MakeNumericField(kDose, box);
        row.rise = MakeNumericField(kRise, box);
        row.volume = MakeNumericField(kVolume, box);
        grid->addWidget(MakeFieldLabel(UI_TEXT("ProductEditForm", "Параметр:"), row.parameter, box),
                        0, 0);
        grid->addWidget(row.parameter, 1, 0);
        const std::pair<NumericField*, const NumericSpec*> fields[] = {
            {row.dose, &kDose}, {row.rise, &kRise}, {row.volume, &kVolume}};
        int column = 1;
        for (const auto& [field, numeric] : fields) {
            grid->addWidget(MakeFieldLabel(UiText{"ProductEditForm", numeric->label}, field, box),
                            0, column);
            grid->addWidget(field, 1, column++);
        }
        // A box beyond the product's effects keeps its first item, "none" in the later boxes, and
        // the starting values of the specs.
        const bool has = i < static_cast<int>(product.effects.size());
        if (has) {
            const ProductEffect& effect = product.effects[static_cast<std::size_t>(i)];
            // Looked up by enum value, as positions differ between boxes: the "none" item shifts
            // the parameters by one in all but the first.
            row.parameter->setCurrentIndex(
                row.parameter->findData(static_cast<int>(effect.parameter)));
            row.dose->setValue(effect.dose);
            row.rise->setValue(effect.rise);
            row.volume->setValue(effect.volume);
        }
        // Captures a copy of the row's pointers, so the lambda does not depend on the local
        // reference. The direct call below sets the initial state, since the selection was made
        // before the signal was connected.
        auto follow = [row] {
            const bool used = row.parameter->currentData().isValid();
            for (QWidget* field : {row.dose, row.rise, row.volume}) {
                field->setEnabled(used);
            }
        };
        connect(row.parameter, &QComboBox::currentIndexChanged, this, follow);
        follow();
        layout->addWidget(box);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &ProductEditForm::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Starts from the original product so that its id survives, and replaces everything else with what
// the widgets hold. Unused boxes are skipped without leaving a gap: with only boxes 1 and 3 in
// use, the result has two effects.
Product ProductEditForm::product() const {
    Product product = product_;
    product.name = name_->text().trimmed();
    product.powder = form_->currentIndex() == 1;
    product.effects.clear();
    for (const EffectRow& row : effects_) {
        if (row.parameter->currentData().isValid()) {
            product.effects.push_back(
                {static_cast<DosedParameter>(row.parameter->currentData().toInt()),
                 row.dose->value(), row.rise->value(), row.volume->value()});
        }
    }
    return product;
}

// Checks the same product that the list window will read, and reports only the first problem
// found. The name is already trimmed, so one made of spaces counts as empty, and names differing
// only in case count as equal.
void ProductEditForm::accept() {
    const Product made = product();
    QString refusal;
    if (made.name.isEmpty()) {
        refusal = UI_TEXT("ProductEditForm", "Введите название препарата.").translated();
    } else if (takenNames_.contains(made.name, Qt::CaseInsensitive)) {
        refusal = UI_TEXT("ProductEditForm", "Препарат «%1» уже есть: выберите другое название.")
                      .translated()
                      .arg(made.name);
    } else {
        for (std::size_t i = 0; i < made.effects.size() && refusal.isEmpty(); ++i) {
            const ProductEffect& effect = made.effects[i];
            if (effect.dose <= 0 || effect.rise <= 0 || effect.volume <= 0) {
                refusal = UI_TEXT("ProductEditForm",
                                  "Действие %1: доза, подъем и объем должны быть больше нуля.")
                              .translated()
                              .arg(i + 1);
            }
        }
        // Looks for a parameter used by two effects, but reports it only when the amounts passed,
        // so an earlier refusal is not overwritten.
        if (const auto repeated = RepeatedParameter(made.effects); refusal.isEmpty() && repeated) {
            refusal = UI_TEXT("ProductEditForm", "Действие на %1 указано дважды.")
                          .translated()
                          .arg(ParameterName(*repeated));
        }
    }
    if (!refusal.isEmpty()) {
        ShowWarningMessage(refusal);
        // Returning before QDialog::accept() keeps the form open with the user's input, and
        // accepted is not emitted.
        return;
    }
    QDialog::accept();
}

// "Удобрения/микроэлементы": ppm of six nutrients that the dosed salts add to
// the tank. Every change of an input empties all results.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "calc/chemistry/nutrients.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/page_builder.h"

namespace {

// One row of salts per nutrient: the nutrient's label, its list and its mass.
struct SaltRowSpec {
    // Source text that QT_TRANSLATE_NOOP only marks for translation; makeSaltRows hands it to
    // PageText.
    const char* nutrient;
    // Becomes the list's object name through fromLatin1, so it has to stay within Latin-1.
    const char* listName;
    NumericSpec mass;
};

// The six mass fields differ in nothing but their object name, so one function gives them the same
// caption, range and starting mass of 0.
NumericSpec MassSpec(const char* name) {
    return {name, QT_TRANSLATE_NOOP("Pages", "Масса (гр.):"), kFloat, 0, 0, 100000, 1, 2};
}

// A row's position is its identity: the same index picks the salts from SaltListItems, the widgets
// in salts_ and masses_, and the entry that calculate() passes on. Moving a row here alone would
// put a nutrient's label beside another nutrient's salts.
const SaltRowSpec kSaltRows[kNutrientRowCount] = {
    {QT_TRANSLATE_NOOP("Pages", "Нитрат NO3:"), "AddsFormaComboBox1",
     MassSpec("AddsMassRxSpinEdit1")},
    {QT_TRANSLATE_NOOP("Pages", "Фосфат PO4:"), "AddsFormaComboBox2",
     MassSpec("AddsMassRxSpinEdit2")},
    {QT_TRANSLATE_NOOP("Pages", "Калий K:"), "AddsFormaComboBox3", MassSpec("AddsMassRxSpinEdit3")},
    {QT_TRANSLATE_NOOP("Pages", "Кальций Ca:"), "AddsFormaComboBox4",
     MassSpec("AddsMassRxSpinEdit4")},
    {QT_TRANSLATE_NOOP("Pages", "Магний Mg:"), "AddsFormaComboBox5",
     MassSpec("AddsMassRxSpinEdit5")},
    {QT_TRANSLATE_NOOP("Pages", "Железо Fe:"), "AddsFormaComboBox6",
     MassSpec("AddsMassRxSpinEdit6")},
};

// The results, in the order of Nutrient.
const ResultSpec kResults[kNutrientCount] = {
    {"AddsEdit1", QT_TRANSLATE_NOOP("Pages", "Нитрат NO3 (ppm):")},
    {"AddsEdit2", QT_TRANSLATE_NOOP("Pages", "Фосфат PO4 (ppm):")},
    {"AddsEdit3", QT_TRANSLATE_NOOP("Pages", "Калий K (ppm):")},
    {"AddsEdit4", QT_TRANSLATE_NOOP("Pages", "Кальций Ca (ppm):")},
    {"AddsEdit5", QT_TRANSLATE_NOOP("Pages", "Магний Mg (ppm):")},
    {"AddsEdit6", QT_TRANSLATE_NOOP("Pages", "Железо Fe (ppm):")},
};

const NumericSpec kSolutionVolume = {"AddsRxSpinEdit1",
                                     QT_TRANSLATE_NOOP("Pages", "Объем раствора (мл.):"),
                                     kInteger,
                                     1000,
                                     0,
                                     100000,
                                     5,
                                     2,
                                     "AddsLabel1"};
// Only this part of the prepared solution reaches the tank: with the initial 20 ml out of 1000 ml
// it is a fiftieth, so 5 g of dissolved salt would bring in 0.1 g.
const NumericSpec kDosedVolume = {"AddsRxSpinEdit2",
                                  QT_TRANSLATE_NOOP("Pages", "Вносится раствора (мл.):"),
                                  kInteger,
                                  20,
                                  0,
                                  10000,
                                  5,
                                  2,
                                  "AddsLabel2"};
// Needed in both dosing modes, so it stands outside the dosing box and is not hidden with the
// solution fields.
const NumericSpec kTankVolume = {"AddsRxSpinEdit3",
                                 QT_TRANSLATE_NOOP("Pages", "Объем воды аквариума (л.):"),
                                 kInteger,
                                 100,
                                 0,
                                 1000000,
                                 10};

// The words among the salts' names (SaltListItems, calc/chemistry/nutrients.cpp),
// which the calculations keep untranslated: the lists show them translated.
[[maybe_unused]] const char* const kSaltWords[] = {
    QT_TRANSLATE_NOOP("Pages", "Не вносится"),
    QT_TRANSLATE_NOOP("Pages", "Глюконат железа"),
};

constexpr int kResultsWidth = 170;

// The salt rows and the results beside them do not fit the engine's columns:
// this page keeps its own layout, wired with the engine's helpers.
class NutrientsPage : public QObject {
public:
    explicit NutrientsPage(QWidget* page);

private:
    // Each of these three builds a group box, stores the widgets it creates in the members below
    // and returns the box for the constructor to place.
    QWidget* makeSaltRows(QWidget* page);
    QWidget* makeResults(QWidget* page);
    QWidget* makeDosingMode(QWidget* page);

    // Shows the solution fields in the mode "Раствор" only, then empties the results.
    void showDosingMode();
    void calculate();

    // Indexed by salt row, in step with masses_. The pointers do not own: the widgets belong to
    // their Qt parents.
    std::array<QComboBox*, kNutrientRowCount> salts_{};
    std::array<NumericField*, kNutrientRowCount> masses_{};
    // Indexed by nutrient, not by salt row, since one salt can add to more than one nutrient.
    std::array<ResultField*, kNutrientCount> results_{};
    QRadioButton* powders_ = nullptr;
    QRadioButton* solution_ = nullptr;
    QLabel* solutionVolumeLabel_ = nullptr;
    NumericField* solutionVolume_ = nullptr;
    QLabel* dosedVolumeLabel_ = nullptr;
    NumericField* dosedVolume_ = nullptr;
    NumericField* tankVolume_ = nullptr;
};

// The order matters: the three makers and the tank block fill the member pointers first, and the
// tab order and the wiring below then use them. As a child of the page, this object is deleted
// along with it.
NutrientsPage::NutrientsPage(QWidget* page) : QObject(page) {
    QWidget* saltRows = makeSaltRows(page);
    QWidget* results = makeResults(page);
    QWidget* dosingMode = makeDosingMode(page);

    auto* tank = new QWidget(page);
    auto* tankLayout = new QVBoxLayout(tank);
    tankLayout->setContentsMargins(0, 0, 0, 0);
    // The field is created before its label because MakeFieldLabel takes the field as an argument.
    tankVolume_ = MakeNumericField(kTankVolume, tank);
    tankLayout->addWidget(MakeFieldLabel(PageText(kTankVolume.label), tankVolume_, tank));
    tankLayout->addWidget(tankVolume_);

    QPushButton* calculateButton = MakeButton("BitBtn19", CalculateCaption(), page);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setVerticalSpacing(4);
    layout->addWidget(saltRows, 0, 0);
    layout->addWidget(results, 0, 1);
    layout->addWidget(dosingMode, 1, 0);
    layout->addWidget(tank, 1, 1, Qt::AlignTop);
    layout->addWidget(calculateButton, 2, 0, 1, 2);
    // Column 2 and row 3 hold no widgets; they take the spare space and keep the content in the
    // top left corner.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);

    // Tab goes through the inputs as they are read, top to bottom, then to the
    // button and the results, as on the other calculator pages.
    QList<QWidget*> tabOrder;
    for (int row = 0; row < kNutrientRowCount; ++row) {
        tabOrder << salts_[row] << masses_[row];
    }
    // The solution fields have their place in the order even while hidden: Qt passes over hidden
    // widgets when Tab is pressed.
    tabOrder << powders_ << solution_ << solutionVolume_ << dosedVolume_ << tankVolume_
             << calculateButton;
    tabOrder.append(QList<QWidget*>(results_.begin(), results_.end()));
    SetTabOrder(tabOrder);

    for (QRadioButton* option : {powders_, solution_}) {
        // showDosingMode() reads the state of the options itself, so it does not matter which of
        // the two reported the change.
        OnInputChange(option, this, [this] { showDosingMode(); });
    }
    // The dosing options are left out of this list because showDosingMode() already empties the
    // results.
    std::vector<QWidget*> inputs(salts_.begin(), salts_.end());
    inputs.insert(inputs.end(), masses_.begin(), masses_.end());
    inputs.insert(inputs.end(), {solutionVolume_, dosedVolume_, tankVolume_});
    for (QWidget* input : inputs) {
        // calculate() depends on this: it skips nutrients whose value is 0, so an old number would
        // stay in such a field if a changed input did not empty it first.
        OnInputChange(input, this, [this] { EmptyResults(results_); });
    }
    OnCalculate(calculateButton, this, [this] { calculate(); });
}

QWidget* NutrientsPage::makeSaltRows(QWidget* page) {
    auto* box = new QGroupBox(page);
    KeepText(box, PageText(QT_TRANSLATE_NOOP("Pages", "Удобрения/микроэлементы")));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(0);
    for (int row = 0; row < kNutrientRowCount; ++row) {
        const SaltRowSpec& saltRow = kSaltRows[row];

        auto* list = new QComboBox(box);
        list->setObjectName(QString::fromLatin1(saltRow.listName));
        // Items and keys run in parallel: the loop takes its length from the items and uses the
        // same index for the keys, so there has to be a key for each item.
        const std::vector<std::string_view> items = SaltListItems(row);
        const std::vector<std::string_view> keys = SaltListKeys(row);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The item is added empty so that KeepItemText has an entry to put the translated text
            // in, at index count() - 1.
            list->addItem(QString());
            // data() drops the view's length, so the names have to be views of nul-terminated
            // strings. The key below is built with its size and does not need that.
            KeepItemText(list, list->count() - 1, PageText(items[i].data()));
            // The key identifies the salt apart from its displayed text, which changes with the
            // language.
            list->setItemData(
                list->count() - 1,
                QString::fromLatin1(keys[i].data(), static_cast<qsizetype>(keys[i].size())),
                kListItemKeyRole);
        }
        // Qt selects the first item added to an empty combo box; this undoes it after the loop, so
        // no salt is chosen at the start and calculate() gets the index -1 for the row.
        list->setCurrentIndex(-1);
        salts_[row] = list;

        NumericField* mass = MakeNumericField(saltRow.mass, box);
        masses_[row] = mass;

        // The captions above the list and the field repeat on every row; the
        // accessible names join the nutrient to them to tell the rows apart.
        const int top = 2 * row;
        const UiText form = PageText(QT_TRANSLATE_NOOP("Pages", "Форма:"));
        const UiText massCaption = PageText(saltRow.mass.label);
        const UiText nutrient = PageText(saltRow.nutrient);
        // Each nutrient takes two grid rows, captions above and fields below: row 2 puts its
        // captions in grid row 4 and its fields in grid row 5.
        grid->addWidget(MakeFieldLabel(form, list, box), top, 1);
        grid->addWidget(MakeFieldLabel(massCaption, mass, box), top, 3);
        for (const auto& named : {std::pair<QWidget*, UiText>{list, form}, {mass, massCaption}}) {
            // Local copies for the lambda to capture by value, because the list of pairs is gone
            // once the loop ends.
            QWidget* field = named.first;
            const UiText caption = named.second;
            KeepText(field, QStringLiteral("accessibleName"), nutrient,
                     [field, caption](const QString& name) {
                         // The caption is translated on each run of this function, so both halves
                         // follow the current language. The iron row's list is named "Железо Fe:
                         // Форма:" in the source language.
                         field->setAccessibleName(name + QLatin1Char(' ') + caption.translated());
                     });
        }
        auto* nutrientLabel = new QLabel(box);
        KeepText(nutrientLabel, nutrient);
        nutrientLabel->setBuddy(list);
        auto* amountLabel = new QLabel(box);
        KeepText(amountLabel, PageText(QT_TRANSLATE_NOOP("Pages", "Кол-во:")));
        amountLabel->setBuddy(mass);
        grid->addWidget(nutrientLabel, top + 1, 0);
        grid->addWidget(list, top + 1, 1);
        grid->addWidget(amountLabel, top + 1, 2);
        grid->addWidget(mass, top + 1, 3);
    }
    // The column of the salt lists takes any extra width; the labels and mass fields keep theirs.
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* NutrientsPage::makeResults(QWidget* page) {
    auto* box = new QGroupBox(page);
    KeepText(box, PageText(QT_TRANSLATE_NOOP("Pages", "Вы вносите (ppm.):")));
    // Six results beside the salt rows: close together, or they would not
    // fit the section's height.
    PageColumn column(box, kResultsWidth, {8, 4, 8, 4});
    column.layout()->setSpacing(0);
    for (int n = 0; n < kNutrientCount; ++n) {
        // The index n means the same nutrient in kResults, in results_ and in the ppm array that
        // calculate() writes from.
        results_[n] = column.addResult(kResults[n]);
    }
    return box;
}

QWidget* NutrientsPage::makeDosingMode(QWidget* page) {
    auto* box = new QGroupBox(page);
    KeepText(box, PageText(QT_TRANSLATE_NOOP("Pages", "Способ внесения:")));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(1);
    // Both options have the box as parent, which makes Qt treat them as exclusive without a button
    // group.
    powders_ = new QRadioButton(box);
    KeepText(powders_, PageText(QT_TRANSLATE_NOOP("Pages", "Порошки")));
    powders_->setObjectName(QStringLiteral("AddsRadioButton1"));
    // Checked before the constructor connects the options, so showDosingMode() does not run for
    // it.
    powders_->setChecked(true);
    solution_ = new QRadioButton(box);
    KeepText(solution_, PageText(QT_TRANSLATE_NOOP("Pages", "Раствор")));
    solution_->setObjectName(QStringLiteral("AddsRadioButton2"));
    grid->addWidget(powders_, 0, 0, Qt::AlignLeft);
    grid->addWidget(solution_, 1, 0, Qt::AlignLeft);

    // The solution fields stand to the right of the options, each under its label.
    solutionVolume_ = MakeNumericField(kSolutionVolume, box);
    solutionVolumeLabel_ = MakeFieldLabel(PageText(kSolutionVolume.label), solutionVolume_, box,
                                          kSolutionVolume.labelName);
    dosedVolume_ = MakeNumericField(kDosedVolume, box);
    dosedVolumeLabel_ =
        MakeFieldLabel(PageText(kDosedVolume.label), dosedVolume_, box, kDosedVolume.labelName);
    grid->addWidget(solutionVolumeLabel_, 0, 1);
    grid->addWidget(solutionVolume_, 1, 1);
    grid->addWidget(dosedVolumeLabel_, 0, 2);
    grid->addWidget(dosedVolume_, 1, 2);
    grid->setColumnStretch(0, 1);
    for (QWidget* widget : std::array<QWidget*, 4>{solutionVolumeLabel_, solutionVolume_,
                                                   dosedVolumeLabel_, dosedVolume_}) {
        // Matches the initial choice of powders. A different initial option would need these
        // fields to start visible.
        widget->setVisible(false);
    }
    return box;
}

void NutrientsPage::showDosingMode() {
    // The options exclude each other, so the state of this one settles the mode.
    const bool solution = solution_->isChecked();
    solutionVolumeLabel_->setVisible(solution);
    solutionVolume_->setVisible(solution);
    dosedVolumeLabel_->setVisible(solution);
    dosedVolume_->setVisible(solution);
    EmptyResults(results_);
}

void NutrientsPage::calculate() {
    std::array<NutrientRowChoice, kNutrientRowCount> rows;
    for (int row = 0; row < kNutrientRowCount; ++row) {
        // A list without a choice gives the index -1, and its row is still passed so that the
        // positions stay in step with kSaltRows.
        rows[row] = {salts_[row]->currentIndex(), masses_[row]->value()};
    }
    const DosingMode mode = solution_->isChecked() ? DosingMode::Solution : DosingMode::Powders;
    // Both solution volumes are passed in either mode, as hidden fields keep their values; the
    // mode tells the calculation how the salts are dosed.
    const NutrientResults ppm = NutrientConcentrations(rows, mode, solutionVolume_->value(),
                                                       dosedVolume_->value(), tankVolume_->value());
    for (int n = 0; n < kNutrientCount; ++n) {
        // A nutrient no chosen salt carries keeps its (emptied) field.
        if (ppm[n] != 0) {
            // The test above looks at the unrounded value, so even an amount too small for two
            // decimal places is written.
            WriteResult(results_[n], ppm[n], {2});
        }
    }
}

}  // namespace

// The pointer is not kept because the page owns the new object as its parent. The constructor
// installs a layout on the page, so call this once for a page that has none.
void FillNutrientsPage(QWidget* page) {
    new NutrientsPage(page);
}

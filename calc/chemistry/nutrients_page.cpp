/*
 * Builds the page on which the keeper picks salts, enters their masses and the water volumes, and
 * reads the ppm they add. The constructor lets the make functions create the widgets and store
 * them in members, then arranges them, sets the tab order and connects the signals. A change of an
 * input goes through its handler to clearResults, so figures on show do not outlive the inputs
 * they came from. The button leads to BitBtn19Click, which gathers the inputs, calls
 * NutrientConcentrations and fills in the results that are not 0.
 */
#include "nutrients_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "nutrients.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// One row of salts per nutrient: the nutrient's label, its list and its mass.
struct SaltRowSpec {
    // Converted with fromUtf8 because it holds Cyrillic text; listName is plain Latin and becomes
    // the object name of the list.
    const char* nutrient;
    const char* listName;
    NumericSpec mass;
};

NumericSpec MassSpec(const char* name) {
    return {name, "Масса (гр.):", kFloat, 0, 0, 100000, 1, 2};
}

// The index here is the row passed to SaltListItems and, on calculation, to
// NutrientConcentrations, so the order has to follow the salt lists in nutrients.cpp. Swapping two
// entries would put a nutrient's label beside another nutrient's list.
const SaltRowSpec kSaltRows[kNutrientRowCount] = {
    {"Нитрат NO3:", "AddsFormaComboBox1", MassSpec("AddsMassRxSpinEdit1")},
    {"Фосфат PO4:", "AddsFormaComboBox2", MassSpec("AddsMassRxSpinEdit2")},
    {"Калий K:", "AddsFormaComboBox3", MassSpec("AddsMassRxSpinEdit3")},
    {"Кальций Ca:", "AddsFormaComboBox4", MassSpec("AddsMassRxSpinEdit4")},
    {"Магний Mg:", "AddsFormaComboBox5", MassSpec("AddsMassRxSpinEdit5")},
    {"Железо Fe:", "AddsFormaComboBox6", MassSpec("AddsMassRxSpinEdit6")},
};

// The results, in the order of Nutrient.
const ResultSpec kResults[kNutrientCount] = {
    {"AddsEdit1", "Нитрат NO3 (ppm):"}, {"AddsEdit2", "Фосфат PO4 (ppm):"},
    {"AddsEdit3", "Калий K (ppm):"},    {"AddsEdit4", "Кальций Ca (ppm):"},
    {"AddsEdit5", "Магний Mg (ppm):"},  {"AddsEdit6", "Железо Fe (ppm):"},
};

// The two solution fields carry a name for their label as well, which makeDosingMode passes on to
// MakeFieldLabel. The tank volume has none.
const NumericSpec kSolutionVolume = {
    "AddsRxSpinEdit1", "Объем раствора (мл.):", kInteger, 1000, 0, 100000, 5, 2, "AddsLabel1"};
const NumericSpec kDosedVolume = {
    "AddsRxSpinEdit2", "Вносится раствора (мл.):", kInteger, 20, 0, 10000, 5, 2, "AddsLabel2"};
const NumericSpec kTankVolume = {
    "AddsRxSpinEdit3", "Объем воды аквариума (л.):", kInteger, 100, 0, 1000000, 10};

constexpr int kResultsWidth = 170;

}  // namespace

NutrientsPage::NutrientsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet5"));

    // These calls fill the pointer members that the tab order and the connections below use, so
    // they have to come first. Since nothing is connected yet, the initial settings they make run
    // no handler of this page.
    QWidget* saltRows = makeSaltRows();
    QWidget* results = makeResults();
    QWidget* dosingMode = makeDosingMode();

    auto* tank = new QWidget(this);
    auto* tankLayout = new QVBoxLayout(tank);
    tankLayout->setContentsMargins(0, 0, 0, 0);
    tankVolume_ = MakeNumericField(kTankVolume, tank);
    tankLayout->addWidget(MakeFieldLabel(QString::fromUtf8(kTankVolume.label), tankVolume_, tank));
    tankLayout->addWidget(tankVolume_);

    auto* calculate = new QPushButton(QStringLiteral("Рассчитать!"), this);
    calculate->setObjectName(QStringLiteral("BitBtn19"));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    calculate->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setVerticalSpacing(4);
    layout->addWidget(saltRows, 0, 0);
    layout->addWidget(results, 0, 1);
    layout->addWidget(dosingMode, 1, 0);
    layout->addWidget(tank, 1, 1, Qt::AlignTop);
    layout->addWidget(calculate, 2, 0, 1, 2);
    // Column 2 and row 3 hold no widgets. They take up the spare space, which keeps the groups
    // together at the top left when the page grows.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);

    // Tab goes through the inputs as they are read, top to bottom, then to the
    // button and the results, as on the other calculator pages.
    QWidget* previous = nullptr;
    // Links each widget to the one passed just before it, so the order of the calls is the tab
    // order: first list, first mass, second list and so on. The first call has no predecessor and
    // is only remembered.
    const auto follow = [&previous](QWidget* next) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (int row = 0; row < kNutrientRowCount; ++row) {
        follow(salts_[row]);
        follow(masses_[row]);
    }
    // The members have different pointer types, so the array names their common base QWidget. The
    // solution fields belong to the chain even while hidden, because Qt passes over hidden widgets
    // when Tab is pressed.
    for (QWidget* input :
         std::array<QWidget*, 5>{powders_, solution_, solutionVolume_, dosedVolume_, tankVolume_}) {
        follow(input);
    }
    follow(calculate);
    for (ResultField* result : results_) {
        follow(result);
    }

    // A switch of mode makes both radio buttons emit toggled, one with false and one with true.
    // Acting on true alone runs showDosingMode once per switch.
    connect(powders_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            AddsRadioButton1Click();
        }
    });
    connect(solution_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            AddsRadioButton2Click();
        }
    });
    // The lists report a selection the user makes, as the change handlers expect.
    connect(salts_[0], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox1Change);
    connect(salts_[1], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox2Change);
    connect(salts_[2], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox3Change);
    connect(salts_[3], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox4Change);
    connect(salts_[4], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox5Change);
    connect(salts_[5], &QComboBox::activated, this, &NutrientsPage::AddsFormaComboBox6Change);
    // Unlike activated on the lists, textChanged also fires when code sets the text. Code that
    // selects a list item therefore has to empty the results itself, while code that fills in a
    // mass or a volume does not.
    connect(masses_[0], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit1Change);
    connect(masses_[1], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit2Change);
    connect(masses_[2], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit3Change);
    connect(masses_[3], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit4Change);
    connect(masses_[4], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit5Change);
    connect(masses_[5], &QLineEdit::textChanged, this, &NutrientsPage::AddsMassRxSpinEdit6Change);
    connect(solutionVolume_, &QLineEdit::textChanged, this, &NutrientsPage::AddsRxSpinEdit1Change);
    connect(dosedVolume_, &QLineEdit::textChanged, this, &NutrientsPage::AddsRxSpinEdit2Change);
    connect(tankVolume_, &QLineEdit::textChanged, this, &NutrientsPage::AddsRxSpinEdit3Change);
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn19Click(); }); });
}

QWidget* NutrientsPage::makeSaltRows() {
    auto* box = new QGroupBox(QStringLiteral("Удобрения/микроэлементы"), this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(0);
    for (int row = 0; row < kNutrientRowCount; ++row) {
        const SaltRowSpec& saltRow = kSaltRows[row];
        const QString nutrient = QString::fromUtf8(saltRow.nutrient);

        auto* list = new QComboBox(box);
        list->setObjectName(QString::fromLatin1(saltRow.listName));
        // The items go in unsorted and without extras because the index in the combo box is later
        // sent as NutrientRowChoice::item. A string_view need not end in a null character, so the
        // size is passed along.
        for (const std::string_view item : SaltListItems(row)) {
            list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
        }
        // Has to follow the filling: a combo box selects the first item added to it while empty.
        // The index -1 means that no salt is chosen.
        list->setCurrentIndex(-1);
        salts_[row] = list;

        NumericField* mass = MakeNumericField(saltRow.mass, box);
        masses_[row] = mass;

        // The captions above the list and the field repeat on every row; the
        // accessible names join the nutrient to them to tell the rows apart.
        const int top = 2 * row;
        const QString form = QStringLiteral("Форма:");
        const QString massCaption = QString::fromUtf8(saltRow.mass.label);
        grid->addWidget(MakeFieldLabel(form, list, box), top, 1);
        grid->addWidget(MakeFieldLabel(massCaption, mass, box), top, 3);
        list->setAccessibleName(nutrient + QLatin1Char(' ') + form);
        mass->setAccessibleName(nutrient + QLatin1Char(' ') + massCaption);
        auto* nutrientLabel = new QLabel(nutrient, box);
        nutrientLabel->setBuddy(list);
        auto* amountLabel = new QLabel(QStringLiteral("Кол-во:"), box);
        amountLabel->setBuddy(mass);
        grid->addWidget(nutrientLabel, top + 1, 0);
        grid->addWidget(list, top + 1, 1);
        grid->addWidget(amountLabel, top + 1, 2);
        grid->addWidget(mass, top + 1, 3);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* NutrientsPage::makeResults() {
    auto* box = new QGroupBox(QStringLiteral("Вы вносите (ppm.):"), this);
    PageColumn column(box, kResultsWidth);
    // The index is the value of Nutrient, and BitBtn19Click writes ppm[n] into results_[n], so
    // kResults has to keep the order of that enum.
    for (int n = 0; n < kNutrientCount; ++n) {
        results_[n] = column.addResult(kResults[n]);
    }
    return box;
}

QWidget* NutrientsPage::makeDosingMode() {
    auto* box = new QGroupBox(QStringLiteral("Способ внесения:"), this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(1);
    // The two radio buttons share the parent box, which makes them exclude each other without a
    // button group.
    powders_ = new QRadioButton(QStringLiteral("Порошки"), box);
    powders_->setObjectName(QStringLiteral("AddsRadioButton1"));
    powders_->setChecked(true);
    solution_ = new QRadioButton(QStringLiteral("Раствор"), box);
    solution_->setObjectName(QStringLiteral("AddsRadioButton2"));
    grid->addWidget(powders_, 0, 0, Qt::AlignLeft);
    grid->addWidget(solution_, 1, 0, Qt::AlignLeft);

    // The solution fields stand to the right of the options, each under its label.
    solutionVolume_ = MakeNumericField(kSolutionVolume, box);
    solutionVolumeLabel_ = MakeFieldLabel(QString::fromUtf8(kSolutionVolume.label), solutionVolume_,
                                          box, kSolutionVolume.labelName);
    dosedVolume_ = MakeNumericField(kDosedVolume, box);
    dosedVolumeLabel_ = MakeFieldLabel(QString::fromUtf8(kDosedVolume.label), dosedVolume_, box,
                                       kDosedVolume.labelName);
    grid->addWidget(solutionVolumeLabel_, 0, 1);
    grid->addWidget(solutionVolume_, 1, 1);
    grid->addWidget(dosedVolumeLabel_, 0, 2);
    grid->addWidget(dosedVolume_, 1, 2);
    grid->setColumnStretch(0, 1);
    // Matches the preselected powders option. The toggled handlers are connected later, so
    // showDosingMode does not run during construction and the fields have to be hidden here.
    for (QWidget* widget : std::array<QWidget*, 4>{solutionVolumeLabel_, solutionVolume_,
                                                   dosedVolumeLabel_, dosedVolume_}) {
        widget->setVisible(false);
    }
    return box;
}

// Takes the mode from solution_ instead of a parameter, so the handlers of both radio buttons can
// share it. Hiding the fields leaves their values in place, and they are back when the solution
// mode is chosen again.
void NutrientsPage::showDosingMode() {
    const bool solution = solution_->isChecked();
    solutionVolumeLabel_->setVisible(solution);
    solutionVolume_->setVisible(solution);
    dosedVolumeLabel_->setVisible(solution);
    dosedVolume_->setVisible(solution);
    clearResults();
}

void NutrientsPage::clearResults() {
    for (ResultField* result : results_) {
        result->clear();
    }
}

// The results are computed before a field is written, so a FloatingPointFault, as for a tank
// volume of 0, passes to the caller and leaves the result fields as they were. With 10 g of KNO3
// as powder in 100 litres, NO3 gets 61.33 and K 38.67, and the other four fields are left alone.
void NutrientsPage::BitBtn19Click() {
    std::array<NutrientRowChoice, kNutrientRowCount> rows;
    for (int row = 0; row < kNutrientRowCount; ++row) {
        // A list without a selection gives -1, and the mass beside it is then ignored.
        rows[row] = {salts_[row]->currentIndex(), masses_[row]->value()};
    }
    // The solution volumes are passed in both modes, hidden or not; the mode decides whether they
    // count.
    const DosingMode mode = solution_->isChecked() ? DosingMode::Solution : DosingMode::Powders;
    const NutrientResults ppm = NutrientConcentrations(rows, mode, solutionVolume_->value(),
                                                       dosedVolume_->value(), tankVolume_->value());
    for (int n = 0; n < kNutrientCount; ++n) {
        // A nutrient no chosen salt carries keeps its (emptied) field.
        if (ppm[n] != 0) {
            // Also skipped for a chosen salt with a mass of 0 and, in solution mode, for a dosed
            // volume of 0, since the ppm is exactly 0 there too.
            results_[n]->setText(FormatFixedText(ppm[n], 8, 2));
        }
    }
}

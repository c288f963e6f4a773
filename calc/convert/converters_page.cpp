/*
 * Builds the unit converters page from a table and runs its conversions. Each row of kConverters
 * describes one group: two fields, their units, and the names and click handlers of two buttons.
 * The constructor turns the rows into widgets, keeps the fields in left_ and right_, and connects
 * each button to its handler through RunCalculation. A handler picks a conversion and a direction,
 * and Convert reads one field, calls ConvertUnit and writes the other.
 */
#include "converters_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// One group of the page: a field and its unit at each side, the two buttons
// between them.
struct ConverterGroup {
    // The captions and units hold non-ASCII text and are read with fromUtf8; the button names are
    // plain Latin and become object names.
    const char* caption;
    NumericSpec left;
    const char* leftUnit;
    NumericSpec right;
    const char* rightUnit;
    const char* forwardButton;   // ">", left into right
    const char* backwardButton;  // "<", right into left
    // Pointers to members, so that the table can be a constant outside the class; the
    // constructor's lambdas call them on their own page.
    void (ConvertersPage::*forward)();
    void (ConvertersPage::*backward)();
};

// The fields have no limits; the length fields keep the usual two decimals.
const ConverterGroup kConverters[] = {
    {"Температура",
     {"ConvertTCRxSpinEdit", "", kFloat, 26.0L, 0, 0, 1, 1},
     "°C",
     {"ConvertTFRxSpinEdit", "", kFloat, 78.8L, 0, 0, 1, 1},
     "°F",
     "BitBtn5",
     "BitBtn6",
     &ConvertersPage::BitBtn5Click,
     &ConvertersPage::BitBtn6Click},
    {"Щелочность",
     {"ConvertKHRxSpinEdit", "", kFloat, 8.0L, 0, 0, 0.1L, 1},
     "°dKH",
     {"ConvertAlkRxSpinEdit", "", kFloat, 2.9L, 0, 0, 0.1L, 1},
     "mEq/L",
     "BitBtn7",
     "BitBtn8",
     &ConvertersPage::BitBtn7Click,
     &ConvertersPage::BitBtn8Click},
    {"Объем",
     {"ConvertVolLRxSpinEdit", "", kFloat, 400.0L, 0, 0, 1, 1},
     "л.",
     {"ConvertVolGRxSpinEdit", "", kFloat, 105.7L, 0, 0, 1, 1},
     "Галл.",
     "BitBtn9",
     "BitBtn10",
     &ConvertersPage::BitBtn9Click,
     &ConvertersPage::BitBtn10Click},
    {"Масса",
     {"ConvertMassGRxSpinEdit", "", kFloat, 1000.0L, 0, 0, 1, 1},
     "гр.",
     {"ConvertMassOzRxSpinEdit", "", kFloat, 35.3L, 0, 0, 1, 1},
     "Унции",
     "BitBtn11",
     "BitBtn12",
     &ConvertersPage::BitBtn11Click,
     &ConvertersPage::BitBtn12Click},
    {"Длина",
     {"ConvertLenghtSRxSpinEdit", "", kFloat, 100.00L, 0, 0, 1, 2},
     "см.",
     {"ConvertLenghtDRxSpinEdit", "", kFloat, 39.37L, 0, 0, 1, 2},
     "Дюймы",
     "BitBtn13",
     "BitBtn14",
     &ConvertersPage::BitBtn13Click,
     &ConvertersPage::BitBtn14Click},
};

// One width for every unit label, long or short, so that the buttons and right-hand fields line up
// from group to group.
constexpr int kUnitWidth = 76;

// The style hint lets Qt pick another serif face where the named one is not installed. The size is
// in pixels, like the fixed sizes of the fields and buttons that the text must fit.
QFont SerifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Appends the field and then its unit to the row, so the order of the calls is the order on the
// screen. The field is returned because the handlers need it later.
NumericField* AddField(const NumericSpec& settings, const char* unit, QGroupBox* box,
                       QHBoxLayout* row) {
    NumericField* field = MakeNumericField(settings, box);
    field->setFont(SerifFont(24, false));
    field->setFixedSize(105, 35);
    QLabel* label = MakeFieldLabel(QString::fromUtf8(unit), field, box);
    // Starts from the label's own font, so that only its size and weight change and the family
    // stays.
    QFont unitFont = label->font();
    unitFont.setPixelSize(16);
    unitFont.setBold(true);
    label->setFont(unitFont);
    label->setFixedWidth(kUnitWidth);
    row->addWidget(field);
    row->addWidget(label);
    return field;
}

QPushButton* AddButton(const char* name, const QString& caption, QGroupBox* box,
                       QVBoxLayout* buttons) {
    auto* button = new QPushButton(caption, box);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter can press an auto-default button. With both flags off, Enter in a field
    // does not start a conversion in a direction nobody chose.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFont(SerifFont(21, true));
    button->setFixedSize(89, 16);
    buttons->addWidget(button);
    return button;
}

}  // namespace

ConvertersPage::ConvertersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet13"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    // The same index serves kConverters, left_ and right_, so the rows must stand in the order of
    // Pair. BitBtn7Click, for example, uses index 1, Alkalinity, and the second row must be the
    // alkalinity group. A new group needs both a row and an enumerator before kPairs.
    for (int pair = 0; pair < kPairs; ++pair) {
        const ConverterGroup& group = kConverters[pair];
        auto* box = new QGroupBox(QString::fromUtf8(group.caption), this);
        auto* row = new QHBoxLayout(box);
        left_[pair] = AddField(group.left, group.leftUnit, box, row);
        // Has no parent until addLayout below hands it to the row; the buttons in it already
        // belong to the box.
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(2);
        QPushButton* forward = AddButton(group.forwardButton, QStringLiteral(">"), box, buttons);
        QPushButton* backward = AddButton(group.backwardButton, QStringLiteral("<"), box, buttons);
        // Read out as what they convert, not as the signs they show.
        const QString leftUnit = QString::fromUtf8(group.leftUnit);
        const QString rightUnit = QString::fromUtf8(group.rightUnit);
        forward->setAccessibleName(leftUnit + QStringLiteral(" → ") + rightUnit);
        backward->setAccessibleName(rightUnit + QStringLiteral(" → ") + leftUnit);
        row->addLayout(buttons);
        row->addSpacing(8);
        right_[pair] = AddField(group.right, group.rightUnit, box, row);
        // A unit alone says little: the fields are named with their quantity.
        const QString quantity = QString::fromUtf8(group.caption);
        left_[pair]->setAccessibleName(quantity + QStringLiteral(", ") + leftUnit);
        right_[pair]->setAccessibleName(quantity + QStringLiteral(", ") + rightUnit);
        row->addStretch(1);
        page->addWidget(box);

        // The handler is copied into the outer lambda because the loop's variables are gone when a
        // click comes. The inner lambda captures by reference, so RunCalculation has to call it
        // before returning.
        connect(forward, &QPushButton::clicked, this,
                [this, handler = group.forward] { RunCalculation([&] { (this->*handler)(); }); });
        connect(backward, &QPushButton::clicked, this,
                [this, handler = group.backward] { RunCalculation([&] { (this->*handler)(); }); });
    }
    // Takes up the spare height, so that the groups stay together at the top.
    page->addStretch(1);
}

// The conversion is finished before the target is touched, so a fault raised in it leaves the
// target's old value in place.
void ConvertersPage::Convert(UnitConversion conversion, const NumericField* from,
                             NumericField* to) {
    to->setValue(ConvertUnit(conversion, from->value()));
}

void ConvertersPage::BitBtn5Click() {
    Convert(UnitConversion::CelsiusToFahrenheit, left_[Temperature], right_[Temperature]);
}
void ConvertersPage::BitBtn6Click() {
    Convert(UnitConversion::FahrenheitToCelsius, right_[Temperature], left_[Temperature]);
}
// The starting 8.0 °dKH gives 2.853, which the field shows as 2.9.
void ConvertersPage::BitBtn7Click() {
    Convert(UnitConversion::DkhToMilliequivalents, left_[Alkalinity], right_[Alkalinity]);
}
// Works from the rounded field: 2.9 mEq/L gives 8.13, so 8.0 °dKH sent there and back ends as 8.1.
void ConvertersPage::BitBtn8Click() {
    Convert(UnitConversion::MilliequivalentsToDkh, right_[Alkalinity], left_[Alkalinity]);
}
void ConvertersPage::BitBtn9Click() {
    Convert(UnitConversion::LitresToGallons, left_[Volume], right_[Volume]);
}
void ConvertersPage::BitBtn10Click() {
    Convert(UnitConversion::GallonsToLitres, right_[Volume], left_[Volume]);
}
void ConvertersPage::BitBtn11Click() {
    Convert(UnitConversion::GramsToOunces, left_[Mass], right_[Mass]);
}
void ConvertersPage::BitBtn12Click() {
    Convert(UnitConversion::OuncesToGrams, right_[Mass], left_[Mass]);
}
void ConvertersPage::BitBtn13Click() {
    Convert(UnitConversion::CentimetresToInches, left_[Length], right_[Length]);
}
void ConvertersPage::BitBtn14Click() {
    Convert(UnitConversion::InchesToCentimetres, right_[Length], left_[Length]);
}

// "Общие": five two-way unit converters. Each ">" button converts the left
// field of its group into the right one, each "<" the right one into the left
// one; the converted value is written into the other field, rounded to that
// field's decimals, and a later conversion starts from that rounded value.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/convert/unit_conversions.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/page_builder.h"
#include "ui/result_field.h"

namespace {

// One group of the page: a field and its unit at each side, the two buttons
// between them and what each of them converts.
struct ConverterGroup {
    const char* caption;
    NumericSpec left;
    const char* leftUnit;
    NumericSpec right;
    const char* rightUnit;
    const char* forwardButton;   // ">", left into right
    const char* backwardButton;  // "<", right into left
    UnitConversion forward;
    UnitConversion backward;
};

// The fields have no limits; the length fields keep the usual two decimals.
const ConverterGroup kConverters[] = {
    {QT_TRANSLATE_NOOP("Pages", "Температура"),
     {"ConvertTCRxSpinEdit", "", kFloat, 26.0L, 0, 0, 1, 1},
     "°C",
     {"ConvertTFRxSpinEdit", "", kFloat, 78.8L, 0, 0, 1, 1},
     "°F",
     "BitBtn5",
     "BitBtn6",
     UnitConversion::CelsiusToFahrenheit,
     UnitConversion::FahrenheitToCelsius},
    {QT_TRANSLATE_NOOP("Pages", "Щелочность"),
     {"ConvertKHRxSpinEdit", "", kFloat, 8.0L, 0, 0, 0.1L, 1},
     "°dKH",
     {"ConvertAlkRxSpinEdit", "", kFloat, 2.9L, 0, 0, 0.1L, 1},
     "mEq/L",
     "BitBtn7",
     "BitBtn8",
     UnitConversion::DkhToMilliequivalents,
     UnitConversion::MilliequivalentsToDkh},
    {QT_TRANSLATE_NOOP("Pages", "Объем"),
     {"ConvertVolLRxSpinEdit", "", kFloat, 400.0L, 0, 0, 1, 1},
     QT_TRANSLATE_NOOP("Pages", "л."),
     {"ConvertVolGRxSpinEdit", "", kFloat, 105.7L, 0, 0, 1, 1},
     QT_TRANSLATE_NOOP("Pages", "Галл."),
     "BitBtn9",
     "BitBtn10",
     UnitConversion::LitresToGallons,
     UnitConversion::GallonsToLitres},
    {QT_TRANSLATE_NOOP("Pages", "Масса"),
     {"ConvertMassGRxSpinEdit", "", kFloat, 1000.0L, 0, 0, 1, 1},
     QT_TRANSLATE_NOOP("Pages", "гр."),
     {"ConvertMassOzRxSpinEdit", "", kFloat, 35.3L, 0, 0, 1, 1},
     QT_TRANSLATE_NOOP("Pages", "Унции"),
     "BitBtn11",
     "BitBtn12",
     UnitConversion::GramsToOunces,
     UnitConversion::OuncesToGrams},
    {QT_TRANSLATE_NOOP("Pages", "Длина"),
     {"ConvertLenghtSRxSpinEdit", "", kFloat, 100.00L, 0, 0, 1, 2},
     QT_TRANSLATE_NOOP("Pages", "см."),
     {"ConvertLenghtDRxSpinEdit", "", kFloat, 39.37L, 0, 0, 1, 2},
     QT_TRANSLATE_NOOP("Pages", "Дюймы"),
     "BitBtn13",
     "BitBtn14",
     UnitConversion::CentimetresToInches,
     UnitConversion::InchesToCentimetres},
};

constexpr int kUnitWidth = 76;

// The fields show values of up to seven digits before the separator whole.
constexpr int kIntegerDigits = 7;
// QLineEdit scrolls a text that leaves no room for the cursor after it.
constexpr int kCursorWidth = 1;

QFont SerifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The most decimals of any field.
int MostDecimals() {
    int most = 0;
    for (const ConverterGroup& group : kConverters) {
        most = std::max({most, group.left.decimal, group.right.decimal});
    }
    return most;
}

// The width at which `field` shows the widest value of any field
// (kIntegerDigits nines, the most decimals, a minus sign) without scrolling
// it: the line edit's own margins and frame (LineEditWidthFor) and the
// cursor's pixel after the text. Every field has this width, so that the
// groups' buttons and units line up.
int FieldWidth(const NumericField* field) {
    const int decimals = MostDecimals();
    const long double widest = -(std::pow(10.0L, kIntegerDigits) - std::pow(10.0L, -decimals));
    return LineEditWidthFor(field, FormatFixedText(widest, 15, decimals)) + kCursorWidth;
}

NumericField* AddField(const NumericSpec& settings, const char* unit, QGroupBox* box,
                       QHBoxLayout* row) {
    NumericField* field = MakeNumericField(settings, box);
    field->setFont(SerifFont(24, false));
    field->setFixedSize(FieldWidth(field), 35);
    QLabel* label = MakeFieldLabel(PageText(unit), field, box);
    QFont unitFont = label->font();
    unitFont.setPixelSize(16);
    unitFont.setBold(true);
    label->setFont(unitFont);
    label->setFixedWidth(kUnitWidth);
    row->addWidget(field);
    row->addWidget(label);
    return field;
}

QPushButton* AddButton(const char* name, const char* caption, QGroupBox* box,
                       QVBoxLayout* buttons) {
    QPushButton* button = MakeButton(name, PageText(caption), box);
    button->setFont(SerifFont(21, true));
    button->setFixedSize(89, 16);
    buttons->addWidget(button);
    return button;
}

// The accessible names of a group's fields and buttons, in the language of
// the interface.
void NameInputs(const ConverterGroup& group, NumericField* left, NumericField* right,
                QPushButton* forward, QPushButton* backward) {
    const auto name = [&group, left, right, forward, backward] {
        const QString quantity = PageText(group.caption).translated();
        const QString leftUnit = PageText(group.leftUnit).translated();
        const QString rightUnit = PageText(group.rightUnit).translated();
        // A unit alone says little: the fields are named with their quantity.
        left->setAccessibleName(quantity + QStringLiteral(", ") + leftUnit);
        right->setAccessibleName(quantity + QStringLiteral(", ") + rightUnit);
        // The buttons are read out as what they convert, not as the signs they show.
        forward->setAccessibleName(leftUnit + QStringLiteral(" → ") + rightUnit);
        backward->setAccessibleName(rightUnit + QStringLiteral(" → ") + leftUnit);
    };
    name();
    OnLanguageChange(left, name);
}

// The groups, each with a field at either side of its two buttons, do not fit
// the engine's columns: this page keeps its own layout, wired with the
// engine's helpers.
class ConvertersPage : public QObject {
public:
    explicit ConvertersPage(QWidget* page);

private:
    // A click of `button` converts the value of `from` into `to`.
    void wire(QPushButton* button, UnitConversion conversion, const NumericField* from,
              NumericField* to);
};

ConvertersPage::ConvertersPage(QWidget* page) : QObject(page) {
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    // Tab goes through the groups from top to bottom, and in each from the
    // left field over ">" and "<" to the right field.
    QList<QWidget*> tabOrder;
    for (const ConverterGroup& group : kConverters) {
        auto* box = new QGroupBox(page);
        KeepText(box, PageText(group.caption));
        auto* row = new QHBoxLayout(box);
        NumericField* left = AddField(group.left, group.leftUnit, box, row);
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(2);
        QPushButton* forward = AddButton(group.forwardButton, ">", box, buttons);
        QPushButton* backward = AddButton(group.backwardButton, "<", box, buttons);
        row->addLayout(buttons);
        row->addSpacing(8);
        NumericField* right = AddField(group.right, group.rightUnit, box, row);
        NameInputs(group, left, right, forward, backward);
        row->addStretch(1);
        pageLayout->addWidget(box);

        wire(forward, group.forward, left, right);
        wire(backward, group.backward, right, left);
        tabOrder << left << forward << backward << right;
    }
    pageLayout->addStretch(1);
    SetTabOrder(tabOrder);
}

void ConvertersPage::wire(QPushButton* button, UnitConversion conversion, const NumericField* from,
                          NumericField* to) {
    OnCalculate(button, this,
                [conversion, from, to] { to->setValue(ConvertUnit(conversion, from->value())); });
}

}  // namespace

void FillConvertersPage(QWidget* page) {
    new ConvertersPage(page);
}

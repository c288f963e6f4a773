/*
 * Turns tables of settings into widgets and stacks them in fixed-width columns. PageColumn creates
 * each widget as a child of the current column or of a group box in it, so Qt's parent ownership
 * deletes them and the builder itself holds plain pointers. Calls append from top to bottom, and
 * startNextColumn() redirects later calls to a fresh column. Texts go through KeepText or
 * KeepAccessibleName rather than plain setters, which is what lets them follow the language.
 */
#include "page_builder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The limits are handed to the constructor before the default value is set, so setValue() already
// clamps and formats it by them.
NumericField* MakeNumericField(const NumericSpec& numeric, QWidget* parent) {
    NumericField::Settings settings;
    settings.type = numeric.type;
    settings.minValue = numeric.minValue;
    settings.maxValue = numeric.maxValue;
    settings.increment = numeric.increment;
    settings.decimal = numeric.decimal;
    auto* field = new NumericField(settings, parent);
    field->setObjectName(QString::fromLatin1(numeric.name));
    field->setValue(numeric.value);
    return field;
}

QLabel* MakeFieldLabel(UiText text, QWidget* field, QWidget* parent, const char* labelName) {
    auto* label = new QLabel(parent);
    if (labelName) {
        label->setObjectName(QString::fromLatin1(labelName));
    }
    // The buddy has to be set before SetFieldLabel(), which finds the field through it to give it
    // the accessible name.
    label->setBuddy(field);
    SetFieldLabel(label, text);
    return label;
}

void SetFieldLabel(QLabel* label, UiText text) {
    KeepText(label, text);
    if (QWidget* field = label->buddy()) {
        KeepAccessibleName(field, text);
    }
}

UiText CalculateCaption() {
    return PageText(QT_TRANSLATE_NOOP("Pages", "Рассчитать!"));
}

PageColumn::PageColumn(QWidget* page, int width, QMargins margins)
    : pageLayout_(new QHBoxLayout(page)), page_(page) {
    pageLayout_->setContentsMargins(margins);
    // This stretch must exist before the first makeColumn(), which inserts in front of the
    // layout's last item.
    pageLayout_->addStretch(1);
    makeColumn(width);
}

// Replaces column_ and layout_, so later add calls fill the new column; the earlier one stays on
// the page.
void PageColumn::makeColumn(int width) {
    column_ = new QWidget(page_);
    layout_ = new QVBoxLayout(column_);
    // Columns stand side by side at the left; the stretch after them keeps
    // the rest of the page empty.
    pageLayout_->insertWidget(pageLayout_->count() - 1, column_, 0, Qt::AlignTop);
    column_->setFixedWidth(width);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(3);
}

void PageColumn::startNextColumn(int width) {
    // With one column the items are column and stretch; the gap goes in at index 1, then the new
    // column at index 2, and the stretch stays last. The compact setting carries over.
    pageLayout_->insertSpacing(pageLayout_->count() - 1, 12);
    makeColumn(width);
}

NumericField* PageColumn::addField(const NumericSpec& settings, QLabel** label) {
    NumericField* field = MakeNumericField(settings, column_);
    QLabel* fieldLabel =
        MakeFieldLabel(PageText(settings.label), field, column_, settings.labelName);
    if (label) {
        *label = fieldLabel;
    }
    layout_->addWidget(fieldLabel);
    layout_->addWidget(field);
    // The spacer is added even at height 0, because addNote() counts on a gap item standing last
    // in the layout.
    layout_->addSpacing(compact_ ? 0 : 4);
    lastField_ = field;
    return field;
}

QLabel* PageColumn::addNote(const char* name, const char* text) {
    auto* note = new QLabel(column_);
    KeepText(note, PageText(text));
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    // Right under the field, before the gap that ends the field.
    layout_->insertWidget(layout_->count() - 1, note);
    if (lastField_) {
        // The callback captures a copy of the pointer, so it depends neither on the builder's
        // lifetime nor on lastField_, which the next addField() changes.
        NumericField* field = lastField_;
        KeepText(field, QStringLiteral("accessibleDescription"), PageText(text),
                 [field](const QString& t) { field->setAccessibleDescription(t); });
    }
    return note;
}

QList<QRadioButton*> PageColumn::addOptions(const char* caption, const QList<OptionSpec>& options) {
    auto* box = new QGroupBox(column_);
    KeepText(box, PageText(caption));
    auto* boxLayout = new QVBoxLayout(box);
    if (compact_) {
        boxLayout->setContentsMargins(8, 2, 8, 2);
        boxLayout->setSpacing(0);
    }
    QList<QRadioButton*> buttons;
    for (const OptionSpec& option : options) {
        // Radio buttons with the same parent exclude each other, so the box forms the group. If
        // several options are marked checked, the last one wins. The returned list keeps the order
        // of the options.
        auto* button = new QRadioButton(box);
        KeepText(button, PageText(option.caption));
        button->setObjectName(QString::fromLatin1(option.name));
        button->setChecked(option.checked);
        button->setEnabled(option.enabled);
        boxLayout->addWidget(button);
        buttons.append(button);
    }
    layout_->addWidget(box);
    layout_->addSpacing(compact_ ? 0 : 4);
    return buttons;
}

QPushButton* MakeButton(const char* name, UiText caption, QWidget* parent) {
    auto* button = new QPushButton(parent);
    KeepText(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog a push button is auto-default unless told otherwise, so both properties are
    // cleared.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* PageColumn::addButton(const char* name, const char* caption) {
    QPushButton* button =
        MakeButton(name, caption ? PageText(caption) : CalculateCaption(), column_);
    layout_->addWidget(button);
    // This gap stays at 6 pixels in compact mode too.
    layout_->addSpacing(6);
    return button;
}

// Unlike addField(), it adds no gap after the field and leaves lastField_ alone; only the layout's
// spacing of 3 separates results.
ResultField* PageColumn::addResult(const ResultSpec& settings, QLabel** label) {
    auto* field = new ResultField(settings.look, column_);
    field->setObjectName(QString::fromLatin1(settings.name));
    QLabel* resultLabel = MakeFieldLabel(PageText(settings.label), field, column_);
    if (label) {
        *label = resultLabel;
    }
    layout_->addWidget(resultLabel);
    layout_->addWidget(field);
    return field;
}

void PageColumn::addWidget(QWidget* widget) {
    layout_->addWidget(widget);
}

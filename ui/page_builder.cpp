#include "page_builder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

QLabel* MakeFieldLabel(const QString& text, QWidget* field, QWidget* parent,
                       const char* labelName) {
    auto* label = new QLabel(text, parent);
    if (labelName) {
        label->setObjectName(QString::fromLatin1(labelName));
    }
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

PageColumn::PageColumn(QWidget* page, int width, QMargins margins)
    : pageLayout_(new QHBoxLayout(page)), page_(page) {
    pageLayout_->setContentsMargins(margins);
    pageLayout_->addStretch(1);
    makeColumn(width);
}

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
    pageLayout_->insertSpacing(pageLayout_->count() - 1, 12);
    makeColumn(width);
}

NumericField* PageColumn::addField(const NumericSpec& settings, QLabel** label) {
    NumericField* field = MakeNumericField(settings, column_);
    QLabel* fieldLabel =
        MakeFieldLabel(QString::fromUtf8(settings.label), field, column_, settings.labelName);
    if (label) {
        *label = fieldLabel;
    }
    layout_->addWidget(fieldLabel);
    layout_->addWidget(field);
    layout_->addSpacing(compact_ ? 0 : 4);
    lastField_ = field;
    return field;
}

QLabel* PageColumn::addNote(const char* name, const QString& text) {
    auto* note = new QLabel(text, column_);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    // Right under the field, before the gap that ends the field.
    layout_->insertWidget(layout_->count() - 1, note);
    if (lastField_) {
        lastField_->setAccessibleDescription(text);
    }
    return note;
}

QList<QRadioButton*> PageColumn::addOptions(const QString& caption,
                                            const QList<OptionSpec>& options) {
    auto* box = new QGroupBox(caption, column_);
    auto* boxLayout = new QVBoxLayout(box);
    if (compact_) {
        boxLayout->setContentsMargins(8, 2, 8, 2);
        boxLayout->setSpacing(0);
    }
    QList<QRadioButton*> buttons;
    for (const OptionSpec& option : options) {
        auto* button = new QRadioButton(QString::fromUtf8(option.caption), box);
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

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* PageColumn::addButton(const char* name, const QString& caption) {
    QPushButton* button = MakeButton(name, caption, column_);
    layout_->addWidget(button);
    layout_->addSpacing(6);
    return button;
}

ResultField* PageColumn::addResult(const ResultSpec& settings, QLabel** label) {
    auto* field = new ResultField(settings.look, column_);
    field->setObjectName(QString::fromLatin1(settings.name));
    QLabel* resultLabel = MakeFieldLabel(QString::fromUtf8(settings.label), field, column_);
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

#include "page_engine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/shadow_label.h"

void OnInputChange(QWidget* input, QObject* context, const std::function<void()>& action) {
    if (auto* field = qobject_cast<NumericField*>(input)) {
        QObject::connect(field, &QLineEdit::textChanged, context, action);
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        // Only the user's choices, every one of them, even of the item shown.
        QObject::connect(list, &QComboBox::activated, context, action);
    } else if (auto* option = qobject_cast<QRadioButton*>(input)) {
        // An option acts when it becomes selected.
        QObject::connect(option, &QRadioButton::toggled, context, [action](bool selected) {
            if (selected) {
                action();
            }
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(input)) {
        QObject::connect(check, &QCheckBox::toggled, context, action);
    }
}

void OnCalculate(QPushButton* button, QObject* context, const std::function<void()>& calculate) {
    QObject::connect(button, &QPushButton::clicked, context,
                     [calculate] { RunCalculation(calculate); });
}

long double PageInputs::number(int field) const {
    return page_.fields_.at(field)->value();
}

int PageInputs::optionValue(int group) const {
    const auto& buttons = page_.groups_.at(group);
    const auto& choices = page_.groupSettings_.at(group)->choices;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            return choices[i].value;
        }
    }
    return choices.front().value;
}

bool PageInputs::checked(int check) const {
    return page_.checks_.at(check)->isChecked();
}

int PageInputs::choice(int list) const {
    return page_.lists_.at(list)->currentIndex();
}

void PageResults::write(int result, long double value) {
    const ResultFormat& format = page_.formats_.at(result);
    const QString text = format.wholeNumber ? QString::number(static_cast<long long>(value))
                                            : FormatFixedText(value, 8, format.digits);
    writeText(result, text);
}

void PageResults::writeText(int result, const QString& text) {
    page_.results_.at(result)->setText(text);
}

void PageControls::setFieldEnabled(int field, bool enabled) {
    page_.fields_.at(field)->setEnabled(enabled);
}

void PageControls::setFieldLabel(int field, const QString& label) {
    page_.fieldLabels_.at(field)->setText(label);
    page_.fields_.at(field)->setAccessibleName(label);
}

void PageControls::setFieldValue(int field, long double value) {
    page_.fields_.at(field)->setValue(value);
}

namespace {

QList<OptionSpec> ToOptionSpecs(const OptionGroupSpec& group) {
    QList<OptionSpec> options;
    for (const OptionChoice& choice : group.choices) {
        options.append({choice.name, choice.caption, choice.checked, choice.enabled});
    }
    return options;
}

}  // namespace

CalculatorPage::CalculatorPage(QWidget* page, const PageDescription& description)
    : QObject(page), description_(description) {
    setObjectName(QStringLiteral("CalculatorPage"));
    QWidget* host = description.frame ? description.frame(page) : page;
    PageColumn column(host, description.columnWidth, description.margins);
    column.setCompact(description.compact);
    std::vector<QWidget*> inputs;  // whose changes follow and empty
    std::vector<QWidget*> optionInputs;

    for (const PageItem& item : description.items) {
        if (const auto* numeric = std::get_if<NumericSpec>(&item)) {
            QLabel* label = nullptr;
            NumericField* field = column.addField(*numeric, &label);
            fields_.push_back(field);
            fieldLabels_.push_back(label);
            inputs.push_back(field);
        } else if (const auto* note = std::get_if<NoteSpec>(&item)) {
            column.addNote(note->name, QString::fromUtf8(note->text));
        } else if (const auto* group = std::get_if<OptionGroupSpec>(&item)) {
            const QList<QRadioButton*> buttons =
                column.addOptions(QString::fromUtf8(group->caption), ToOptionSpecs(*group));
            groups_.emplace_back(buttons.begin(), buttons.end());
            groupSettings_.push_back(group);
            optionInputs.insert(optionInputs.end(), buttons.begin(), buttons.end());
        } else if (const auto* check = std::get_if<CheckSpec>(&item)) {
            auto* box = new QCheckBox(QString::fromUtf8(check->caption), column.column());
            box->setObjectName(QString::fromLatin1(check->name));
            box->setChecked(check->checked);
            column.addWidget(box);
            checks_.push_back(box);
            optionInputs.push_back(box);
        } else if (const auto* choiceList = std::get_if<ChoiceListSpec>(&item)) {
            auto* list = new QComboBox(column.column());
            list->setObjectName(QString::fromLatin1(choiceList->name));
            list->setEditable(false);
            // Closed, the list shows its longest item whole.
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            for (const char* text : choiceList->items) {
                list->addItem(QString::fromUtf8(text));
            }
            column.addWidget(
                MakeFieldLabel(QString::fromUtf8(choiceList->label), list, column.column()));
            column.addWidget(list);
            column.layout()->addSpacing(4);
            lists_.push_back(list);
            optionInputs.push_back(list);
        } else if (const auto* button = std::get_if<ButtonSpec>(&item)) {
            OnCalculate(column.addButton(button->name), this, [this] { calculate(); });
        } else if (const auto* result = std::get_if<PageResultSpec>(&item)) {
            ResultField* field = nullptr;
            if (result->paintedCaption) {
                const QString text = QString::fromUtf8(result->label);
                auto* caption = new ShadowLabel(text, column.column());
                caption->setTextColor(caption->palette().color(QPalette::WindowText));
                caption->setShadow(Qt::black, 0);
                field = new ResultField(result->look, column.column());
                field->setAccessibleName(text);
                caption->setObjectName(QString::fromLatin1(result->captionName));
                field->setObjectName(QString::fromLatin1(result->name));
                column.addWidget(caption);
                column.addWidget(field);
            } else {
                field = column.addResult({result->name, result->label, result->look});
            }
            field->setEnabled(result->enabled);
            results_.push_back(field);
            formats_.push_back(result->format);
        } else if (const auto* next = std::get_if<NextColumn>(&item)) {
            column.startNextColumn(next->width);
        }
    }
    for (std::size_t i = 1; i < description.tabOrder.size(); ++i) {
        QWidget::setTabOrder(
            page->findChild<QWidget*>(QString::fromLatin1(description.tabOrder[i - 1])),
            page->findChild<QWidget*>(QString::fromLatin1(description.tabOrder[i])));
    }

    if (description.emptying != Emptying::Never) {
        for (QWidget* input : inputs) {
            OnInputChange(input, this, [this] { emptyResults(); });
        }
    }
    for (QWidget* input : optionInputs) {
        OnInputChange(input, this, [this] {
            follow();
            if (description_.emptying == Emptying::AnyInput) {
                emptyResults();
            }
        });
    }
    follow();
}

void CalculatorPage::follow() {
    if (description_.follow) {
        PageControls controls(*this);
        description_.follow(controls);
    }
}

void CalculatorPage::calculate() {
    PageInputs inputs(*this);
    PageResults results(*this);
    if (description_.calculate(inputs, results) == Outcome::Refused) {
        ShowProgramMessage(QStringLiteral("Неверные параметры!"));
    }
}

void CalculatorPage::emptyResults() {
    for (ResultField* result : results_) {
        result->clear();
    }
}

void BuildCalculatorPage(QWidget* page, const PageDescription& description) {
    new CalculatorPage(page, description);
}

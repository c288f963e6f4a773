/*
 * Turns a page's description into live controls and runs the page's own functions on them. The
 * CalculatorPage constructor walks the items once and appends each control to the vector of its
 * kind, so a page's enumerator is simply an index into that vector. A click on the button goes
 * through RunCalculation to the description's calculate function, which reads through PageInputs
 * and writes through PageResults; its follow function gets PageControls instead. Changed inputs
 * empty the results as the description asks. The free functions at the top also serve a page that
 * keeps its own layout.
 */
#include "page_engine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "ui/hint_label.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/shadow_label.h"

// The cast picks the signal that suits the widget; a widget of another type gets no connection at
// all. The connection ends with `context`, so an action that captures an object should pass that
// object as the context. textChanged and toggled also fire when the program changes the control,
// not just the user.
void OnInputChange(QWidget* input, QObject* context, const std::function<void()>& action) {
    if (auto* field = qobject_cast<NumericField*>(input)) {
        QObject::connect(field, &QLineEdit::textChanged, context, action);
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        // Only the user's choices, every one of them, even of the item shown.
        QObject::connect(list, &QComboBox::activated, context, action);
    } else if (auto* option = qobject_cast<QRadioButton*>(input)) {
        // An option acts when it becomes selected.
        QObject::connect(option, &QRadioButton::toggled, context, [action](bool selected) {
            // Moving from one option to another toggles both buttons, the old one off and the new
            // one on. Without this test the action would run twice for one choice.
            if (selected) {
                action();
            }
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(input)) {
        QObject::connect(check, &QCheckBox::toggled, context, action);
    }
}

QString RefusalText() {
    return PageText(QT_TRANSLATE_NOOP("Pages", "Неверные параметры!")).translated();
}

// The lambda holds its own copy of `calculate`, so the caller may pass a temporary.
void OnCalculate(QPushButton* button, QObject* context, const std::function<void()>& calculate) {
    QObject::connect(button, &QPushButton::clicked, context,
                     [calculate] { RunCalculation(calculate); });
}

void SetTabOrder(const QList<QWidget*>& order) {
    // Links neighbours from front to back: a, b, c gives (a, b), then (b, c). The direction
    // matters, as each call places the second widget after the first. A list of none or one does
    // nothing.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void WriteResult(ResultField* result, long double value, ResultFormat format) {
    // A word written before goes (PageResults::writeText).
    KeepText(result, QStringLiteral("text"), {}, {});
    // The cast drops the fraction instead of rounding: 2.9 shows as 2. A whole-number result must
    // therefore be rounded beforehand if rounding is wanted, and must fit in a long long.
    result->setText(format.wholeNumber ? QString::number(static_cast<long long>(value))
                                       : FormatFixedText(value, format.precision, format.digits));
}

void EmptyResults(std::span<ResultField* const> results) {
    for (ResultField* result : results) {
        // Drops the word that writeText keeps for the field; clear() alone would remove just the
        // text now shown.
        KeepText(result, QStringLiteral("text"), {}, {});
        result->clear();
    }
}

// The one checked way from a page's enumerator to its control or setting. A page with three fields
// accepts 0 to 2; index 3 throws std::out_of_range with the page's object name, the kind and the
// index in the message. The negative test comes before the cast to an unsigned type.
template <typename T>
const T& CalculatorPage::entry(const std::vector<T>& entries, int index, const char* kind) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        throw std::out_of_range(QStringLiteral("%1: no %2 %3 on the page")
                                    .arg(parent()->objectName(), QLatin1String(kind))
                                    .arg(index)
                                    .toStdString());
    }
    return entries[static_cast<std::size_t>(index)];
}

// A disabled field still gives its value. A page that disables a field has to disregard the number
// itself, as the salinity page does when the hydrometer is not glass.
long double PageInputs::number(int field) const {
    return page_.entry(page_.fields_, field, "field")->value();
}

// Buttons and choices are matched by position: with the second button checked, i is 1 and
// choices[1].value is returned. With no button checked the first choice counts, so a group needs
// at least one choice.
int PageInputs::optionValue(int group) const {
    const auto& buttons = page_.entry(page_.groups_, group, "group");
    const auto& choices = page_.entry(page_.groupSettings_, group, "group")->choices;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            return choices[i].value;
        }
    }
    return choices.front().value;
}

bool PageInputs::checked(int check) const {
    return page_.entry(page_.checks_, check, "check box")->isChecked();
}

// A combo box with nothing selected has the index -1, which the last entry() call turns into an
// exception. The list's rows must stay in the order of the description's items, because the row
// number is the index into them.
int PageInputs::choice(int list) const {
    const int index = page_.entry(page_.lists_, list, "list")->currentIndex();
    const auto& items = page_.entry(page_.listSettings_, list, "list")->items;
    return page_.entry(items, index, "item of list").value;
}

void PageResults::write(int result, long double value) {
    WriteResult(page_.entry(page_.results_, result, "result"), value,
                page_.entry(page_.formats_, result, "result"));
}

// The setter is handed to KeepText with the word, instead of the text being set once. The word
// stays kept until a number is written or the results are emptied.
void PageResults::writeText(int result, const char* text) {
    ResultField* field = page_.entry(page_.results_, result, "result");
    KeepText(field, QStringLiteral("text"), PageText(text),
             [field](const QString& word) { field->setText(word); });
}

void PageResults::showHint(int hint, int text) {
    HintLabel* label = page_.entry(page_.hints_, hint, "hint");
    // Checked before the label is touched, so a wrong number leaves the hint as it was.
    if (text < 0 || text >= label->texts().size()) {
        throw std::out_of_range(QStringLiteral("%1: no text %2 of hint %3")
                                    .arg(page_.parent()->objectName())
                                    .arg(text)
                                    .arg(hint)
                                    .toStdString());
    }
    label->showText(text);
}

void PageResults::emptyHint(int hint) {
    page_.entry(page_.hints_, hint, "hint")->clear();
}

void PageControls::setFieldEnabled(int field, bool enabled) {
    page_.entry(page_.fields_, field, "field")->setEnabled(enabled);
}

void PageControls::setFieldLabel(int field, const char* label) {
    page_.entry(page_.fields_, field, "field");
    SetFieldLabel(page_.entry(page_.fieldLabels_, field, "field"), PageText(label));
}

// If this changes the field's text, the results are emptied just as when the user types, unless
// the description says Emptying::Never.
void PageControls::setFieldValue(int field, long double value) {
    page_.entry(page_.fields_, field, "field")->setValue(value);
}

namespace {

// Keeps the order of the choices, on which optionValue relies. The choices' values are not passed
// on, so the constructor keeps the group's description beside its buttons.
QList<OptionSpec> ToOptionSpecs(const OptionGroupSpec& group) {
    QList<OptionSpec> options;
    for (const OptionChoice& choice : group.choices) {
        options.append({choice.name, choice.caption, choice.checked, choice.enabled});
    }
    return options;
}

// The object names of one kind of items, in the order of the description.
using ItemNames = std::vector<const char*>;

// The first place where the items of one kind (a "field", a "group", …) and
// the enum that names them disagree; empty when they agree.
QString KindMismatch(const char* kind, const ItemNames& items,
                     const std::vector<Enumerator>& enumerators) {
    // Runs to the end of the longer list, so an extra entry on either side is found.
    for (std::size_t i = 0; i < std::max(items.size(), enumerators.size()); ++i) {
        const QString place = QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i);
        if (i >= enumerators.size()) {
            return QStringLiteral("%1 is %2, the enum has no %1")
                .arg(place, QLatin1String(items[i]));
        }
        const Enumerator& enumerator = enumerators[i];
        const QLatin1String name(enumerator.name);
        // The value must equal the position. If the gravity page listed Temperature first, the
        // message would be "the enum lists enumerator 1 (SgTempEdit) in the place of field 0".
        if (enumerator.value != static_cast<int>(i)) {
            return QStringLiteral("the enum lists enumerator %1 (%2) in the place of %3")
                .arg(enumerator.value)
                .arg(name, place);
        }
        if (i >= items.size()) {
            return QStringLiteral("the enum says %1 is %2, the page has no %1").arg(place, name);
        }
        // Compares the characters: equal literals need not share one address.
        if (std::strcmp(items[i], enumerator.name) != 0) {
            return QStringLiteral("%1 is %2, the enum says %3")
                .arg(place, QLatin1String(items[i]), name);
        }
    }
    return {};
}

}  // namespace

// Notes, buttons and column breaks have no enumerators and are passed over. The first disagreement
// is returned with the page's name in front, and fields are compared before the other kinds.
QString EnumMismatch(const PageDescription& description, const QString& page) {
    ItemNames fields, groups, checks, lists, results, hints;
    for (const PageItem& item : description.items) {
        if (const auto* numeric = std::get_if<NumericSpec>(&item)) {
            fields.push_back(numeric->name);
        } else if (const auto* group = std::get_if<OptionGroupSpec>(&item)) {
            // A group goes by the name of its first option. An empty group still takes a place, so
            // the groups after it keep their numbers.
            groups.push_back(group->choices.empty() ? "" : group->choices.front().name);
        } else if (const auto* check = std::get_if<CheckSpec>(&item)) {
            checks.push_back(check->name);
        } else if (const auto* list = std::get_if<ChoiceListSpec>(&item)) {
            lists.push_back(list->name);
        } else if (const auto* result = std::get_if<PageResultSpec>(&item)) {
            results.push_back(result->name);
        } else if (const auto* hint = std::get_if<HintSpec>(&item)) {
            hints.push_back(hint->name);
        }
    }
    const PageEnums& enums = description.enums;
    const std::tuple<const char*, const ItemNames&, const std::vector<Enumerator>&> kinds[] = {
        {"field", fields, enums.fields},     {"group", groups, enums.groups},
        {"check box", checks, enums.checks}, {"list", lists, enums.lists},
        {"result", results, enums.results},  {"hint", hints, enums.hints},
    };
    for (const auto& [kind, items, enumerators] : kinds) {
        const QString mismatch = KindMismatch(kind, items, enumerators);
        if (!mismatch.isEmpty()) {
            return page + QStringLiteral(": ") + mismatch;
        }
    }
    return {};
}

// All controls are built first and connected last, so setting their starting states triggers
// neither follow() nor emptying. The group, list and hint entries keep pointers into
// `description`, which must therefore outlive the page.
CalculatorPage::CalculatorPage(QWidget* page, const PageDescription& description)
    : QObject(page), description_(description) {
    setObjectName(QStringLiteral("CalculatorPage"));
#ifndef QT_NO_DEBUG
    // Debug builds stop here before any control exists. In a release build a wrong enum goes
    // unnoticed until an index falls outside its vector, or it quietly reaches the wrong control.
    const QString mismatch = EnumMismatch(description, page->objectName());
    Q_ASSERT_X(mismatch.isEmpty(), "BuildCalculatorPage", qPrintable(mismatch));
#endif
    QWidget* host = description.frame ? description.frame(page) : page;
    PageColumn column(host, description.columnWidth, description.margins);
    column.setCompact(description.compact);
    std::vector<QWidget*> inputs;  // whose changes follow and empty
    // Options, check boxes and lists: their changes run follow(), and empty the results under
    // Emptying::AnyInput. A numeric field's change only empties.
    std::vector<QWidget*> optionInputs;

    for (const PageItem& item : description.items) {
        if (const auto* numeric = std::get_if<NumericSpec>(&item)) {
            QLabel* label = nullptr;
            NumericField* field = column.addField(*numeric, &label);
            fields_.push_back(field);
            fieldLabels_.push_back(label);
            inputs.push_back(field);
        } else if (const auto* note = std::get_if<NoteSpec>(&item)) {
            column.addNote(note->name, note->text);
        } else if (const auto* group = std::get_if<OptionGroupSpec>(&item)) {
            const QList<QRadioButton*> buttons =
                column.addOptions(group->caption, ToOptionSpecs(*group));
            groups_.emplace_back(buttons.begin(), buttons.end());
            groupSettings_.push_back(group);
            optionInputs.insert(optionInputs.end(), buttons.begin(), buttons.end());
        } else if (const auto* check = std::get_if<CheckSpec>(&item)) {
            auto* box = new QCheckBox(column.column());
            KeepText(box, PageText(check->caption));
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
            for (const ChoiceItem& choice : choiceList->items) {
                // The row has to exist before its key and text can be set. The key is the same in
                // every language, unlike the text.
                list->addItem(QString());
                list->setItemData(list->count() - 1, QString::fromLatin1(choice.key),
                                  kListItemKeyRole);
                KeepItemText(list, list->count() - 1, PageText(choice.text));
            }
            column.addWidget(MakeFieldLabel(PageText(choiceList->label), list, column.column()));
            column.addWidget(list);
            column.layout()->addSpacing(4);
            lists_.push_back(list);
            listSettings_.push_back(choiceList);
            optionInputs.push_back(list);
        } else if (const auto* button = std::get_if<ButtonSpec>(&item)) {
            OnCalculate(column.addButton(button->name), this, [this] { calculate(); });
        } else if (const auto* result = std::get_if<PageResultSpec>(&item)) {
            ResultField* field = nullptr;
            if (result->paintedCaption) {
                auto* caption = new ShadowLabel(QString(), column.column());
                KeepText(caption, QStringLiteral("text"), PageText(result->label),
                         [caption](const QString& text) { caption->setText(text); });
                caption->setTextColor(caption->palette().color(QPalette::WindowText));
                caption->setShadow(Qt::black, 0);
                field = new ResultField(result->look, column.column());
                // This caption is made by hand, not by addResult, so the field is given its
                // accessible name here.
                KeepAccessibleName(field, PageText(result->label));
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
        } else if (const auto* hint = std::get_if<HintSpec>(&item)) {
            // Run once for the label's first texts and again at each language change. It copies
            // the pointer `hint`, not a reference to the loop's variable, so it still works after
            // the loop.
            const auto texts = [hint] {
                QStringList translated;
                for (const char* text : hint->texts) {
                    translated.append(PageText(text).translated());
                }
                return translated;
            };
            auto* label = new HintLabel(texts(), column.column()->minimumWidth(), column.column());
            label->setObjectName(QString::fromLatin1(hint->name));
            OnLanguageChange(label, [label, texts] { label->setTexts(texts()); });
            column.addWidget(label);
            hints_.push_back(label);
        } else if (const auto* next = std::get_if<NextColumn>(&item)) {
            column.startNextColumn(next->width);
        }
    }
    QList<QWidget*> tabOrder;
    for (const char* name : description.tabOrder) {
        // Searched from the page, so controls inside a frame are found too. The names must match
        // the object names exactly; findChild returns null for one that does not.
        tabOrder.append(page->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    SetTabOrder(tabOrder);

    if (description.emptying != Emptying::Never) {
        for (QWidget* input : inputs) {
            OnInputChange(input, this, [this] { emptyResults(); });
        }
    }
    // Through the fault guard, as a calculation: no exception of a follow
    // function crosses the toolkit's event code.
    for (QWidget* input : optionInputs) {
        OnInputChange(input, this, [this] {
            RunCalculation([this] {
                follow();
                if (description_.emptying == Emptying::AnyInput) {
                    emptyResults();
                }
            });
        });
    }
    // Brings dependent controls in line with the starting states, such as a temperature field
    // beside a box checked from the start. This call is outside RunCalculation, so an exception
    // reaches the caller of BuildCalculatorPage.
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
    // Done also covers a page that has shown a message of its own, as the gravity page does. A
    // refusal does not empty the results here.
    if (description_.calculate(inputs, results) == Outcome::Refused) {
        ShowProgramMessage(RefusalText());
    }
}

void CalculatorPage::emptyResults() {
    EmptyResults(results_);
    for (HintLabel* hint : hints_) {
        hint->clear();
    }
}

void BuildCalculatorPage(QWidget* page, const PageDescription& description) {
    // The page owns the object as its QObject parent and deletes it, so the pointer is not kept.
    new CalculatorPage(page, description);
}

#include "remembered_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "interface_language.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "program_settings.h"
#include "ui/interface_text.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

const QString kRememberKey = QStringLiteral("Settings/RememberInputs");

// No number a field takes is longer; a longer text is not one of ours.
constexpr qsizetype kLongestNumber = 64;

// The options of the group `option` belongs to: the option buttons of one
// parent exclude each other.
QList<QRadioButton*> GroupOf(const QRadioButton* option) {
    return option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Whether `widget` is an input that is remembered (for an option group: its
// first option, which stands for the group).
bool IsRemembered(QWidget* widget) {
    if (widget->objectName().isEmpty()) {
        return false;
    }
    if (auto* money = qobject_cast<MoneyField*>(widget)) {
        return !money->isReadOnly();  // a read-only money field shows a result
    }
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        return GroupOf(option).front() == option;
    }
    return qobject_cast<NumericField*>(widget) || qobject_cast<QCheckBox*>(widget) ||
           qobject_cast<QComboBox*>(widget);
}

// The inputs that hold a number; the others hold a choice.
bool IsField(const QWidget* widget) {
    return qobject_cast<const NumericField*>(widget) || qobject_cast<const MoneyField*>(widget);
}

QString LocaleNeutral(QString text) {
    return text.replace(AppLocale().decimalSeparator, QStringLiteral("."));
}

QString InLocale(QString text) {
    return text.replace(u'.', AppLocale().decimalSeparator);
}

// The key of a list's chosen item; empty for none.
QString ItemKey(const QComboBox* list) {
    return list->currentIndex() < 0
               ? QStringLiteral("")
               : list->itemData(list->currentIndex(), kListItemKeyRole).toString();
}

// The value of an input as the file keeps it.
QString ValueOf(QWidget* input) {
    if (auto* field = qobject_cast<NumericField*>(input)) {
        // What leaving the field makes of its text.
        return LocaleNeutral(field->textFor(field->clamp(field->value())));
    }
    if (auto* money = qobject_cast<MoneyField*>(input)) {
        return LocaleNeutral(money->editTextFor(money->value()));
    }
    if (auto* option = qobject_cast<QRadioButton*>(input)) {
        for (const QRadioButton* member : GroupOf(option)) {
            if (member->isChecked()) {
                return member->objectName();
            }
        }
        return {};
    }
    if (auto* check = qobject_cast<QCheckBox*>(input)) {
        return check->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        return ItemKey(list);
    }
    return {};
}

// The values an input may hold when they are few.
QStringList ValuesOf(QWidget* input) {
    QStringList values;
    if (auto* option = qobject_cast<QRadioButton*>(input)) {
        for (const QRadioButton* member : GroupOf(option)) {
            values << member->objectName();
        }
    } else if (qobject_cast<QCheckBox*>(input)) {
        values << QStringLiteral("false") << QStringLiteral("true");
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        for (int i = 0; i < list->count(); ++i) {
            values << list->itemData(i, kListItemKeyRole).toString();
        }
    }
    return values;
}

// Puts a value into an input through the input's own rules, as the user
// would: a text as if typed and the field left, an option or item as if
// chosen, so that what follows the choice on the page follows it. A value
// the input has no place for is ignored. `start` is what the input held when
// the page was made.
void Apply(QWidget* input, const QString& value, const QString& start) {
    if (auto* field = qobject_cast<NumericField*>(input)) {
        if (value.size() <= kLongestNumber) {
            field->enterText(InLocale(value));
        }
    } else if (auto* money = qobject_cast<MoneyField*>(input)) {
        if (value.size() <= kLongestNumber) {
            money->enterText(InLocale(value));
        }
    } else if (auto* option = qobject_cast<QRadioButton*>(input)) {
        for (QRadioButton* member : GroupOf(option)) {
            if (member->objectName() == value && member->isEnabled()) {
                member->setChecked(true);
            }
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(input)) {
        if (value == u"true" || value == u"false") {
            check->setChecked(value == u"true");
        }
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        // No item only for a list that starts with none.
        const int index = value.isEmpty() ? -1 : list->findData(value, kListItemKeyRole);
        if ((index < 0 && !(value.isEmpty() && start.isEmpty())) || index == list->currentIndex()) {
            return;
        }
        list->setCurrentIndex(index);
        // The pages follow the user's choices of a list (activated), not
        // every change of its index.
        if (index >= 0) {
            emit list->activated(index);
        }
    }
}

}  // namespace

RememberedInputs::RememberedInputs(QObject* parent) : QObject(parent) {
    // A damaged file is not opened now: opening it sets it aside, which
    // waits for the first save.
    state_ = ProgramSettingsState();
    if (state_ == SettingsFileState::Usable) {
        file_ = OpenProgramSettings(&state_);
    }
    if (file_) {
        remembering_ = file_->value(kRememberKey).toString() != u"false";
    }
    language_ = SavedLanguageChoice();
}

RememberedInputs::~RememberedInputs() = default;

bool RememberedInputs::fileWritable() const {
    return state_ == SettingsFileState::Usable || state_ == SettingsFileState::Damaged ||
           state_ == SettingsFileState::Unreadable;
}

QString RememberedInputs::filePath() const {
    return ProgramSettingsPath();
}

std::map<QString, QStringList> RememberedInputs::inputKeys() const {
    std::map<QString, QStringList> keys;
    for (const Page& page : pages_) {
        for (const Input& input : page.inputs) {
            if (input.control) {
                keys[input.key] = ValuesOf(input.control);
            }
        }
    }
    return keys;
}

void RememberedInputs::putIn(
    const Page& page, const std::function<std::optional<QString>(const Input&)>& value) const {
    // First the fields, then the options, check boxes and lists, whose
    // choices may set a field's value and lock it (a page's follow function),
    // then again the fields the user can still edit (or that hold the user's
    // value while another mode is chosen, kHoldsUserValueProperty): their own
    // value wins over what a choice set, and a locked field keeps what its
    // choice set.
    enum Pass { Fields, Choices, EditableFields };
    if (page.page) {
        page.page->setProperty(kPuttingInValuesProperty, true);
    }
    for (const Pass pass : {Fields, Choices, EditableFields}) {
        for (const Input& input : page.inputs) {
            if (!input.control || IsField(input.control) != (pass != Choices) ||
                (pass == EditableFields && !input.control->isEnabledTo(page.page) &&
                 !input.control->property(kHoldsUserValueProperty).toBool())) {
                continue;
            }
            if (const std::optional<QString> put = value(input)) {
                Apply(input.control, *put, input.defaultValue);
            }
        }
    }
    if (page.page) {
        page.page->setProperty(kPuttingInValuesProperty, false);
    }
}

void RememberedInputs::pageFilled(const QString& section, QWidget* page) {
    Page taken{page, {}, {}};
    for (ResultField* result : page->findChildren<ResultField*>()) {
        taken.results.push_back({result, result->text()});
    }
    const QString prefix = section + u'/' + page->objectName() + u'/';
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (IsRemembered(widget)) {
            taken.inputs.push_back({prefix + widget->objectName(), widget, ValueOf(widget)});
        }
    }
    if (file_ && remembering_) {
        putIn(taken, [this](const Input& input) -> std::optional<QString> {
            const QVariant stored = file_->value(input.key);
            // A value the file holds as anything but one text (a list, a
            // typed variant) is none of ours.
            if (stored.typeId() != QMetaType::QString) {
                return std::nullopt;
            }
            return stored.toString();
        });
    }
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // Connected after the page's own handler: the write follows the
        // calculation.
        connect(button, &QPushButton::clicked, this, &RememberedInputs::save);
    }
    pages_.push_back(std::move(taken));
}

void RememberedInputs::save() {
    if (!file_) {
        if (!fileWritable()) {
            return;  // nothing is written in this run
        }
        // A damaged file is set aside and replaced now.
        file_ = OpenProgramSettings(&state_);
        if (!file_) {
            if (fileWritable()) {
                showWriteFailure();
            }
            return;
        }
        state_ = SettingsFileState::Usable;
    }
    file_->setValue(QLatin1String(kFormatVersionKey), kSettingsFormatVersion);
    file_->setValue(kRememberKey, remembering_);
    file_->setValue(QLatin1String(kLanguageKey), language_);
    if (remembering_) {
        for (const Page& page : pages_) {
            for (const Input& input : page.inputs) {
                if (input.control &&
                    !input.control->property(kKeepsRememberedValueProperty).toBool()) {
                    file_->setValue(input.key, ValueOf(input.control));
                }
            }
        }
    } else {
        removeInputs();
    }
    sync();
}

void RememberedInputs::setRemembering(bool remember) {
    if (remember != remembering_) {
        remembering_ = remember;
        save();
    }
}

void RememberedInputs::setLanguageChoice(const QString& choice) {
    if (choice != language_) {
        language_ = choice;
        save();
    }
}

void RememberedInputs::resetToDefaults() {
    for (const Page& page : pages_) {
        if (!page.page) {
            continue;
        }
        putIn(page, [](const Input& input) { return input.defaultValue; });
        for (const Result& result : page.results) {
            if (result.field) {
                result.field->setText(result.start);
            }
        }
        for (MoneyField* money : page.page->findChildren<MoneyField*>()) {
            if (money->isReadOnly()) {
                money->clearAmount();
            }
        }
    }
    if (file_) {
        removeInputs();
        sync();
    }
}

void RememberedInputs::removeInputs() {
    for (const SectionEntry& section : Sections()) {
        file_->remove(QString::fromLatin1(section.key));
    }
}

void RememberedInputs::sync() {
    file_->sync();
    if (file_->status() != QSettings::NoError) {
        showWriteFailure();
    }
}

void RememberedInputs::showWriteFailure() {
    if (!failureShown_) {
        failureShown_ = true;
        ShowWarningMessage(
            UI_TEXT("TSettingsForm", "Не удалось сохранить настройки: ").translated() +
            QDir::toNativeSeparators(ProgramSettingsPath()));
    }
}

#include "remembered_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include "pages/sections.h"
#include "program_settings.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

const QString kVersionKey = QStringLiteral("Settings/FormatVersion");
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

// Fields take their values last: a chosen option or list item may set a
// field's value (a page's follow function), and the field's own value wins.
bool IsField(const QWidget* widget) {
    return qobject_cast<const NumericField*>(widget) || qobject_cast<const MoneyField*>(widget);
}

QString LocaleNeutral(QString text) {
    return text.replace(AppLocale().decimalSeparator, QStringLiteral("."));
}

QString InLocale(QString text) {
    return text.replace(u'.', AppLocale().decimalSeparator);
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
        return QString::number(list->currentIndex());
    }
    return {};
}

// Puts a value into an input through the input's own rules, as the user
// would: a text as if typed and the field left, an option or item as if
// chosen. A value the input has no place for is ignored.
void Apply(QWidget* input, const QString& value) {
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
        bool number = false;
        const int index = value.toInt(&number);
        if (number && index >= 0 && index < list->count() && index != list->currentIndex()) {
            list->setCurrentIndex(index);
            // The pages follow the user's choices of a list (activated), not
            // every change of its index.
            emit list->activated(index);
        }
    }
}

// Whether `file` is a settings file this version reads: readable, an INI
// file throughout (QSettings parses a group only when it is first used, so
// every group is parsed here), and of no later layout.
bool IsOurs(const QSettings& file) {
    file.allKeys();
    if (file.status() != QSettings::NoError) {
        return false;
    }
    const QVariant version = file.value(kVersionKey);
    if (!version.isValid()) {
        return true;  // nothing written yet, or written without the key: read what reads
    }
    bool number = false;
    const int read = version.toString().toInt(&number);
    return number && read <= kSettingsFormatVersion;
}

}  // namespace

RememberedInputs::RememberedInputs(QObject* parent) : QObject(parent) {
    file_ = OpenProgramSettings();
    if (!file_) {
        return;
    }
    path_ = file_->fileName();
    readable_ = IsOurs(*file_);
    replaceOnWrite_ = !readable_;
    if (readable_) {
        remembering_ = file_->value(kRememberKey).toString() != u"false";
    }
}

RememberedInputs::~RememberedInputs() = default;

QString RememberedInputs::filePath() const {
    return path_.isEmpty() ? ProgramSettingsPath() : path_;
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
    if (file_ && readable_ && remembering_) {
        for (const bool fields : {false, true}) {
            for (const Input& input : taken.inputs) {
                const QVariant stored = file_->value(input.key);
                // A value the file holds as anything but one text (a list, a
                // typed variant) is none of ours.
                if (IsField(input.control) == fields && stored.typeId() == QMetaType::QString) {
                    Apply(input.control, stored.toString());
                }
            }
        }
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
        return;
    }
    if (replaceOnWrite_) {
        // The file is not one to add to (unreadable, not an INI file, of a
        // later layout): it is written anew.
        file_.reset();
        QFile::remove(path_);
        file_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    }
    file_->setValue(kVersionKey, kSettingsFormatVersion);
    file_->setValue(kRememberKey, remembering_);
    if (remembering_) {
        for (const Page& page : pages_) {
            for (const Input& input : page.inputs) {
                if (input.control) {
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

void RememberedInputs::resetToDefaults() {
    for (const Page& page : pages_) {
        if (!page.page) {
            continue;
        }
        for (const bool fields : {false, true}) {
            for (const Input& input : page.inputs) {
                if (input.control && IsField(input.control) == fields) {
                    Apply(input.control, input.defaultValue);
                }
            }
        }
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
    if (file_ && !replaceOnWrite_) {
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
    bool written = file_->status() == QSettings::NoError;
    if (!written) {
        // QSettings keeps the first error it met, a damaged line it read
        // included, and writes the file all the same: a fresh read tells
        // whether the file now is the one just written.
        file_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
        written = IsOurs(*file_) &&
                  file_->value(kVersionKey).toString() == QString::number(kSettingsFormatVersion);
    }
    if (written) {
        replaceOnWrite_ = false;
        return;
    }
    if (!failureShown_) {
        failureShown_ = true;
        ShowWarningMessage(QStringLiteral("Не удалось сохранить настройки: ") +
                           QDir::toNativeSeparators(path_));
    }
}

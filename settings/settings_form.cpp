/*
 * Builds the settings window and hands each change made in it to the RememberedInputs it was
 * given, which holds the choices and writes the file. The controls are filled from that object
 * once, in the constructor, and their handlers pass a change on at once, so closing the window has
 * nothing left to save. A new language is also announced by the languageChosen signal. Texts are
 * registered with helpers that set them again when the interface language changes, since that can
 * happen while the window is open.
 */
#include "settings_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "interface_language.h"
#include "program_settings.h"
#include "remembered_inputs.h"
#include "ui/fonts.h"
#include "ui/interface_text.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// What the settings window says of a file it does not read or write as usual.
QString FileNote(SettingsFileState state) {
    // Only the name, such as pelagrum.ini.bad: the note says the file lies beside the settings
    // file, whose full path the window shows above it.
    const QString aside = QFileInfo(DamagedSettingsPath()).fileName();
    switch (state) {
        case SettingsFileState::Newer:
            return UI_TEXT("TSettingsForm",
                           "Файл настроек записан более новой версией Pelagrum: изменения в этом "
                           "сеансе не сохраняются.")
                .translated();
        case SettingsFileState::NotAFile:
            return UI_TEXT("TSettingsForm",
                           "На месте файла настроек не обычный файл: программа работает со "
                           "значениями по умолчанию, изменения в этом сеансе не сохраняются.")
                .translated();
        case SettingsFileState::Damaged:
            return UI_TEXT("TSettingsForm",
                           "Файл настроек поврежден и не прочитан: при следующем сохранении он "
                           "будет заменен, а прежний сохранен рядом как %1.")
                .translated()
                .arg(aside);
        case SettingsFileState::Unreadable:
            return UI_TEXT("TSettingsForm",
                           "Файл настроек не удается прочитать: при следующем сохранении он будет "
                           "заменен, а прежний сохранен рядом как %1.")
                .translated()
                .arg(aside);
        // The empty result makes the constructor leave the note out. A run without settings is
        // told in the path label instead.
        case SettingsFileState::Off:
        case SettingsFileState::Usable:
            break;
    }
    return {};
}

}  // namespace

TSettingsForm::TSettingsForm(RememberedInputs& inputs, QWidget* parent)
    : QDialog(parent), inputs_(inputs) {
    setObjectName(QStringLiteral("SettingsForm"));
    KeepWindowTitle(this, UI_TEXT("TSettingsForm", "Настройки"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(SansSerifFont(11));

    auto* layout = new QVBoxLayout(this);
    // Keeps the window at the layout's size hint, so it follows texts that change length with the
    // language and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* remember = new QCheckBox(this);
    KeepText(remember, UI_TEXT("TSettingsForm", "Запоминать введенные значения между запусками"));
    remember->setObjectName(QStringLiteral("RememberInputsCheck"));
    remember->setChecked(inputs.remembering());
    // Off for the states in which save() returns without writing. A damaged or unreadable file
    // leaves it on: the first toggle then saves, which sets that file aside.
    remember->setEnabled(inputs.fileWritable());
    connect(remember, &QCheckBox::toggled, this, &TSettingsForm::RememberInputsCheckClick);
    layout->addWidget(remember);

    QPushButton* reset = MakeButton(
        "ResetInputsButton", UI_TEXT("TSettingsForm", "Вернуть значения по умолчанию"), this);
    connect(reset, &QPushButton::clicked, this, &TSettingsForm::ResetInputsButtonClick);
    layout->addWidget(reset, 0, Qt::AlignLeft);

    // The language: the languages' own names, the system's in the language shown.
    auto* language = new QComboBox(this);
    language->setObjectName(QStringLiteral("LanguageCombo"));
    language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The text is empty here because KeepItemText fills it for index 0, so this item must stay
    // first. The item data is what gets stored, not the text shown.
    language->addItem(QString(), QString::fromLatin1(kSystemLanguage));
    KeepItemText(language, 0, UI_TEXT("TSettingsForm", "Системный"));
    language->addItem(QStringLiteral("Русский"), QString::fromLatin1(kRussian));
    language->addItem(QStringLiteral("English"), QString::fromLatin1(kEnglish));
    // findData gives -1 for a stored choice that is not in the list; max turns it into 0, the
    // system's language. This changes only what is shown, not the stored choice.
    language->setCurrentIndex(std::max(0, language->findData(inputs.languageChoice())));
    // activated comes only from the user's choice, so the setCurrentIndex above does not count as
    // one.
    connect(language, &QComboBox::activated, this,
            [this, language] { LanguageComboChange(language->currentData().toString()); });
    auto* languageLine = new QHBoxLayout;
    languageLine->addWidget(
        MakeFieldLabel(UI_TEXT("TSettingsForm", "Язык интерфейса"), language, this));
    languageLine->addWidget(language);
    languageLine->addStretch();
    layout->addSpacing(4);
    layout->addLayout(languageLine);

    const QString path = QDir::toNativeSeparators(inputs.filePath());
    const SettingsFileState state = inputs.fileState();
    auto* location = new QLabel(this);
    KeepText(location, QStringLiteral("text"),
             state == SettingsFileState::Off
                 ? UI_TEXT("TSettingsForm",
                           "Файл настроек: %1 (не используется: программа запущена без настроек)")
                 : UI_TEXT("TSettingsForm", "Файл настроек: %1"),
             [location, path](const QString& text) { location->setText(text.arg(path)); });
    location->setObjectName(QStringLiteral("SettingsFileLabel"));
    location->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    location->setWordWrap(true);
    location->setMinimumWidth(420);
    layout->addSpacing(8);
    layout->addWidget(location);

    if (!FileNote(state).isEmpty()) {
        auto* label = new QLabel(this);
        // Asks FileNote again for the text in the new language, for the state found when the
        // window was made.
        OnLanguageChange(label, [label, state] { label->setText(FileNote(state)); });
        label->setText(FileNote(state));
        label->setObjectName(QStringLiteral("SettingsFileNoteLabel"));
        label->setWordWrap(true);
        label->setMinimumWidth(420);
        layout->addWidget(label);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close =
        MakeButton("SettingsCloseButton", UI_TEXT("TSettingsForm", "Закрыть"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void TSettingsForm::RememberInputsCheckClick(bool checked) {
    // Clearing the box removes the remembered inputs from the file at once; ticking it writes the
    // current ones.
    inputs_.setRemembering(checked);
}

void TSettingsForm::LanguageComboChange(const QString& choice) {
    // Stored before the signal, so a receiver that asks languageChoice() already gets the new
    // value.
    inputs_.setLanguageChoice(choice);
    emit languageChosen(choice);
}

void TSettingsForm::ResetInputsButtonClick() {
    // Asked first because the reset overwrites the inputs on the pages and removes the remembered
    // ones from the file, with no way back.
    if (AskYesNo(UI_TEXT("TSettingsForm", "Вернуть все поля всех страниц к значениям по умолчанию?")
                     .translated(),
                 this)) {
        inputs_.resetToDefaults();
    }
}

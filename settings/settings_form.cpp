#include "settings_form.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "program_settings.h"
#include "remembered_inputs.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// What the settings window says of a file it does not read or write as usual.
QString FileNote(SettingsFileState state) {
    const QString aside = QFileInfo(DamagedSettingsPath()).fileName();
    switch (state) {
        case SettingsFileState::Newer:
            return QStringLiteral(
                "Файл настроек записан более новой версией Pelagrum: изменения в этом сеансе не "
                "сохраняются.");
        case SettingsFileState::NotAFile:
            return QStringLiteral(
                "На месте файла настроек не обычный файл: программа работает со значениями по "
                "умолчанию, изменения в этом сеансе не сохраняются.");
        case SettingsFileState::Damaged:
            return QStringLiteral(
                       "Файл настроек поврежден и не прочитан: при следующем сохранении он будет "
                       "заменен, а прежний сохранен рядом как %1.")
                .arg(aside);
        case SettingsFileState::Unreadable:
            return QStringLiteral(
                       "Файл настроек не удается прочитать: при следующем сохранении он будет "
                       "заменен, а прежний сохранен рядом как %1.")
                .arg(aside);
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
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(SansSerifFont(11));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* remember =
        new QCheckBox(QStringLiteral("Запоминать введенные значения между запусками"), this);
    remember->setObjectName(QStringLiteral("RememberInputsCheck"));
    remember->setChecked(inputs.remembering());
    remember->setEnabled(inputs.fileWritable());
    connect(remember, &QCheckBox::toggled, this, &TSettingsForm::RememberInputsCheckClick);
    layout->addWidget(remember);

    QPushButton* reset =
        MakeButton("ResetInputsButton", QStringLiteral("Вернуть значения по умолчанию"), this);
    connect(reset, &QPushButton::clicked, this, &TSettingsForm::ResetInputsButtonClick);
    layout->addWidget(reset, 0, Qt::AlignLeft);

    const QString path = QDir::toNativeSeparators(inputs.filePath());
    const SettingsFileState state = inputs.fileState();
    auto* location = new QLabel(
        state == SettingsFileState::Off
            ? QStringLiteral("Файл настроек: %1 (не используется: программа запущена без настроек)")
                  .arg(path)
            : QStringLiteral("Файл настроек: %1").arg(path),
        this);
    location->setObjectName(QStringLiteral("SettingsFileLabel"));
    location->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    location->setWordWrap(true);
    location->setMinimumWidth(420);
    layout->addSpacing(8);
    layout->addWidget(location);

    const QString note = FileNote(state);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setObjectName(QStringLiteral("SettingsFileNoteLabel"));
        label->setWordWrap(true);
        label->setMinimumWidth(420);
        layout->addWidget(label);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close = MakeButton("SettingsCloseButton", QStringLiteral("Закрыть"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void TSettingsForm::RememberInputsCheckClick(bool checked) {
    inputs_.setRemembering(checked);
}

void TSettingsForm::ResetInputsButtonClick() {
    if (AskYesNo(QStringLiteral("Вернуть все поля всех страниц к значениям по умолчанию?"), this)) {
        inputs_.resetToDefaults();
    }
}

#include "settings_form.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "remembered_inputs.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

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
    remember->setEnabled(inputs.fileUsed());
    connect(remember, &QCheckBox::toggled, this, &TSettingsForm::RememberInputsCheckClick);
    layout->addWidget(remember);

    QPushButton* reset =
        MakeButton("ResetInputsButton", QStringLiteral("Вернуть значения по умолчанию"), this);
    connect(reset, &QPushButton::clicked, this, &TSettingsForm::ResetInputsButtonClick);
    layout->addWidget(reset, 0, Qt::AlignLeft);

    const QString path = QDir::toNativeSeparators(inputs.filePath());
    auto* location = new QLabel(
        inputs.fileUsed()
            ? QStringLiteral("Файл настроек: %1").arg(path)
            : QStringLiteral("Файл настроек: %1 (не используется: программа запущена без настроек)")
                  .arg(path),
        this);
    location->setObjectName(QStringLiteral("SettingsFileLabel"));
    location->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    location->setWordWrap(true);
    location->setMinimumWidth(420);
    layout->addSpacing(8);
    layout->addWidget(location);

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

#include "new_version_form.h"

#include <QKeyEvent>
#include <QPushButton>

#include "browser.h"
#include "site.h"
#include "ui/fonts.h"
#include "ui/interface_text.h"
#include "ui/messages.h"
#include "ui/shadow_label.h"

TNewVersionForm::TNewVersionForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NewVersionForm"));
    // X11 would fill an empty caption with the internal application name.
    KeepWindowTitle(this, ApplicationTitleText());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(434, 85);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansSerifFont(11));

    // The window's texts are word for word those users know, the misspelt
    // «порграммы» included.
    auto* label = new ShadowLabel(QString(), this);
    KeepText(label, QStringLiteral("text"),
             UI_TEXT("TNewVersionForm", "Доступна новая версия порграммы!"),
             [label](const QString& text) {
                 label->setText(text);
                 if (label->isVisible()) {
                     label->resize(qMax(419, label->sizeHint().width()), 29);
                 }
             });
    label->setObjectName(QStringLiteral("RxLabel1"));
    label->setFont(SansSerifFont(24));
    label->setTextColor(palette().color(QPalette::WindowText));
    label->setShadow(palette().color(QPalette::Highlight), 1,
                     ShadowLabel::ShadowPosition::UpperLeft);
    label->setGeometry(8, 8, 419, 29);
    label_ = label;

    auto* download = new QPushButton(this);
    KeepText(download, UI_TEXT("TNewVersionForm", "Скачать"));
    download->setObjectName(QStringLiteral("BitBtn1"));
    download->setGeometry(352, 48, 75, 25);
    download->setFont(SansSerifFont(13, true));
    download->setAutoDefault(false);
    connect(download, &QPushButton::clicked, this, &TNewVersionForm::BitBtn1Click);
}

void TNewVersionForm::BitBtn1Click() {
    OpenUrlInBrowser(SiteUrl(QStringLiteral("/pelagrum/Pelagrum.exe")));
}

void TNewVersionForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // Esc does not close this window
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNewVersionForm::showEvent(QShowEvent* event) {
    // The caption is measured only when the window is first shown: its font
    // is not needed before, and loading it would slow the program's start.
    label_->resize(qMax(419, label_->sizeHint().width()), 29);
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect over = owner->frameGeometry();
        move(over.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

#include "about_form.h"

#include <QPushButton>

#include "application.h"
#include "online/browser.h"
#include "online/site.h"
#include "ui/fonts.h"
#include "ui/shadow_label.h"

namespace {

ShadowLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                       int pixelSize, int shadow) {
    auto* label = new ShadowLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->setTextColor(Qt::white);
    label->setShadow(Qt::black, shadow);
    return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе Pelagrum"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(356, 133);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansSerifFont(11));

    MakeLabel(this, "RxLabel2", QStringLiteral("Pelagrum"), {8, 8, 197, 42}, 37, 5);
    MakeLabel(this, "RxLabel3", QStringLiteral("Версия ") + QString::fromLatin1(kProgramVersion),
              {8, 48, 139, 31}, 24, 5);
    ShadowLabel* credit = MakeLabel(this, "RxLabel1", CreditLine(), {8, 110, 154, 19}, 16, 4);
    credit->setCursor(Qt::ArrowCursor);
    connect(credit, &ShadowLabel::clicked, this, &TAboutForm::RxLabel1Click);

    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(276, 104, 75, 25);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the main window.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect over = owner->frameGeometry();
        move(over.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TAboutForm::Button1Click() {
    accept();
}

void TAboutForm::RxLabel1Click() {
    OpenUrlInBrowser(SiteUrl());
}

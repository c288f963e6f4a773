#include "about_form.h"

#include <QPushButton>

#include "application.h"
#include "online/browser.h"
#include "online/site.h"
#include "ui/fonts.h"
#include "ui/shadow_label.h"

namespace {

// A label at `rect`, made larger where its font needs more room for its
// text and shadow: a font taller than the one it was laid out for (a serif
// face other than Times New Roman) would have its descenders cut off.
ShadowLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                       int pixelSize, int shadow) {
    auto* label = new ShadowLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->setTextColor(Qt::white);
    label->setShadow(Qt::black, shadow);
    label->setGeometry(QRect(rect.topLeft(), rect.size().expandedTo(label->sizeHint())));
    return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    KeepWindowTitle(this, UI_TEXT("TAboutForm", "О программе Pelagrum"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(356, 133);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansSerifFont(11));

    MakeLabel(this, "RxLabel2", QStringLiteral("Pelagrum"), {8, 8, 197, 42}, 37, 5);
    ShadowLabel* version = MakeLabel(this, "RxLabel3", QString(), {8, 48, 139, 31}, 24, 5);
    KeepText(version, QStringLiteral("text"), UI_TEXT("TAboutForm", "Версия %1"),
             [version](const QString& text) {
                 version->setText(text.arg(QString::fromLatin1(kProgramVersion)));
                 version->resize(version->size().expandedTo(version->sizeHint()));
             });
    ShadowLabel* credit = MakeLabel(this, "RxLabel1", QString(), {8, 110, 154, 19}, 16, 4);
    KeepText(credit, QStringLiteral("text"), CreditText(), [credit](const QString& text) {
        credit->setText(text);
        credit->resize(credit->size().expandedTo(credit->sizeHint()));
    });
    credit->setCursor(Qt::ArrowCursor);
    connect(credit, &ShadowLabel::clicked, this, &TAboutForm::RxLabel1Click);

    auto* ok = new QPushButton(this);
    KeepText(ok, UI_TEXT("TAboutForm", "ОК"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(276, 104, 75, 25);
    // Enter closes the window as Esc does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutForm::Button1Click);

    // The last line, raised where its font is taller than the design's, so
    // that it ends no lower than the button, inside the window.
    credit->move(credit->x(), qMin(credit->y(), ok->geometry().bottom() + 1 - credit->height()));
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

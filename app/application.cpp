#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtGlobal>
#include <cfenv>
#include <iterator>
#include <memory>

#include "about_form.h"
#include "interface_texts.h"
#include "main_form.h"
#include "online/new_version_form.h"
#include "pages/chemistry/product_store.h"
#include "settings/interface_language.h"
#include "settings/program_settings.h"
#include "ui/locale_settings.h"

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TNewVersionForm* NewVersionForm = nullptr;

namespace {

// Qt's own texts (context menus, standard buttons, file dialogs) and the
// program's, installed while the windows live.
std::unique_ptr<InterfaceTexts> Texts;

// The program's icon in the sizes drawn for it, each read only when a window
// asks for it. QIcon::addFile reads every file at once, which would cost
// the start of the program a noticeable part of its time; Qt has no lazy
// file-backed engine of its own.
class ProgramIconEngine : public QIconEngine {
public:
    static constexpr int kSizes[] = {16, 24, 32, 48, 64};

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = BestSide(size);
        return QSize(side, side).boundedTo(size.expandedTo(QSize(1, 1)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap drawn(QStringLiteral(":/pelagrum/icons/%1.png").arg(BestSide(size)));
        if (drawn.size() != size && !size.isEmpty()) {
            drawn = drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            return QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // The smallest size drawn that is at least as large as asked, or the largest.
    static int BestSide(const QSize& size) {
        const int wanted = qMax(size.width(), size.height());
        for (int side : kSizes) {
            if (side >= wanted) {
                return side;
            }
        }
        return kSizes[std::size(kSizes) - 1];
    }
};

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}

}  // namespace

UiText CreditText() {
    return UI_TEXT("TAboutForm", "© Команда Pelagrum");
}

QString CreditLine() {
    return CreditText().translated();
}

void SetInterfaceLanguage(const QString& choice) {
    if (choice.isEmpty()) {
        Texts.reset();
        return;
    }
    const QString language = LanguageOfChoice(choice);
    if (!Texts || Texts->language() != language) {
        // The new texts are installed before the old ones go: the windows
        // change once, from one language to the other.
        auto texts = std::make_unique<InterfaceTexts>(language);
        Texts = std::move(texts);
    }
}

QString InterfaceLanguage() {
    return Texts ? Texts->language() : QString::fromLatin1(kRussian);
}

void InitApplication(QApplication& application) {
    // The application title ("Пелагрум", ApplicationTitle) goes on the
    // program's own message boxes; it is not set as the display name, which
    // the platform would append to every window caption.
    application.setApplicationName(QStringLiteral("pelagrum"));
    application.setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The desktop entry's name (Wayland's app id) and the icon of every window.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELAGRUM_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());

    // --no-settings or PELAGRUM_NO_SETTINGS=1: the defaults, and nothing written.
    SetSettingsFileUsed(SettingsFileWanted(application.arguments()));
    // The «Препараты» page's own products live beside the settings file.
    SetUserProductsFile(ProductsFilePath());

    // The interface is in the language chosen in the settings (Russian unless
    // chosen otherwise), whatever the locale: so are Qt's own texts.
    if (!Texts) {
        SetInterfaceLanguage(SavedLanguageChoice());
    }

    // Numbers follow the system's locale in every language.
    SetAppLocale(LocaleSettings::FromLocale(QLocale::system()));

    // Calculations round to nearest, ties to even, in extended precision (the
    // x87 default on x86-64); faults are found by the checks in the
    // calculations and shown by RunCalculation.
    std::fesetround(FE_TONEAREST);

    MainForm = new TMainForm;
    AboutForm = new TAboutForm(MainForm);
    NewVersionForm = new TNewVersionForm(MainForm);
}

void ShutdownApplication() {
    delete NewVersionForm;
    NewVersionForm = nullptr;
    delete AboutForm;
    AboutForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
    Texts.reset();
}

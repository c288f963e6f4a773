#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <cfenv>

#include "about_form.h"
#include "main_form.h"
#include "online/new_version_form.h"
#include "ui/locale_settings.h"

#ifndef PELAGRUM_APP_ID
#define PELAGRUM_APP_ID "example.pelagrum.Pelagrum"
#endif

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TNewVersionForm* NewVersionForm = nullptr;

namespace {

// Qt's own texts (context menus, standard buttons), installed while the
// windows live.
QTranslator* QtTexts = nullptr;

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/pelagrum/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

QString CreditLine() {
    return QStringLiteral("© Команда Pelagrum");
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

    // The interface is Russian whatever the locale: so are Qt's own texts.
    if (!QtTexts) {
        QtTexts = new QTranslator(&application);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (QtTexts->load(QStringLiteral("qtbase_ru"), folder)) {
            QApplication::installTranslator(QtTexts);
        } else {
            qWarning("Qt's Russian texts (qtbase_ru) are missing from %s", qPrintable(folder));
        }
    }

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
    if (QtTexts) {
        QApplication::removeTranslator(QtTexts);
        delete QtTexts;
        QtTexts = nullptr;
    }
}

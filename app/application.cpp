#include "application.h"

#include <QApplication>
#include <QLocale>
#include <cfenv>

#include "about_form.h"
#include "main_form.h"
#include "online/new_version_form.h"
#include "ui/locale_settings.h"

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TNewVersionForm* NewVersionForm = nullptr;

QString CreditLine() {
    return QStringLiteral("© Команда Pelagrum");
}

void InitApplication(QApplication& application) {
    // The application title ("Пелагрум", ApplicationTitle) goes on the
    // program's own message boxes; it is not set as the display name, which
    // the platform would append to every window caption.
    application.setApplicationName(QStringLiteral("pelagrum"));
    application.setApplicationVersion(QString::fromLatin1(kProgramVersion));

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
}

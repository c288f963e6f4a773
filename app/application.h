#pragma once

#include <QString>

#include "config.h"
#include "ui/interface_text.h"

class QApplication;
class TAboutForm;
class TMainForm;
class TNewVersionForm;

// The version this build is (the project's version in CMakeLists.txt); the
// site's version file is compared with it.
inline constexpr char kProgramVersion[] = PELAGRUM_VERSION;

// The maker's credit line, shown in the status bar and the About window: its
// source text, and the text in the language shown.
UiText CreditText();
QString CreditLine();

// The program's three windows, alive from InitApplication to ShutdownApplication.
extern TMainForm* MainForm;
extern TAboutForm* AboutForm;
extern TNewVersionForm* NewVersionForm;

// Shows the interface in the language of `choice` ("system", "ru", "en":
// settings/interface_language.h) from now on: the windows change their texts
// at once, numbers keep the system's locale. An empty choice loads no
// translation: every text is shown as the code writes it (Russian), Qt's own
// in English.
void SetInterfaceLanguage(const QString& choice);
// The language the interface is shown in: "ru" or "en" ("ru" with none loaded).
QString InterfaceLanguage();

// Sets the application title, reads the locale settings, decides whether the
// settings file is used (not with --no-settings or PELAGRUM_NO_SETTINGS=1),
// and creates the main window, the About window and the new-version window,
// in this order.
void InitApplication(QApplication& application);

// Destroys the three windows (the main window last).
void ShutdownApplication();

#include "program_settings.h"

#include <QtGlobal>

namespace {

bool used = true;

}  // namespace

bool SettingsFileWanted(const QStringList& arguments) {
    return !arguments.contains(QStringLiteral("--no-settings")) &&
           qEnvironmentVariable("PELAGRUM_NO_SETTINGS") != u"1";
}

void SetSettingsFileUsed(bool value) {
    used = value;
}

bool SettingsFileUsed() {
    return used;
}

QString ProgramSettingsPath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelagrum"),
                     QStringLiteral("pelagrum"))
        .fileName();
}

std::unique_ptr<QSettings> OpenProgramSettings() {
    if (!SettingsFileUsed()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(ProgramSettingsPath(), QSettings::IniFormat);
}

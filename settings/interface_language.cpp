/*
 * Reads the saved language choice and, as a separate step, turns a choice into the language to
 * show: SavedLanguageChoice may return "system", which LanguageOfChoice resolves to "ru" or "en"
 * by the system's language.
 */
#include "interface_language.h"

#include <QSettings>

#include "program_settings.h"

namespace {

bool IsKnownChoice(const QString& choice) {
    return choice == QLatin1String(kSystemLanguage) || choice == QLatin1String(kRussian) ||
           choice == QLatin1String(kEnglish);
}

}  // namespace

QString LanguageOfChoice(const QString& choice, QLocale::Language system) {
    if (choice == QLatin1String(kEnglish)) {
        return QString::fromLatin1(kEnglish);
    }
    if (choice == QLatin1String(kSystemLanguage)) {
        switch (system) {
            case QLocale::Russian:
            case QLocale::Ukrainian:
            case QLocale::Belarusian:
            case QLocale::Kazakh:
                return QString::fromLatin1(kRussian);
            default:
                return QString::fromLatin1(kEnglish);
        }
    }
    return QString::fromLatin1(kRussian);
}

QString SavedLanguageChoice() {
    if (ProgramSettingsState() == SettingsFileState::Usable) {
        const QSettings file(ProgramSettingsPath(), QSettings::IniFormat);
        const QString choice = file.value(QLatin1String(kLanguageKey)).toString();
        // The comparison is exact, so "EN" counts as unknown. A missing key reads as an empty
        // string and ends in Russian the same way.
        if (IsKnownChoice(choice)) {
            return choice;
        }
    }
    return QString::fromLatin1(kRussian);
}

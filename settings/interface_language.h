#pragma once

#include <QLocale>
#include <QString>

// The language of the interface, as the settings window offers it and the
// settings file keeps it ("Settings/Language"): "system", "ru" or "en";
// Russian unless chosen otherwise. Numbers follow the system's locale
// whatever the language: the language changes the texts only.

inline constexpr char kLanguageKey[] = "Settings/Language";
inline constexpr char kSystemLanguage[] = "system";
inline constexpr char kRussian[] = "ru";
inline constexpr char kEnglish[] = "en";

// The language a choice shows: "ru" or "en". "system" is Russian for a
// system in Russian, Ukrainian, Belarusian or Kazakh, English otherwise; an
// unknown choice is Russian.
QString LanguageOfChoice(const QString& choice,
                         QLocale::Language system = QLocale::system().language());

// The choice kept in the settings file ("ru" when the program runs without
// one, the file is not one it reads, or it holds none or an unknown one).
// Reads the file without changing it.
QString SavedLanguageChoice();

#pragma once

#include <QSettings>
#include <QStringList>
#include <memory>

// The program's settings file: one INI file of the user's (QSettings'
// IniFormat, user scope, organisation and application "pelagrum"):
// ~/.config/pelagrum/pelagrum.ini on Linux, %APPDATA%\pelagrum\pelagrum.ini
// on Windows. Each part of the program keeps its values under a group of its
// own; the program's own keys are in the group "Settings".

// Whether the program uses its settings file. It does unless it was started
// with --no-settings or with PELAGRUM_NO_SETTINGS=1 in the environment.
bool SettingsFileWanted(const QStringList& arguments);
// What InitApplication decided (SettingsFileWanted); used until changed.
void SetSettingsFileUsed(bool used);
bool SettingsFileUsed();

// Where the settings file is (whether or not it exists yet).
QString ProgramSettingsPath();

// The settings file for a window that keeps its own values there (under a
// group of its own), or nullptr when the program runs without one. Whether
// the inputs are remembered (the settings window's check box) does not
// concern other values.
std::unique_ptr<QSettings> OpenProgramSettings();

// The version of the file's layout (the key "Settings/FormatVersion"): a
// later version that changes the layout raises it and migrates older files.
inline constexpr int kSettingsFormatVersion = 1;

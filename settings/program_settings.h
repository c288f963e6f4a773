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

// Where the settings file is (whether or not it exists yet), found without
// opening it.
QString ProgramSettingsPath();
// Where the user's own products are kept (the «Препараты» page): products.json
// beside the settings file; empty when the program runs without its settings
// file, which then reads and writes no products file either.
QString ProductsFilePath();
// Where a damaged settings file goes when it is replaced: beside it, with
// ".bad" added to its name. Only the last one is kept.
QString DamagedSettingsPath();

// The version of the file's layout, the key "Settings/FormatVersion" (a file
// without it is of format 1):
//   1: a list kept by the index of its chosen item;
//   2: a list kept by the key of its chosen item.
// A version that changes the keys or the values they hold (a control or a
// page renamed, a value written another way) raises it and says how the
// older files' keys and values become the new ones in the table of aliases
// (settings/key_aliases.cpp). OpenProgramSettings migrates a file of an
// earlier format through that table when it opens it.
inline constexpr int kSettingsFormatVersion = 2;
inline constexpr char kFormatVersionKey[] = "Settings/FormatVersion";

// What the settings file is to this version of the program.
enum class SettingsFileState {
    Off,         // the program runs without one (SettingsFileUsed)
    Usable,      // none yet, or a file of this format or an earlier one
    Newer,       // written by a later version: neither read nor written in this run
    NotAFile,    // a folder, a FIFO, a device: neither read nor written in this run
    Damaged,     // not an INI file, or too large for one: not read; set aside and
                 // replaced when it is next written
    Unreadable,  // cannot be read: set aside and replaced when it is next written
};

// What the file is now; looks at it without changing it.
SettingsFileState ProgramSettingsState();

// The settings file for a part of the program that reads and writes its
// values there (under a group of its own), or nullptr when nothing may be
// written to it: the program runs without one, the file is of a later
// version or no regular file, or a damaged file could not be set aside.
// A damaged or unreadable file is first moved to DamagedSettingsPath(): the
// settings start empty and their first write makes the file anew. A file of
// an earlier format is migrated (and written) here. `found`, when given, gets
// what the file was before any of this. Whether the inputs are remembered
// (the settings window's check box) does not concern other values.
std::unique_ptr<QSettings> OpenProgramSettings(SettingsFileState* found = nullptr);

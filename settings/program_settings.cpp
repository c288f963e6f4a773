#include "program_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtGlobal>

#include "key_aliases.h"

namespace {

bool used = true;

// A larger file is taken for a damaged one. Pelagrum writes a few kilobytes
// (some hundred inputs and the journal's choices). QSettings takes in the
// whole file when it opens it, however few of its groups are asked for, and
// parses and writes every group again at each save, so reading only the
// groups the program knows would bound neither the start nor the saves; the
// size bounds both: a megabyte of the shortest keys (over 100,000 of them)
// reads in about 0.2 s and saves in 0.25 s, where a file of a million keys
// took 9 s to read.
constexpr qint64 kLargestFile = 1 << 20;

// The file's format, or 0 when its version is not a positive number.
int FormatOf(const QSettings& file) {
    const QVariant version = file.value(QLatin1String(kFormatVersionKey));
    if (!version.isValid()) {
        return 1;  // format 1 was the first; a file without the key holds its keys
    }
    bool number = false;
    const int format = version.toString().toInt(&number);
    return number && format > 0 ? format : 0;
}

SettingsFileState StateOf(const QString& path) {
    // QSettings opens the file as it is made, with no way to stop it: on a
    // FIFO that waits for a writer forever. Only a regular file goes to it.
    const QFileInfo info(path);
    if (!info.exists()) {
        return SettingsFileState::Usable;
    }
    if (!info.isFile()) {
        return SettingsFileState::NotAFile;
    }
    if (info.size() > kLargestFile) {
        return SettingsFileState::Damaged;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return SettingsFileState::Unreadable;
    }
    // Parsed from a copy of its own: QSettings keeps the files it has read,
    // and while a file's size and time stay the same it reads it no more and
    // no longer says what was wrong with it.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/pelagrum-settings-XXXXXX.ini"));
    const QByteArray bytes = source.readAll();
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    const QSettings file(copied ? copy.fileName() : path, QSettings::IniFormat);
    // QSettings parses a group only when it is first used: every group is
    // parsed here.
    file.allKeys();
    if (file.status() != QSettings::NoError) {
        return SettingsFileState::Damaged;
    }
    const int format = FormatOf(file);
    if (format == 0) {
        return SettingsFileState::Damaged;
    }
    return format > kSettingsFormatVersion ? SettingsFileState::Newer : SettingsFileState::Usable;
}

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
    // QSettings knows the folder (QSettings::setPath included), but it reads
    // every file it would look in when it is made, ours and the
    // organisation's beside it. It is asked about a name nobody uses instead,
    // in the same folder.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral(".pelagrum-settings-folder"), QStringLiteral("probe"));
    const QString folder = QFileInfo(QFileInfo(probe.fileName()).path()).path();
    return folder + QStringLiteral("/pelagrum/pelagrum.ini");
}

QString ProductsFilePath() {
    if (!SettingsFileUsed()) {
        return {};
    }
    return QFileInfo(ProgramSettingsPath()).path() + QStringLiteral("/products.json");
}

QString DamagedSettingsPath() {
    return ProgramSettingsPath() + QStringLiteral(".bad");
}

SettingsFileState ProgramSettingsState() {
    return SettingsFileUsed() ? StateOf(ProgramSettingsPath()) : SettingsFileState::Off;
}

std::unique_ptr<QSettings> OpenProgramSettings(SettingsFileState* found) {
    const SettingsFileState state = ProgramSettingsState();
    if (found) {
        *found = state;
    }
    const QString path = ProgramSettingsPath();
    switch (state) {
        case SettingsFileState::Off:
        case SettingsFileState::Newer:
        case SettingsFileState::NotAFile:
            return nullptr;
        case SettingsFileState::Damaged:
        case SettingsFileState::Unreadable: {
            // Moved, not copied: the bytes stay as they were whether or not the
            // file can be read, and no reader of the folder ever sees half a copy.
            const QString aside = DamagedSettingsPath();
            QFile::remove(aside);
            if (!QFile::rename(path, aside)) {
                return nullptr;
            }
            return std::make_unique<QSettings>(path, QSettings::IniFormat);
        }
        case SettingsFileState::Usable:
            break;
    }
    auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    const int format = FormatOf(*file);
    if (format < kSettingsFormatVersion && !file->allKeys().isEmpty()) {
        MigrateKeys(*file, format);
        file->setValue(QLatin1String(kFormatVersionKey), kSettingsFormatVersion);
        file->sync();
    }
    return file;
}

/*
 * Finds the program that handles http links by reading the desktop's own files, and prepares its
 * arguments. FindHttpHandler goes through the mimeapps lists in order of precedence, CommandOf
 * looks up each desktop file they name, and SplitExec cuts its Exec line into words. The words
 * after the program still hold field codes such as %u, which ExpandFieldCodes replaces by the
 * address. Nothing is cached, so each search reads the files and the environment again.
 */
#include "xdg_browser.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

namespace xdg_browser {

namespace {

// A variable that is set but empty counts as unset.
QString EnvOr(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList EnvList(const char* name, const QString& fallback) {
    return EnvOr(name, fallback).split(u':', Qt::SkipEmptyParts);
}

// Undoes the escapes of a desktop-entry string value: \s \n \t \r \\.
QString UnescapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            switch (next.unicode()) {
                case 's':
                    out += u' ';
                    break;
                case 'n':
                    out += u'\n';
                    break;
                case 't':
                    out += u'\t';
                    break;
                case 'r':
                    out += u'\r';
                    break;
                default:
                    out += next;  // "\\" and any other escaped character
                    break;
            }
        } else {
            out += value[i];
        }
    }
    return out;
}

// The keys of one group of a desktop-entry style file. QSettings cannot be
// used: it reads "/" in a key as a group separator.
QHash<QString, QString> ReadGroup(const QString& path, const QString& group) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    QTextStream in(&file);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            inGroup = line == u'[' + group + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A position of 0 would mean an empty key; only the first equals sign separates, so the
        // value may contain more.
        if (inGroup && equals > 0) {
            const QString key = line.left(equals).trimmed();
            // The first of several equal keys wins.
            if (!keys.contains(key)) {
                keys.insert(key, line.mid(equals + 1).trimmed());
            }
        }
    }
    return keys;
}

// The folder weighs more than the desktop name: the user's plain mimeapps.list comes before a
// desktop's own list in /etc/xdg.
QStringList MimeAppsLists() {
    const QString home = QDir::homePath();
    QStringList desktops;
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts)) {
        // "ubuntu:GNOME" gives ubuntu-mimeapps.list, then gnome-mimeapps.list; the plain name
        // comes last.
        desktops << desktop.toLower() + QStringLiteral("-mimeapps.list");
    }
    desktops << QStringLiteral("mimeapps.list");

    QStringList folders;
    folders << EnvOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folders << EnvList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders << EnvOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
                   QStringLiteral("/applications");
    for (const QString& dir :
         EnvList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
        folders << dir + QStringLiteral("/applications");
    }

    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& name : desktops) {
            files << folder + u'/' + name;
        }
    }
    return files;
}

// The user's folder comes first, so an entry there hides one of the same name in the system
// folders.
QStringList ApplicationFolders() {
    QStringList folders;
    folders << EnvOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) +
                   QStringLiteral("/applications");
    for (const QString& dir :
         EnvList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
        folders << dir + QStringLiteral("/applications");
    }
    return folders;
}

std::optional<Command> CommandOf(const QString& desktopId) {
    // A desktop file id "a-b.desktop" may also live as "a/b.desktop".
    QStringList relatives{desktopId};
    if (desktopId.contains(u'-')) {
        QString nested = desktopId;
        // Every dash is replaced: a-b-c.desktop is tried as a/b/c.desktop, not as a/b-c.desktop.
        nested.replace(u'-', u'/');
        relatives << nested;
    }
    for (const QString& folder : ApplicationFolders()) {
        for (const QString& relative : relatives) {
            const QString path = folder + u'/' + relative;
            if (!QFile::exists(path)) {
                continue;
            }
            const QHash<QString, QString> entry = ReadGroup(path, QStringLiteral("Desktop Entry"));
            // The order matters, for Exec is escaped twice: "\\$" in the file becomes "\$" here
            // and $ after SplitExec.
            const QStringList words = SplitExec(UnescapeValue(entry.value(QStringLiteral("Exec"))));
            if (words.isEmpty()) {
                // The first file found decides, even without a usable Exec; the search then moves
                // on to the next id, not the next folder.
                return std::nullopt;
            }
            return Command{words.front(), words.mid(1)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Command> FindHttpHandler() {
    const QString scheme = QStringLiteral("x-scheme-handler/http");
    for (const QString& list : MimeAppsLists()) {
        const QString ids = ReadGroup(list, QStringLiteral("Default Applications")).value(scheme);
        // Ids are tried from left to right; when none gives a command, the next list is read.
        for (const QString& id : ids.split(u';', Qt::SkipEmptyParts)) {
            if (auto command = CommandOf(id.trimmed())) {
                return command;
            }
        }
    }
    return std::nullopt;
}

// inWord is kept apart from the text so that "" yields an empty word; a"b c"d yields the single
// word ab cd.
QStringList SplitExec(const QString& exec) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // Inside quotes a backslash escapes just these four characters and stays in the text
            // before others.
            if (c == u'\\' && i + 1 < exec.size() &&
                QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                word += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) {
                words << word;
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // Ends the last word, also when its closing quote is absent.
    if (inWord) {
        words << word;
    }
    return words;
}

QStringList ExpandFieldCodes(const QStringList& arguments, const QString& url) {
    QStringList expanded;
    bool urlPlaced = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("%u") || argument == QLatin1String("%U")) {
            expanded << url;
            urlPlaced = true;
            continue;
        }
        QString out;
        bool hadCode = false;
        // The address goes into out and is not scanned again, so a %20 in it survives.
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != u'%' || i + 1 >= argument.size()) {
                out += argument[i];
                continue;
            }
            const QChar code = argument[++i];
            if (code == u'%') {
                out += u'%';
            } else if (code == u'u' || code == u'U') {
                out += url;
                urlPlaced = true;
            } else {
                hadCode = true;  // %f %F %i %c %k and the deprecated codes
            }
        }
        // An argument that was nothing but a dropped code such as %i disappears, while one given
        // empty stays.
        if (!(hadCode && out.isEmpty())) {
            expanded << out;
        }
    }
    // A command without %u or %U still gets the address, as its last argument.
    if (!urlPlaced) {
        expanded << url;
    }
    return expanded;
}

}  // namespace xdg_browser

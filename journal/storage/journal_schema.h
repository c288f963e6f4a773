#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The journal's schema: the statements of each version, and what a look at
// a file finds of it.
namespace JournalSql {

// The statements of each schema version, from the one before it (the first:
// from an empty database). Version 2 adds the summaries, which are then
// made from the entries.
const QStringList& Migration(int toVersion);

// What a look at a journal file found.
struct Look {
    bool read = false;  // false: the file could not be read (error, busy)
    bool busy = false;
    QString error;
    int version = 0;
    int objects = 0;
    bool hasColumns = false;
};
Look LookAt(const QSqlDatabase& db);

}  // namespace JournalSql

/*
 * Opens the journal file: decides whether and how it may be used, makes or upgrades its tables,
 * and leaves connection_, access_ and summaries_ set accordingly. checkPlace() judges the path and
 * the kind of file, lookAtFile() reads the schema through a read-only connection, and
 * makeOrMigrate() opens the writable one and runs the missing migrations in one transaction. The
 * three share an Opening, and the first two return false to end the work there. That does not
 * always mean failure: a journal that can only be read is opened by lookAtFile() and stops at that
 * point too.
 */
#include "journal_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "journal/core/journal_parameters.h"
#include "journal_connection.h"
#include "journal_database.h"
#include "journal_summaries.h"

using namespace JournalSql;

namespace JournalSql {

const QStringList& Migration(int toVersion) {
    // UNIQUE keeps one entry per date and gives SQLite an index for the date ranges. A parameter
    // that was not measured is NULL, while the note is never NULL but an empty text.
    static const QStringList kVersion1 = {
        QStringLiteral("CREATE TABLE entries (id INTEGER PRIMARY KEY, "
                       "taken TEXT NOT NULL UNIQUE, ca REAL, kh REAL, mg REAL, no3 REAL, "
                       "po4 REAL, salinity REAL, temperature REAL, ph REAL, "
                       "note TEXT NOT NULL DEFAULT '')"),
    };
    static const QStringList kVersion2 = {JournalSummaries::CreateStatement()};
    static const QStringList kNone;
    switch (toVersion) {
        case 1:
            return kVersion1;
        case 2:
            return kVersion2;
        default:
            // An unknown version has no statements, so makeOrMigrate() does nothing for it. The
            // lists are static, which keeps the returned references valid.
            return kNone;
    }
}

Look LookAt(const QSqlDatabase& db) {
    Look look;
    QSqlQuery query(db);
    // Returns a copy of what was found so far with `read` still false; it is set only after the
    // last query, so a caller that tests it knows that the other fields are complete.
    auto failed = [&look, &query] {
        look.error = query.lastError().text();
        look.busy = IsBusy(query.lastError());
        return look;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return failed();
    }
    look.version = query.value(0).toInt();
    // Any SQLite database has user_version 0 until someone sets it. The number of objects tells an
    // empty database from another program's.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        return failed();
    }
    look.objects = query.value(0).toInt();
    if (!query.exec(QStringLiteral("PRAGMA table_info(entries)"))) {
        return failed();
    }
    QStringList columns;
    while (query.next()) {
        columns << query.value(1).toString();
    }
    look.hasColumns = columns.contains(QStringLiteral("taken"));
    // One missing parameter is enough to refuse the table; further columns do not matter.
    for (const ParameterInfo& parameter : kParameters) {
        look.hasColumns = look.hasColumns && columns.contains(QString::fromLatin1(parameter.key));
    }
    look.read = true;
    return look;
}

}  // namespace JournalSql

// What open() learns of the file on its way.
struct JournalDatabase::Opening {
    QString where;            // the file, as messages name it
    bool exists = false;      // a file (or a link) is there
    bool needsSchema = true;  // none, an empty file or an empty database: made anew
    bool canWrite = false;
    int version = 0;  // the schema version found
};

void JournalDatabase::open() {
    Opening opening;
    opening.where = Native(path_);
    if (checkPlace(opening) && lookAtFile(opening)) {
        makeOrMigrate(opening);
    }
}

void JournalDatabase::setBusyProblem(const QString& where) {
    setProblem(Problem::Busy, tr("Файл журнала занят другой программой, которая пишет в него. "
                                 "Попробуйте еще раз через несколько секунд: %1")
                                  .arg(where));
}

bool JournalDatabase::checkPlace(Opening& opening) {
    const QString& where = opening.where;
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        setProblem(Problem::NoDriver,
                   tr("Журнал недоступен: нет драйвера SQLite библиотеки Qt (%1).\n"
                      "Файл журнала: %2")
                       .arg(kDriver, where));
        return false;
    }
    const QFileInfo info(path_);
    // A relative path would depend on the working directory, so it is refused like an empty one.
    if (path_.isEmpty() || info.isRelative()) {
        setProblem(Problem::NoFolder,
                   tr("Журнал недоступен: не найдена папка данных пользователя."));
        return false;
    }
    // A FIFO or a device would block the first read for good: only a regular
    // file (or none) is opened.
    opening.exists = info.exists() || info.isSymLink();
    // QFileInfo::exists() is false for a link whose target is gone. isSymLink() keeps such a link
    // from passing as "no file", and as it is no regular file either, it is refused instead of a
    // journal being made through it.
    if (opening.exists && !info.isFile()) {
        setProblem(Problem::NotAFile,
                   tr("Файл журнала не является обычным файлом и не будет открыт: %1").arg(where));
        return false;
    }
    // An empty file is a journal whose making was cut short: it is made.
    opening.needsSchema = !opening.exists || info.size() == 0;
    if (!opening.needsSchema) {
        // The kind of file is settled before any connection opens it, so another format is turned
        // away with its own message.
        switch (ReadHeader(path_)) {
            case Header::Unreadable:
                setProblem(Problem::NoAccess, tr("Нет доступа к файлу журнала: %1").arg(where));
                return false;
            case Header::Other:
                setProblem(Problem::NotADatabase,
                           tr("Файл журнала не является базой данных журнала "
                              "и не будет изменен: %1")
                               .arg(where));
                return false;
            case Header::Sqlite:
                break;
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        setProblem(Problem::NoFolder, tr("Не удалось создать папку журнала: %1")
                                          .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    // The folder counts as well as the file, because SQLite makes its rollback journal beside the
    // database. A writable file in a read-only folder can therefore only be read.
    opening.canWrite =
        (!opening.exists || info.isWritable()) && QFileInfo(info.absolutePath()).isWritable();
    return true;
}

bool JournalDatabase::lookAtFile(Opening& opening) {
    if (opening.needsSchema) {
        return true;
    }
    const QString& where = opening.where;
    const QString busy = BusyOption(busyTimeoutMs_);
    // A journal cut short in the middle of a change (a hot journal beside
    // it) is rolled back by the first writable connection; a read-only
    // look could not read it. Then the whole file is checked.
    const QFileInfo hot(path_ + QStringLiteral("-journal"));
    // An empty file of that name holds nothing to roll back.
    if (hot.exists() && hot.size() > 0) {
        if (!opening.canWrite) {
            setProblem(Problem::NotWritable,
                       tr("Файл журнала не был закрыт после сбоя, и нет права "
                          "записи, чтобы восстановить его: %1")
                           .arg(where));
            return false;
        }
        // Opening alone restores nothing: the first read, made by LookAt(), has SQLite roll the
        // change back. This connection goes out of scope before the reader below is made.
        const Connection recovery(path_, busy, "recovery");
        const Look look = recovery.opened() ? LookAt(recovery.db()) : Look{};
        // Tested before the check of the file, or a lock held by another program would be reported
        // as damage.
        if (look.busy) {
            setBusyProblem(where);
            return false;
        }
        if (!recovery.opened() || CheckResult(recovery.db(), "quick_check") != u"ok") {
            setProblem(Problem::Damaged, DamagedText(where));
            return false;
        }
    }

    // An existing file is looked at through a read-only connection first:
    // the header and the schema at once; the whole file only when they
    // cannot be read (a full check of a long journal takes seconds).
    const Connection reader(path_, QStringLiteral("QSQLITE_OPEN_READONLY;") + busy, "look");
    if (!reader.opened()) {
        setProblem(Problem::OpenFailed,
                   tr("Не удалось открыть файл журнала (%1): %2").arg(reader.error(), where));
        return false;
    }
    const Look look = LookAt(reader.db());
    if (look.busy) {
        setBusyProblem(where);
        return false;
    }
    if (!look.read) {
        // The look failed for a reason other than a lock; the check tells a damaged file from one
        // that merely could not be read.
        if (CheckResult(reader.db(), "quick_check") != u"ok") {
            setProblem(Problem::Damaged, DamagedText(where));
        } else {
            setProblem(Problem::OpenFailed,
                       tr("Не удалось прочитать файл журнала (%1): %2").arg(look.error, where));
        }
        return false;
    }
    opening.version = look.version;
    // The order of these cases matters. Version 0 without objects is made anew; version 0 with
    // three tables is somebody else's; a version above kSchemaVersion is opened only for reading,
    // provided it has the columns. An older version in a writable file matches none of them and
    // goes on to be migrated.
    if (look.version == 0 && look.objects == 0) {
        opening.needsSchema = true;  // an empty database: nobody's data yet
    } else if (look.version <= 0 || !look.hasColumns) {
        setProblem(Problem::ForeignDatabase, NotOursText(where));
        return false;
    } else if (look.version > kSchemaVersion) {
        setProblem(Problem::NewerVersion,
                   tr("Файл журнала записан более новой версией Pelagrum "
                      "(версия схемы %1); журнал открыт только для чтения: %2")
                       .arg(look.version)
                       .arg(where));
        access_ = Access::ReadOnly;
    } else if (!opening.canWrite) {
        setProblem(Problem::NotWritable, tr("Нет права записи в файл журнала; журнал открыт только "
                                            "для чтения: %1")
                                             .arg(where));
        access_ = Access::ReadOnly;
        // The summaries came with version 2, and a file without write permission cannot be
        // migrated, so version 1 is read without them.
        summaries_ = look.version >= 2;
    }
    // There is nothing to make or migrate, so the main connection is opened here and false ends
    // open(). The problem set above stays as the explanation.
    if (access_ == Access::ReadOnly) {
        connection_ = std::make_unique<Connection>(
            path_, QStringLiteral("QSQLITE_OPEN_READONLY;") + busy, "main");
        if (!connection_->opened()) {
            access_ = Access::Unavailable;
        }
        return false;
    }
    return true;
}

void JournalDatabase::makeOrMigrate(const Opening& opening) {
    const QString& where = opening.where;
    connection_ = std::make_unique<Connection>(path_, BusyOption(busyTimeoutMs_), "main");
    if (!connection_->opened()) {
        setProblem(Problem::OpenFailed,
                   tr("Не удалось открыть файл журнала (%1): %2").arg(connection_->error(), where));
        return;
    }
    // A file already at the current version skips all this and takes no write lock.
    if (opening.needsSchema || opening.version < kSchemaVersion) {
        // Made or migrated in one transaction that holds the write lock, so
        // that two programs starting at once do it once.
        QSqlDatabase db = connection_->db();
        // lastBusy_ chooses the message, so it must be set before this is called. QSqlDatabase
        // copies share one connection, so closing db closes that of connection_ too.
        auto failed = [&] {
            if (lastBusy_) {
                setBusyProblem(where);
            } else {
                setProblem(
                    Problem::OpenFailed,
                    tr("Не удалось подготовить файл журнала (%1): %2").arg(lastError_, where));
            }
            db.close();
        };
        if (!begin()) {
            failed();
            return;
        }
        // Looked at again under the lock, since another program may have changed the file after
        // the first look. If two programs start on an empty file, the second finds the finished
        // schema here and the loop below runs no step.
        const Look look = LookAt(db);
        if (!look.read) {
            // LookAt() reports only through its result, so its busy state is handed on by hand.
            lastBusy_ = look.busy;
            abandon(look.error);
            failed();
            return;
        }
        if (look.version > kSchemaVersion || (look.version == 0 && look.objects > 0) ||
            (look.version > 0 && !look.hasColumns)) {
            // Another program made something else of the file meanwhile.
            rollback();
            setProblem(Problem::ForeignDatabase, NotOursText(where));
            db.close();
            return;
        }
        bool ok = true;
        // A new database takes the same steps as an old one: from version 0 it runs the statements
        // of 1 and then 2, from version 1 only those of 2.
        for (int next = look.version + 1; ok && next <= kSchemaVersion; ++next) {
            for (const QString& statement : Migration(next)) {
                ok = ok && execute(statement);
            }
            // The new table is empty, so it is filled from the entries of the whole journal
            // period, within the same transaction. A new journal has none and gets no rows.
            if (ok && next == 2) {
                ok = JournalSummaries::Rebuild(db, FirstJournalMs(), LastJournalMs(), &lastError_);
            }
        }
        if (look.version < kSchemaVersion) {
            ok = ok && execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        }
        ok = ok ? commit() : abandon(lastError_);
        if (!ok) {
            failed();
            return;
        }
    }
    // Reached only with the current schema in place, found so or just made; each earlier return
    // leaves access_ as it was.
    summaries_ = true;
    access_ = Access::Writable;
}

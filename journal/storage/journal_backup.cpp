/*
 * Copies the journal out and brings a copy back, working on a side file each time. Saving runs
 * VACUUM INTO to that file, checks it, then renames it to the target. Restoring has two stages:
 * PrepareRestore() examines the source read-only and migrates a working copy in the journal's
 * folder, then replaceWith() closes the connection, swaps the files by renaming and opens the
 * journal again. The first stage reports through an error text, while the second resets the
 * object's access and problem state.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "journal_connection.h"
#include "journal_database.h"
#include "journal_schema.h"

// Copies of the journal: a checked copy saved, a copy checked and put in
// the journal's place, the check of a file.

using namespace JournalSql;

QString JournalDatabase::checkFile(const QString& path) {
    const Connection connection(path, QStringLiteral("QSQLITE_OPEN_READONLY"), "check");
    if (!connection.opened()) {
        return connection.error();
    }
    const QString result = CheckResult(connection.db(), "quick_check");
    // An empty text means the file passed; otherwise it is what was found or the reason the check
    // could not run.
    return result == u"ok" ? QString() : result;
}

bool JournalDatabase::backupTo(const QString& target) {
    if (access_ == Access::Unavailable) {
        return fail(problem_);
    }
    QString error;
    return Backup(path_, target, &error) || fail(error);
}

bool JournalDatabase::Backup(const QString& journal, const QString& target, QString* error) {
    auto failed = [error](const QString& text) {
        *error = text;
        return false;
    };
    // VACUUM INTO writes a new file: it is made beside the target and put in
    // its place only once it has passed the check.
    const QString partial = target + QStringLiteral(".part");
    // VACUUM INTO refuses a file that already has content, so one left by an interrupted backup
    // has to go first.
    QFile::remove(partial);
    {
        const Connection source(
            journal, QStringLiteral("QSQLITE_OPEN_READONLY;") + BusyOption(kBusyTimeoutMs),
            "backup");
        if (!source.opened()) {
            return failed(source.error());
        }
        QSqlQuery query(source.db());
        if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
            return failed(query.lastError().text());
        }
        query.bindValue(0, partial);
        if (!query.exec()) {
            QFile::remove(partial);
            return failed(query.lastError().text());
        }
    }
    QString check;
    {
        const Connection copy(partial, QStringLiteral("QSQLITE_OPEN_READONLY"), "copy");
        // A copy that cannot be opened puts its error where the check's result would be, so one
        // comparison with "ok" covers both.
        check = copy.opened() ? CheckResult(copy.db(), "integrity_check") : copy.error();
    }
    if (check != u"ok") {
        QFile::remove(partial);
        return failed(tr("копия не прошла проверку (%1)").arg(check));
    }
    // QFile::rename() does not overwrite, so an older target is removed before the new copy takes
    // its name.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(partial);
        return failed(tr("не удалось заменить файл %1").arg(Native(target)));
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return failed(tr("не удалось записать файл %1").arg(Native(target)));
    }
    return true;
}

bool JournalDatabase::restoreFrom(const QString& source, QString* keptAs) {
    if (!writable()) {
        return fail(problem_);
    }
    QString incoming;
    QString error;
    if (!PrepareRestore(path_, source, &incoming, &error)) {
        return fail(error);
    }
    return replaceWith(incoming, keptAs);
}

bool JournalDatabase::PrepareRestore(const QString& journal, const QString& source,
                                     QString* incoming, QString* error) {
    auto failed = [error](const QString& text) {
        *error = text;
        return false;
    };
    const QFileInfo info(source);
    if (!info.isFile()) {
        return failed(tr("%1 не является файлом").arg(Native(source)));
    }
    QString unreadable;
    switch (ReadHeader(source, &unreadable)) {
        case Header::Unreadable:
            return failed(unreadable);
        case Header::Other:
            return failed(tr("файл не является копией журнала"));
        case Header::Sqlite:
            break;
    }
    {
        const Connection copy(source, QStringLiteral("QSQLITE_OPEN_READONLY"), "restore");
        if (!copy.opened()) {
            return failed(copy.error());
        }
        const Look look = LookAt(copy.db());
        if (!look.read) {
            return failed(tr("копия повреждена (%1)").arg(look.error));
        }
        // A valid SQLite file of another program ends here: it has no positive schema version or
        // lacks the journal's columns.
        if (look.version <= 0 || !look.hasColumns) {
            return failed(tr("файл не является копией журнала"));
        }
        if (look.version > kSchemaVersion) {
            return failed(tr("копия записана более новой версией Pelagrum (версия "
                             "схемы %1)")
                              .arg(look.version));
        }
        const QString check = CheckResult(copy.db(), "integrity_check");
        if (check != u"ok") {
            return failed(tr("копия повреждена (%1)").arg(check));
        }
    }
    // The copy is brought to this version beside the journal.
    const QDir folder = QFileInfo(journal).absoluteDir();
    *incoming = folder.filePath(QStringLiteral("journal-restore.sqlite"));
    QFile::remove(*incoming);
    // SQLite would take a leftover rollback journal for this file's own and could play it back
    // into the fresh copy.
    QFile::remove(*incoming + QStringLiteral("-journal"));
    if (!QFile::copy(source, *incoming)) {
        return failed(tr("не удалось скопировать файл в папку журнала %1")
                          .arg(QDir::toNativeSeparators(folder.path())));
    }
    // QFile::copy() carries the source's permissions over, and a copy of a read-only file could
    // not be migrated.
    QFile::setPermissions(*incoming, QFile::ReadOwner | QFile::WriteOwner);
    // Opening it as a journal does the migration; writable() then tells whether it succeeded.
    const JournalDatabase migrated(*incoming);
    if (!migrated.writable()) {
        QFile::remove(*incoming);
        return failed(migrated.problem());
    }
    return true;
}

bool JournalDatabase::replaceWith(const QString& incoming, QString* keptAs) {
    const QDir folder = QFileInfo(path_).absoluteDir();
    // The name is exact to the second, so another restore within that second finds it taken and
    // stops before the journal is moved.
    const QString kept = folder.filePath(
        QStringLiteral("journal-%1.sqlite")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    // An open connection would stay with the renamed file, and Windows would refuse the renaming.
    close();
    const bool moved = !QFileInfo::exists(kept) && QFile::rename(path_, kept);
    const bool placed = moved && QFile::rename(incoming, path_);
    if (moved && !placed) {
        QFile::rename(kept, path_);
    }
    // After a successful renaming nothing has this name any more; after a failed one this clears
    // the unused copy.
    QFile::remove(incoming);
    // Chosen by the step that failed, and used only when the new file was not placed.
    const QString error = moved
                              ? tr("не удалось заменить файл журнала %1").arg(Native(path_))
                              : tr("не удалось сохранить текущий журнал как %1").arg(Native(kept));
    // Whatever happened, the journal file is opened again.
    access_ = Access::Unavailable;
    problemKind_ = Problem::None;
    problem_.clear();
    summaries_ = false;
    open();
    emit notifier_->periodChanged();
    if (!placed) {
        return fail(error);
    }
    if (keptAs) {
        *keptAs = kept;
    }
    return true;
}

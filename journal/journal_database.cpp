/*
 * Keeps journal entries in one SQLite file, beside summary rows for hours, days and weeks that
 * make counting, paging and charting cheap. open() settles whether the file can be written, only
 * read, or not used, and later calls go by that access. A write takes the lock with begin(),
 * changes entries, rebuilds the summaries of the dates touched and ends in commit() or abandon(),
 * so the two tables change together. Failures leave their reason in lastError_. Bulk additions go
 * through Import, which has its own connection and transaction; backups and restores work on whole
 * files.
 */
#include "journal_database.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "journal/core/journal_numbers.h"
#include "journal/storage/journal_summaries.h"

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's result codes that the journal tells apart (the driver gives
// them as the native error code).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Entries read at a time where a long journal is walked through.
constexpr int kBatchRows = 2000;

// The earliest and latest journal dates, as numbers.
qint64 kFirstMs() {
    static const qint64 ms = MsOf(QDateTime(QDate(kFirstYear, 1, 1), QTime(0, 0), Qt::UTC));
    return ms;
}
// The last minute of the range, not its last millisecond: entries are dated to the minute.
// Together with the first date it bounds full rebuilds of the summaries and the dates that
// nearest() searches.
qint64 kLastMs() {
    static const qint64 ms = MsOf(QDateTime(QDate(kLastYear, 12, 31), QTime(23, 59), Qt::UTC));
    return ms;
}

// For messages only; the file operations work with the path as it was given.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A connection name unique in the process, even where two copies of this
// code are loaded (a program that links the journal and loads the plugin).
QString NewConnectionName(const char* purpose) {
    // Each loaded copy of the code has its own counter, so the counter's address tells the copies
    // apart and its value the connections within one. Relaxed order is enough, as only the
    // uniqueness of the number matters.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("pelagrum-journal-%1-%2-%3")
        .arg(QString::fromLatin1(purpose))
        .arg(reinterpret_cast<quintptr>(&counter), 0, 16)
        .arg(counter.fetchAndAddRelaxed(1));
}

// SQLite's extended codes keep the primary code in their low byte: 517, a kind of busy, becomes 5.
// Without the mask such codes would match none of the constants above. A code that is no number
// gives 0, which matches none either.
int ResultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : 0;
}

// Both codes mean that another connection holds a lock, which passes with time. open() therefore
// reports them as Busy, with the advice to try again, and not as a file that cannot be opened.
bool IsBusy(const QSqlError& error) {
    const int code = ResultCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

bool IsDamage(const QSqlError& error) {
    const int code = ResultCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The order is that of kParameters, which BindEntry() follows when it numbers the values.
// InsertStatement() joins this list to positional placeholders, so a different order here would
// put values into the wrong columns without an error.
QString ColumnList() {
    QStringList columns;
    for (const ParameterInfo& info : kParameters) {
        columns << QString::fromLatin1(info.key);
    }
    return columns.join(QStringLiteral(", "));
}

// The columns of an entry, each after `prefix` (a table's name and a dot).
QString SelectColumns(const QString& prefix = {}) {
    // ReadEntry() reads by position: the id at 0, the date at 1, the values from 2 on and the note
    // last. The prefix goes before the first name and into the separator, so "e." gives "e.id,
    // e.taken, ..., e.note".
    QStringList columns{QStringLiteral("id"), QStringLiteral("taken")};
    for (const ParameterInfo& info : kParameters) {
        columns << QString::fromLatin1(info.key);
    }
    columns << QStringLiteral("note");
    return prefix + columns.join(QStringLiteral(", ") + prefix);
}

QString SelectEntries() {
    return QStringLiteral("SELECT ") + SelectColumns() + QStringLiteral(" FROM entries");
}

// The condition that an entry has a value of the parameter.
QString HasValue(Parameter parameter) {
    return QString::fromLatin1(Info(parameter).key) + QStringLiteral(" IS NOT NULL");
}

// " WHERE" and the conditions, or nothing when there are none.
QString Where(const QStringList& conditions) {
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// The statements of each schema version, from the one before it (the first:
// from an empty database). Version 2 adds the summaries, which are then
// made from the entries.
const QStringList& Migration(int toVersion) {
    // A new file runs both lists in turn, a version 1 file only the second. Files already made
    // never run their old list again, so a change to the schema needs a new list, a new case and a
    // higher kSchemaVersion, not an edit of an earlier statement.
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
            return kNone;
    }
}

// An empty value is stored as NULL, not as 0, because 0 is a possible reading. HasValue() and the
// charts rely on that to tell a parameter that was not measured.
QVariant Nullable(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// Binds an entry to the placeholders of InsertStatement() (and of the
// update, which ends with the id).
void BindEntry(QSqlQuery& query, const JournalEntry& entry) {
    // With eight parameters the date is placeholder 0, the values are 1 to 8 and the note is 9; an
    // update then has its id at 10, which the caller binds itself. InsertStatement() and
    // UpdateStatement() must name their columns in this same order.
    query.bindValue(0, DateText(entry.taken));
    for (int i = 0; i < kParameterCount; ++i) {
        query.bindValue(1 + i, Nullable(entry.values[static_cast<std::size_t>(i)]));
    }
    // A null text would be bound as NULL.
    query.bindValue(1 + kParameterCount, entry.note.isNull() ? QStringLiteral("") : entry.note);
}

QString Placeholders(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) {
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

// The two placeholders beyond the parameters are for the date and the note. The id is left out, so
// SQLite gives the new row one, which insertRow() then reads back.
QString InsertStatement() {
    return QStringLiteral("INSERT INTO entries (taken, ") + ColumnList() +
           QStringLiteral(", note) VALUES (") + Placeholders(kParameterCount + 2) +
           QStringLiteral(")");
}

QString UpdateStatement() {
    QStringList assignments{QStringLiteral("taken = ?")};
    for (const ParameterInfo& info : kParameters) {
        assignments << QString::fromLatin1(info.key) + QStringLiteral(" = ?");
    }
    assignments << QStringLiteral("note = ?");
    return QStringLiteral("UPDATE entries SET ") + assignments.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE id = ?");
}

// An entry from a row of SelectColumns().
JournalEntry ReadEntry(const QSqlQuery& query) {
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.taken = DateFromText(query.value(1).toString());
    for (int i = 0; i < kParameterCount; ++i) {
        const QVariant value = query.value(2 + i);
        if (!value.isNull()) {
            entry.values[static_cast<std::size_t>(i)] = value.toDouble();
        }
    }
    entry.note = query.value(2 + kParameterCount).toString();
    return entry;
}

QString BusyOption(int timeoutMs) {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(timeoutMs);
}

// A connection to a file of its own, closed and removed with the object.
class Connection {
public:
    // Failure to open is kept in the object, not thrown, so callers ask opened() before they use
    // db(). The name is registered with Qt even then, and the destructor still has to remove it.
    Connection(const QString& path, const QString& options, const char* purpose)
        : name_(NewConnectionName(purpose)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name_);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        opened_ = db.open();
        if (!opened_) {
            error_ = db.lastError().text();
        }
    }
    ~Connection() {
        {
            // The inner block lets this handle go before removeDatabase(): Qt warns that a
            // connection is still in use while a QSqlDatabase for it is alive. For the same reason
            // queries and handles taken from db() must end before the Connection does.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would share the name, and the first of the two to go would close and remove the
    // connection under the other.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool opened() const { return opened_; }
    const QString& error() const { return error_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool opened_ = false;
    QString error_;
};

// PRAGMA quick_check or integrity_check: "ok", or what it found.
QString CheckResult(const QSqlDatabase& db, const char* pragma) {
    // Callers compare the result with "ok" exactly. A check that could not run gives its error
    // text and one that found several faults gives a line for each, so both count as a failed
    // check.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ") + QString::fromLatin1(pragma))) {
        return query.lastError().text();
    }
    QStringList found;
    while (query.next()) {
        found << query.value(0).toString();
    }
    return found.join(u'\n');
}

// What a look at a journal file found.
struct Look {
    bool read = false;  // false: the file could not be read (error, busy)
    bool busy = false;
    QString error;
    int version = 0;
    // The number of tables, indexes and the like in the file. Along with version 0, SQLite's
    // default, it tells an empty database (no objects) from one that another program has filled.
    int objects = 0;
    // True when the entries table has the date and a column for each parameter. Names alone are
    // compared, and further columns do not matter, so a later schema that only adds columns still
    // passes.
    bool hasColumns = false;
};

// Reads the header and the schema, not the entries, so its cost does not grow with the journal. At
// the first failure it returns with read false and the later fields at their defaults: callers
// have to look at busy and read before they believe version, objects or hasColumns.
Look LookAt(const QSqlDatabase& db) {
    Look look;
    QSqlQuery query(db);
    auto failed = [&look, &query] {
        look.error = query.lastError().text();
        look.busy = IsBusy(query.lastError());
        return look;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return failed();
    }
    look.version = query.value(0).toInt();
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
    for (const ParameterInfo& parameter : kParameters) {
        look.hasColumns = look.hasColumns && columns.contains(QString::fromLatin1(parameter.key));
    }
    look.read = true;
    return look;
}

QString NotOursText(const QString& where) {
    return QCoreApplication::translate(
               "JournalDatabase",
               "Файл журнала принадлежит другой программе и не будет изменен: %1")
        .arg(where);
}

QString DamagedText(const QString& where) {
    return QCoreApplication::translate("JournalDatabase",
                                       "Файл журнала поврежден и не будет изменен: %1")
        .arg(where);
}

}  // namespace

// The constructor does not throw: when the journal cannot be used, access() stays Unavailable and
// problem() says why. The connection's name has to be set before open(), which registers the
// connection under it.
JournalDatabase::JournalDatabase(const QString& path, int busyTimeoutMs)
    : path_(path), connection_(NewConnectionName("main")), busyTimeoutMs_(busyTimeoutMs) {
    open();
}

JournalDatabase::~JournalDatabase() {
    close();
}

// The handle must go out of scope before the name is removed, as in Connection. If open() gave up
// before it added a connection, Qt does not know the name and both steps do nothing.
void JournalDatabase::close() {
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void JournalDatabase::setProblem(Problem kind, const QString& text) {
    problemKind_ = kind;
    problem_ = text;
}

// Checks run from the cheapest and least intrusive to the writing ones: the path, the first bytes,
// a read-only look, and only then a writable connection. An early return leaves access_ as it was,
// so it must be Unavailable on entry; replaceWith() sets it back before it calls this again.
void JournalDatabase::open() {
    const QString where = Native(path_);
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        setProblem(Problem::NoDriver,
                   tr("Журнал недоступен: нет драйвера SQLite библиотеки Qt (%1).\n"
                      "Файл журнала: %2")
                       .arg(kDriver, where));
        return;
    }
    const QFileInfo info(path_);
    // A relative path would depend on the working directory of the process, so one start could
    // make or open a different journal than the next.
    if (path_.isEmpty() || info.isRelative()) {
        setProblem(Problem::NoFolder,
                   tr("Журнал недоступен: не найдена папка данных пользователя."));
        return;
    }
    // A FIFO or a device would block the first read for good: only a regular
    // file (or none) is opened.
    const bool exists = info.exists() || info.isSymLink();
    // A link whose target is missing counts as existing here although exists() denies it. It then
    // fails isFile() and is refused; otherwise it would pass for an absent file and a journal
    // would be made through it.
    if (exists && !info.isFile()) {
        setProblem(Problem::NotAFile,
                   tr("Файл журнала не является обычным файлом и не будет открыт: %1").arg(where));
        return;
    }
    // An empty file is a journal whose making was cut short: it is made.
    bool needsSchema = !exists || info.size() == 0;
    if (!needsSchema) {
        // The header is read before SQLite sees the file: a file that is not
        // a database is never opened by it.
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            setProblem(Problem::NoAccess, tr("Нет доступа к файлу журнала: %1").arg(where));
            return;
        }
        // The signature is fifteen characters and a zero byte. The length is given because
        // QByteArray would otherwise stop at that zero and compare one byte too few. A shorter
        // file yields fewer bytes and does not match.
        if (file.read(16) != QByteArray("SQLite format 3\0", 16)) {
            setProblem(Problem::NotADatabase, tr("Файл журнала не является базой данных журнала "
                                                 "и не будет изменен: %1")
                                                  .arg(where));
            return;
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        setProblem(Problem::NoFolder, tr("Не удалось создать папку журнала: %1")
                                          .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    // The folder counts too: SQLite makes its rollback journal beside the database, so a writable
    // file in a folder without write permission still cannot be changed.
    const bool canWrite =
        (!exists || info.isWritable()) && QFileInfo(info.absolutePath()).isWritable();

    const QString busy = BusyOption(busyTimeoutMs_);
    auto busyProblem = [this, &where] {
        setProblem(Problem::Busy, tr("Файл журнала занят другой программой, которая пишет в него. "
                                     "Попробуйте еще раз через несколько секунд: %1")
                                      .arg(where));
    };

    int version = 0;
    if (!needsSchema) {
        // A journal cut short in the middle of a change (a hot journal beside
        // it) is rolled back by the first writable connection; a read-only
        // look could not read it. Then the whole file is checked.
        const QFileInfo hot(path_ + QStringLiteral("-journal"));
        if (hot.exists() && hot.size() > 0) {
            if (!canWrite) {
                setProblem(Problem::NotWritable,
                           tr("Файл журнала не был закрыт после сбоя, и нет права "
                              "записи, чтобы восстановить его: %1")
                               .arg(where));
                return;
            }
            // The first read through this writable connection makes SQLite roll the unfinished
            // change back. Busy is asked before damage, because a program that is writing right
            // now also has a journal file beside the database. The connection closes with this
            // block, before the read-only look.
            const Connection recovery(path_, busy, "recovery");
            const Look look = recovery.opened() ? LookAt(recovery.db()) : Look{};
            if (look.busy) {
                busyProblem();
                return;
            }
            if (!recovery.opened() || CheckResult(recovery.db(), "quick_check") != u"ok") {
                setProblem(Problem::Damaged, DamagedText(where));
                return;
            }
        }

        // An existing file is looked at through a read-only connection first:
        // the header and the schema at once; the whole file only when they
        // cannot be read (a full check of a long journal takes seconds).
        const Connection reader(path_, QStringLiteral("QSQLITE_OPEN_READONLY;") + busy, "look");
        if (!reader.opened()) {
            setProblem(Problem::OpenFailed,
                       tr("Не удалось открыть файл журнала (%1): %2").arg(reader.error(), where));
            return;
        }
        const Look look = LookAt(reader.db());
        if (look.busy) {
            busyProblem();
            return;
        }
        if (!look.read) {
            if (CheckResult(reader.db(), "quick_check") != u"ok") {
                setProblem(Problem::Damaged, DamagedText(where));
            } else {
                setProblem(Problem::OpenFailed,
                           tr("Не удалось прочитать файл журнала (%1): %2").arg(look.error, where));
            }
            return;
        }
        version = look.version;
        // The order of the cases matters. Version 0 without objects is an empty database and gets
        // a schema; version 0 with, say, three tables belongs to another program. So does a file
        // without the expected columns, whatever its version. Only a file that has them can count
        // as a newer journal or as one without write permission, and both are opened for reading.
        if (version == 0 && look.objects == 0) {
            needsSchema = true;  // an empty database: nobody's data yet
        } else if (version <= 0 || !look.hasColumns) {
            setProblem(Problem::ForeignDatabase, NotOursText(where));
            return;
        } else if (version > kSchemaVersion) {
            setProblem(Problem::NewerVersion,
                       tr("Файл журнала записан более новой версией Pelagrum "
                          "(версия схемы %1); журнал открыт только для чтения: %2")
                           .arg(version)
                           .arg(where));
            access_ = Access::ReadOnly;
        } else if (!canWrite) {
            setProblem(Problem::NotWritable,
                       tr("Нет права записи в файл журнала; журнал открыт только "
                          "для чтения: %1")
                           .arg(where));
            access_ = Access::ReadOnly;
            // A version 1 file that cannot be written cannot be migrated and has no summaries, so
            // queries have to count and page through the entries themselves. The branch for a
            // newer version does not set the flag: its entries are read without relying on how
            // that version keeps its summaries.
            summaries_ = version >= 2;
        }
        if (access_ == Access::ReadOnly) {
            QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
            db.setDatabaseName(path_);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busy);
            // The problem set above stays, so the user is told of the newer version or the missing
            // permission even when this second open fails and access drops to Unavailable.
            if (!db.open()) {
                access_ = Access::Unavailable;
            }
            return;
        }
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(busy);
    if (!db.open()) {
        setProblem(
            Problem::OpenFailed,
            tr("Не удалось открыть файл журнала (%1): %2").arg(db.lastError().text(), where));
        return;
    }
    if (needsSchema || version < kSchemaVersion) {
        // Made or migrated in one transaction that holds the write lock, so
        // that two programs starting at once do it once.
        auto failed = [&] {
            // A lock held by another program is told apart from real failures, since only the
            // first is worth another try. Closing the connection matches access_, which has not
            // been raised yet and stays Unavailable.
            if (lastBusy_) {
                busyProblem();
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
        // The file is looked at again under the write lock, because another program may have made
        // or migrated it since the first look. From here on this version decides, not the earlier
        // one. If the file is up to date by now, no statement runs and the transaction just ends.
        const Look look = LookAt(db);
        if (!look.read) {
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
        // From version 1 only step 2 runs, from an empty file steps 1 and 2. After the first
        // failure ok keeps the remaining statements from running.
        for (int next = look.version + 1; ok && next <= kSchemaVersion; ++next) {
            for (const QString& statement : Migration(next)) {
                ok = ok && execute(statement);
            }
            // Summaries are filled in the same transaction that makes their table. A file marked
            // version 2 therefore does not show an empty table while it holds entries, which
            // count() would report as an empty journal.
            if (ok && next == 2) {
                ok = JournalSummaries::Rebuild(db, kFirstMs(), kLastMs(), &lastError_);
            }
        }
        if (look.version < kSchemaVersion) {
            // SQLite keeps this number in the file itself and rolls it back with the transaction,
            // so the version and the tables it describes change together or not at all.
            ok = ok && execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        }
        ok = ok ? commit() : abandon(lastError_);
        if (!ok) {
            failed();
            return;
        }
    }
    summaries_ = true;
    access_ = Access::Writable;
}

// For statements without values. lastBusy_ is written only on failure, so it means something only
// right after a call that returned false. Damage does not lower access_ here, as it does in run().
bool JournalDatabase::execute(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(statement)) {
        lastBusy_ = IsBusy(query.lastError());
        return fail(query.lastError().text());
    }
    return true;
}

bool JournalDatabase::prepare(QSqlQuery& query, const QString& statement) const {
    // A failed prepare's reason would be lost: exec() then says only that
    // there is no query.
    return query.prepare(statement) || fail(query.lastError().text());
}

// Runs a prepared query and notes whether a failure came from a lock. Damage found on the way
// drops access to ReadOnly, so that pages still readable can be read while writing stops. The read
// methods are const and can be the first to meet it, hence the cast.
bool JournalDatabase::run(QSqlQuery& query) const {
    if (query.exec()) {
        return true;
    }
    const QSqlError error = query.lastError();
    lastBusy_ = IsBusy(error);
    // Without the second test, damage met while the journal is Unavailable would raise its access
    // to ReadOnly.
    if (IsDamage(error) && access_ != Access::Unavailable) {
        // A page that cannot be read: nothing more is written to the file.
        auto* self = const_cast<JournalDatabase*>(this);
        self->setProblem(Problem::Damaged, DamagedText(Native(path_)));
        self->access_ = Access::ReadOnly;
    }
    return fail(error.text());
}

// Returns false so that callers can store the reason and leave in one statement. Success does not
// clear lastError_, so it is to be read only after a call has failed.
bool JournalDatabase::fail(const QString& error) const {
    lastError_ = error;
    return false;
}

bool JournalDatabase::begin() {
    // IMMEDIATE takes the write lock at once: two writers wait for each
    // other at the start instead of failing half-way.
    return execute(QStringLiteral("BEGIN IMMEDIATE"));
}

// A COMMIT that fails, for instance on a lock, can leave the transaction open. It is rolled back
// so that the next begin() does not run into it and the write lock is not kept.
bool JournalDatabase::commit() {
    if (execute(QStringLiteral("COMMIT"))) {
        return true;
    }
    rollback();
    return false;
}

// Ends a transaction that cannot go on and returns false for the caller to pass along. The reason
// is stored before the rollback, which keeps it; many callers pass lastError_ itself, and storing
// it once more changes nothing.
bool JournalDatabase::abandon(const QString& error) {
    fail(error);
    rollback();
    return false;
}

// ROLLBACK may itself fail, for example when SQLite has already ended the transaction after an
// error. Its message would then hide the reason for the rollback, so the earlier one is put back.
void JournalDatabase::rollback() {
    const QString error = lastError_;
    execute(QStringLiteral("ROLLBACK"));
    lastError_ = error;
}

// An invalid date means from the newest entry on, and SQLite takes a limit of -1 as no limit. The
// whole journal is thus held in memory, newest first; forEachEntry() walks it without that.
std::vector<JournalEntry> JournalDatabase::entries() const {
    return entries({}, -1);
}

// Newest first, and strictly older than the date given. Pages follow each other by date and not by
// offset: the date of the last entry of one page is the start of the next, so an entry added at
// the top meanwhile does not shift them.
std::vector<JournalEntry> JournalDatabase::entries(const QDateTime& before, int count,
                                                   EntryFilter filter) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable) {
        return result;
    }
    if (filter && summaries_) {
        // With no date the search starts at the last possible minute and includes it, otherwise an
        // entry at exactly that minute would be left out.
        return before.isValid() ? valuesFrom(*filter, MsOf(before), Toward::Older, false, count)
                                : valuesFrom(*filter, kLastMs(), Toward::Older, true, count);
    }
    QStringList conditions;
    if (before.isValid()) {
        conditions << QStringLiteral("taken < :before");
    }
    if (filter) {
        conditions << HasValue(*filter);
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!prepare(query, SelectEntries() + Where(conditions) +
                            QStringLiteral(" ORDER BY taken DESC LIMIT :count"))) {
        return result;
    }
    if (before.isValid()) {
        query.bindValue(QStringLiteral(":before"), DateText(before));
    }
    query.bindValue(QStringLiteral(":count"), count);
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        result.push_back(ReadEntry(query));
    }
    return result;
}

// Gives the entries next after the date, not the newest of the journal: the limit applies in
// ascending order and the result is then turned round to be newest first. With entries on days 1
// to 9, after day 3 and a count of 2, days 4 and 5 are read and returned as 5, 4.
std::vector<JournalEntry> JournalDatabase::entriesAfter(const QDateTime& after, int count,
                                                        EntryFilter filter) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable) {
        return result;
    }
    if (filter && summaries_) {
        return valuesFrom(*filter, MsOf(after), Toward::Newer, false, count);
    }
    QStringList conditions{QStringLiteral("taken > ?")};
    if (filter) {
        conditions << HasValue(*filter);
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!prepare(query,
                 SelectEntries() + Where(conditions) + QStringLiteral(" ORDER BY taken LIMIT ?"))) {
        return result;
    }
    query.bindValue(0, DateText(after));
    query.bindValue(1, count);
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        result.push_back(ReadEntry(query));
    }
    std::reverse(result.begin(), result.end());
    return result;
}

// Row 0 is the newest entry, and with a filter only entries that hold the parameter are numbered.
// With summaries the row is first turned into a date and the page is read from there, so the rows
// skipped are not walked one by one.
std::vector<JournalEntry> JournalDatabase::entriesAt(int row, int count, EntryFilter filter) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable || row < 0 || count <= 0) {
        return result;
    }
    if (filter && summaries_) {
        const auto from = dateOfRow(*filter, row);
        return from ? valuesFrom(*filter, *from, Toward::Older, true, count) : result;
    }
    // The rows are counted from whichever end of the journal is nearer, on
    // the date index alone (no entry is read for the rows skipped).
    const int total = this->count(filter);
    // For row 60 of 100 and a count of 20, the last row wanted is 79. It lies 20 rows from the
    // oldest end, so the inner query skips 20 and the outer one reads 20 entries upwards, which
    // are turned round at the end.
    const bool fromOldest = row > total / 2;
    const QString where = filter ? Where({HasValue(*filter)}) : QString();
    // The outer query needs the filter as well as the inner one. With the inner alone the page
    // would start at the right date, but entries without the parameter would use up its limit.
    const QString also = filter ? QStringLiteral(" AND ") + HasValue(*filter) : QString();
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!fromOldest) {
        if (!prepare(query, SelectEntries() +
                                QStringLiteral(" WHERE taken <= (SELECT taken FROM entries") +
                                where + QStringLiteral(" ORDER BY taken DESC LIMIT 1 OFFSET ?)") +
                                also + QStringLiteral(" ORDER BY taken DESC LIMIT ?"))) {
            return result;
        }
        query.bindValue(0, row);
        query.bindValue(1, count);
    } else {
        // The last row wanted, counted from the oldest, and those newer.
        const int last = std::min(row + count, total) - 1;
        const int fromEnd = total - 1 - last;
        if (!prepare(query, SelectEntries() +
                                QStringLiteral(" WHERE taken >= (SELECT taken FROM entries") +
                                where + QStringLiteral(" ORDER BY taken LIMIT 1 OFFSET ?)") + also +
                                QStringLiteral(" ORDER BY taken LIMIT ?"))) {
            return result;
        }
        query.bindValue(0, fromEnd);
        query.bindValue(1, last - row + 1);
    }
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        result.push_back(ReadEntry(query));
    }
    if (fromOldest) {
        std::reverse(result.begin(), result.end());
    }
    return result;
}

// The reverse of entriesAt(): an entry's row is the number of newer entries, counted under the
// same filter. If no entry has exactly this date, or the one there lacks the filtered parameter,
// the answer is -1, as it is on a failure.
int JournalDatabase::rowOf(const QDateTime& taken, EntryFilter filter) const {
    if (access_ == Access::Unavailable) {
        return -1;
    }
    const QString also = filter ? QStringLiteral(" AND ") + HasValue(*filter) : QString();
    QString statement;
    if (filter && summaries_) {
        // The values of the weeks after the entry's week, of the days after
        // its day in that week and of the hours after its hour in that day,
        // from the summaries; those after it in its hour, from the entries.
        using namespace JournalSummaries;
        const qint64 at = MsOf(taken);
        QStringList parts;
        // For an entry at 14:20 this adds up the later weeks, the later days of its own week and
        // the hours from 15:00 on in its own day. The last part counts the entries from 14:21 to
        // 14:59. The ranges do not overlap, so nothing is counted twice.
        for (const Level level : {Week, Day, Hour}) {
            QString part = QStringLiteral(
                               "(SELECT coalesce(sum(n), 0) FROM summaries WHERE level "
                               "= %1 AND parameter = %2 AND start > %3")
                               .arg(level)
                               .arg(static_cast<int>(*filter))
                               .arg(Start(level, at));
            if (level != Week) {
                // Relies on the levels being numbered from the finest up, so that the next number
                // is the period that encloses this one. Without its end as an upper limit, the
                // later days of other weeks would be counted again.
                const Level above = Level(level + 1);
                part += QStringLiteral(" AND start < %1").arg(Start(above, at) + Length(above));
            }
            parts << part + u')';
        }
        parts << QStringLiteral("(SELECT count(*) FROM entries WHERE taken > ? AND taken < '%1'%2)")
                     .arg(DateText(DateOfMs(Start(Hour, at) + Length(Hour))), also);
        statement = QStringLiteral("SELECT ") + parts.join(QStringLiteral(" + ")) +
                    QStringLiteral(", EXISTS (SELECT 1 FROM entries WHERE taken = ?%1)").arg(also);
    } else {
        statement = QStringLiteral(
                        "SELECT count(*), EXISTS (SELECT 1 FROM entries WHERE taken = "
                        "?%1) FROM entries WHERE taken > ?%1")
                        .arg(also);
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, statement)) {
        return -1;
    }
    // Both placeholders take the same date, so it does not matter that the count comes first in
    // one statement and the existence test in the other.
    query.bindValue(0, DateText(taken));
    query.bindValue(1, DateText(taken));
    if (!run(query) || !query.next() || !query.value(1).toBool()) {
        return -1;
    }
    return query.value(0).toInt();
}

// The counts are taken off from the newest period down. With row 25 and weeks of 10, 12 and 8
// values, 25 becomes 15, then 3, and since 3 is below 8 the third week holds the row, as its row
// 3. Days and hours go on the same way from that remainder. A row past the last value gives
// nothing.
std::optional<qint64> JournalDatabase::dateOfRow(Parameter parameter, qint64 row) const {
    // Down from the weeks to the hour that holds the row, through the
    // counts of the summaries; then the row among the values of that hour.
    using namespace JournalSummaries;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    QString within;
    qint64 start = 0;
    for (const Level level : {Week, Day, Hour}) {
        if (!prepare(query, QStringLiteral("SELECT start, n FROM summaries WHERE level = %1 AND "
                                           "parameter = %2%3 ORDER BY start DESC")
                                .arg(level)
                                .arg(static_cast<int>(parameter))
                                .arg(within)) ||
            !run(query)) {
            return std::nullopt;
        }
        bool found = false;
        while (!found && query.next()) {
            const qint64 values = query.value(1).toLongLong();
            found = row < values;
            if (found) {
                start = query.value(0).toLongLong();
            } else {
                row -= values;
            }
        }
        query.finish();
        if (!found) {
            return std::nullopt;
        }
        // The next finer level is searched only inside the period just found. The end is
        // exclusive, since the following period starts exactly there.
        within =
            QStringLiteral(" AND start >= %1 AND start < %2").arg(start).arg(start + Length(level));
    }
    if (!prepare(query,
                 QStringLiteral("SELECT unixepoch(taken) * 1000 FROM entries WHERE taken >= "
                                "? AND taken < ? AND %1 ORDER BY taken DESC LIMIT 1 OFFSET ?")
                     .arg(HasValue(parameter)))) {
        return std::nullopt;
    }
    // What is left of the row after the three levels is its place among the values of this one
    // hour, so the offset skips at most that hour's entries.
    query.bindValue(0, DateText(DateOfMs(start)));
    query.bindValue(1, DateText(DateOfMs(start + Length(Hour))));
    query.bindValue(2, row);
    if (!run(query) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// Walks a parameter's values from a moment towards older or newer dates, up to the count, and
// returns them newest first in both directions. It needs the summaries: its callers use it only
// when summaries_ is set.
std::vector<JournalEntry> JournalDatabase::valuesFrom(Parameter parameter, qint64 ms, Toward toward,
                                                      bool inclusive, int count) const {
    // The hours that hold values of the parameter, in order from the one of
    // `ms`, and in each only the minutes from its first value to its last:
    // the entries without a value in between are never read.
    std::vector<JournalEntry> result;
    const bool older = toward == Toward::Older;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    // Summaries keep dates as milliseconds, entries as text. The milliseconds are turned into the
    // very form of the taken column, so that the join compares text with text and can use the
    // index on the date.
    auto text = [](const char* column) {
        return QStringLiteral("strftime('%Y-%m-%d %H:%M', s.%1 / 1000, 'unixepoch')")
            .arg(QString::fromLatin1(column));
    };
    const QString order = older ? QStringLiteral(" DESC") : QString();
    // The place markers run to %10, and arg() fills the lowest left each time, so the order of the
    // arguments must follow the numbers. Marks such as %Y in the date format are not followed by a
    // digit and stay as they are. "e.%8" works because HasValue() begins with the column's name.
    if (!prepare(
            query,
            QStringLiteral("SELECT %1 FROM summaries AS s JOIN entries AS e ON e.taken BETWEEN "
                           "%2 AND %3 WHERE s.level = %4 AND s.parameter = %5 AND s.start %6 "
                           "%7 AND e.%8 AND e.taken %9 ? ORDER BY s.start%10, e.taken%10 "
                           "LIMIT ?")
                .arg(SelectColumns(QStringLiteral("e.")), text("first_at"), text("last_at"))
                .arg(JournalSummaries::Hour)
                .arg(static_cast<int>(parameter))
                .arg(older ? QStringLiteral("<=") : QStringLiteral(">="))
                .arg(JournalSummaries::Start(JournalSummaries::Hour, ms))
                .arg(HasValue(parameter),
                     QString::fromLatin1(older ? (inclusive ? "<=" : "<")
                                               : (inclusive ? ">=" : ">")),
                     order))) {
        return result;
    }
    // The hour that holds the moment is among those joined, and it may have values on both sides
    // of it. This second test on the entry's own date drops the ones on the wrong side.
    query.bindValue(0, DateText(DateOfMs(ms)));
    query.bindValue(1, count);
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        result.push_back(ReadEntry(query));
    }
    if (!older) {
        std::reverse(result.begin(), result.end());
    }
    return result;
}

// Oldest first, one row at a time. False means that reading failed; a walk that the callback ends
// by returning false still gives true, so a caller that stops early has to remember it for itself.
bool JournalDatabase::forEachEntry(const std::function<bool(const JournalEntry&)>& take) const {
    if (access_ == Access::Unavailable) {
        return fail(problem_);
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // Forward-only keeps Qt from caching the rows already passed, which on a long journal would
    // build up the whole table in memory.
    query.setForwardOnly(true);
    if (!prepare(query, SelectEntries() + QStringLiteral(" ORDER BY taken"))) {
        return false;
    }
    if (!run(query)) {
        return false;
    }
    while (query.next()) {
        if (!take(ReadEntry(query))) {
            return true;
        }
    }
    // next() returns false at the end and on an error alike. Without this question a read that
    // broke off would pass for a complete one, and the CSV export would put a short file in place
    // of the old one.
    if (query.lastError().isValid()) {
        return fail(query.lastError().text());
    }
    return true;
}

// The largest text is the latest date, because the stored form runs from the year down to the
// minute with fixed widths and so sorts in the order of time.
QDateTime JournalDatabase::newest() const {
    if (access_ == Access::Unavailable) {
        return {};
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, QStringLiteral("SELECT max(taken) FROM entries"))) {
        return {};
    }
    if (!run(query) || !query.next()) {
        return {};
    }
    return DateFromText(query.value(0).toString());
}

// A failure gives 0 as well, so 0 alone does not prove an empty journal. Without a filter the
// summaries are asked under kAnyEntry, which Import counts once for each new entry whatever it
// holds. The sum over no rows is NULL, hence the coalesce.
int JournalDatabase::count(EntryFilter filter) const {
    if (access_ == Access::Unavailable) {
        return 0;
    }
    // The weeks' counts: a few hundred rows, where counting a million
    // entries reads their whole index.
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, summaries_ ? QStringLiteral("SELECT coalesce(sum(n), 0) FROM summaries "
                                                    "WHERE level = %1 AND parameter = %2")
                                         .arg(JournalSummaries::Week)
                                         .arg(filter ? static_cast<int>(*filter)
                                                     : JournalSummaries::kAnyEntry)
                                   : QStringLiteral("SELECT count(*) FROM entries") +
                                         (filter ? Where({HasValue(*filter)}) : QString()))) {
        return 0;
    }
    if (!run(query) || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}

std::optional<std::pair<qint64, qint64>> JournalDatabase::extent(Parameter parameter,
                                                                 qint64 fromMs) const {
    if (access_ == Access::Unavailable) {
        return std::nullopt;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    // Rounded up to a whole minute, since the text has no seconds. A start of 10:00:30 written as
    // 10:00 would let in an entry from before it; as 10:01 it does not.
    const QString from =
        DateText(DateOfMs(fromMs == kNoLimit ? kFirstMs() : CeilTo(fromMs, kMinuteMs)));
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    auto dateAt = [&](const QString& order, const QString& lower) -> std::optional<qint64> {
        if (!prepare(query,
                     QStringLiteral("SELECT unixepoch(taken) * 1000 FROM entries WHERE %1 IS "
                                    "NOT NULL AND taken >= ? ORDER BY taken %2 LIMIT 1")
                         .arg(column, order))) {
            return std::nullopt;
        }
        query.bindValue(0, lower);
        if (!run(query) || !query.next()) {
            return std::nullopt;
        }
        return query.value(0).toLongLong();
    };
    if (!summaries_) {
        const auto first = dateAt(QStringLiteral("ASC"), from);
        const auto last = dateAt(QStringLiteral("DESC"), from);
        if (!first || !last) {
            return std::nullopt;
        }
        return std::make_pair(*first, *last);
    }
    // The first and last hours where it was measured, from the summaries;
    // the entries are read only within the first hour, which may begin
    // before `fromMs`.
    const qint64 lower = fromMs == kNoLimit ? std::numeric_limits<qint64>::min() : fromMs;
    auto hour = [&](const QString& order) -> std::optional<std::pair<qint64, qint64>> {
        if (!prepare(query,
                     QStringLiteral("SELECT start, first_at, last_at FROM summaries WHERE level "
                                    "= ? AND parameter = ? AND start >= ? ORDER BY start %1 "
                                    "LIMIT 1")
                         .arg(order))) {
            return std::nullopt;
        }
        query.bindValue(0, static_cast<int>(JournalSummaries::Hour));
        query.bindValue(1, static_cast<int>(parameter));
        // The smallest number stands for no limit and is passed as it is: rounding it down to the
        // start of an hour would run below the range of the type.
        query.bindValue(2, lower == std::numeric_limits<qint64>::min()
                               ? lower
                               : JournalSummaries::Start(JournalSummaries::Hour, lower));
        if (!run(query) || !query.next()) {
            return std::nullopt;
        }
        return std::make_pair(query.value(1).toLongLong(), query.value(2).toLongLong());
    };
    const auto firstHour = hour(QStringLiteral("ASC"));
    const auto lastHour = hour(QStringLiteral("DESC"));
    // The last hour is chosen by its start and may hold values from before the limit alone. From
    // 10:40, an hour whose last value was at 10:20 gives nothing.
    if (!firstHour || !lastHour || lastHour->second < lower) {
        return std::nullopt;
    }
    qint64 first = firstHour->first;
    // From 10:40, an hour with a first value at 10:05 is found, but that value lies outside. The
    // entries then give the first one from 10:40 on, which may also fall in a later hour.
    if (first < lower) {
        const auto exact = dateAt(QStringLiteral("ASC"), from);
        if (!exact) {
            return std::nullopt;
        }
        first = *exact;
    }
    return std::make_pair(first, lastHour->second);
}

// Sums up a parameter's values for a chart that many columns wide, from the entries or from one
// level of the summaries. Columns without values do not appear in the result, so callers go by
// each bucket's column number and not by its place in the list.
std::vector<ChartBucket> JournalDatabase::buckets(Parameter parameter, qint64 fromMs, qint64 toMs,
                                                  int columns, BucketSource source) const {
    std::vector<ChartBucket> result;
    if (access_ == Access::Unavailable || columns <= 0 || toMs <= fromMs) {
        return result;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    // Greater than zero by the check above, which the divisions by it below depend on.
    const qint64 span = toMs - fromMs;
    // Two or three values a column keep the line's shape; more cost time
    // (the query's share grows with them: 3,500 rows take it milliseconds)
    // and draw nothing more.
    const qint64 enough = 5LL * columns / 2;
    int level = -1;  // the entries
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (source != BucketSource::Automatic) {
        if (source != BucketSource::Entries && !summaries_) {
            return result;
        }
        // Turns the source into a level by its distance from Hours. This holds only while the
        // coarser sources follow Hours in the order of the levels and Entries stands before it,
        // which gives a negative number and so the entries.
        level = static_cast<int>(source) - static_cast<int>(BucketSource::Hours);
    } else if (summaries_) {
        // Reading the entries costs every entry of the span, whatever the
        // parameter: they are read when the span holds few, counted from the
        // finest summaries that are themselves few. Otherwise the finest
        // summaries of which the span holds few are read.
        auto rowsAt = [span](int at) {
            // An upper estimate of the rows in the span; the 2 stands for the periods cut by its
            // two ends. For 800 columns 2,000 rows are enough: 90 days make 2,162 hours, too many,
            // but only 92 days, so the days are taken.
            return span / JournalSummaries::Length(JournalSummaries::Level(at)) + 2;
        };
        int counted = JournalSummaries::Week;
        for (int at = JournalSummaries::Hour; at < JournalSummaries::Week; ++at) {
            if (rowsAt(at) <= enough) {
                counted = at;
                break;
            }
        }
        if (!prepare(query,
                     QStringLiteral("SELECT coalesce(sum(n), 0) FROM summaries WHERE level = %1 "
                                    "AND parameter = %2 AND start >= %3 AND start <= %4")
                         .arg(counted)
                         .arg(JournalSummaries::kAnyEntry)
                         .arg(JournalSummaries::Start(JournalSummaries::Level(counted), fromMs))
                         .arg(toMs))) {
            return result;
        }
        if (!run(query) || !query.next()) {
            return result;
        }
        // The count covers all entries, not just those with this parameter, as reading the span
        // costs that much either way. Up to the limit the level stays negative and the entries
        // themselves are read, which gives the exact dates and the finest line.
        if (query.value(0).toLongLong() > enough) {
            level = JournalSummaries::Week;
            for (int at = JournalSummaries::Hour; at < JournalSummaries::kLevels; ++at) {
                if (rowsAt(at) <= enough) {
                    level = at;
                    break;
                }
            }
        }
    }
    // The entries: one GROUP BY over the date index, the lowest, highest and
    // count of each column with the dates of its first and last value, whose
    // values are then looked up by those dates. The numbers are the program's
    // own and go into the text (Qt's SQLite driver renames numbered
    // placeholders, so one cannot be used twice).
    auto col = [&](const QString& time) {
        // Spreads the span evenly over the columns by whole-number division. With a span of 1,000
        // and 10 columns, an offset of 250 falls in column 2. An entry at the very end would come
        // out as 10, one past the last, so min() puts it into column 9.
        return QStringLiteral("min((%1 - (%2)) * %3 / %4, %3 - 1)")
            .arg(time)
            .arg(fromMs)
            .arg(columns)
            .arg(span);
    };
    if (level < 0) {
        // The joins on the first and last date find exactly one row each, because the date is
        // unique in the table. They are needed since min() and max() over the dates do not give
        // the values measured then.
        if (!prepare(query, QStringLiteral(
                                "SELECT g.col, g.lo, g.hi, g.n, unixepoch(g.t0) * 1000, f.%1, "
                                "unixepoch(g.t1) * 1000, l.%1 FROM (SELECT %2 AS col, min(%1) AS "
                                "lo, max(%1) AS "
                                "hi, count(*) AS n, min(taken) AS t0, max(taken) AS t1 FROM "
                                "entries WHERE taken "
                                ">= ? AND taken <= ? AND %1 IS NOT NULL GROUP BY col) AS g JOIN "
                                "entries AS f ON "
                                "f.taken = g.t0 JOIN entries AS l ON l.taken = g.t1 ORDER BY g.col")
                                .arg(column, col(QStringLiteral("unixepoch(taken) * 1000"))))) {
            return result;
        }
        // Journal dates are whole minutes: the text of the first minute at
        // or after fromMs, and of the last at or before toMs.
        query.bindValue(0, DateText(DateOfMs(CeilTo(fromMs, kMinuteMs))));
        query.bindValue(1, DateText(DateOfMs(toMs)));
        if (!run(query)) {
            return result;
        }
        while (query.next()) {
            ChartBucket bucket;
            bucket.column = query.value(0).toInt();
            bucket.low = query.value(1).toDouble();
            bucket.high = query.value(2).toDouble();
            bucket.count = query.value(3).toLongLong();
            bucket.firstMs = query.value(4).toLongLong();
            bucket.first = query.value(5).toDouble();
            bucket.lastMs = query.value(6).toLongLong();
            bucket.last = query.value(7).toDouble();
            result.push_back(bucket);
        }
        return result;
    }
    // The summaries are few and already summed up: read in the order of
    // their key and merged column by column here, which costs a tenth of
    // the same work in a GROUP BY with its joins.
    if (!prepare(query, QStringLiteral("SELECT start, first, low, high, last, first_at, last_at, n "
                                       "FROM summaries WHERE level = %1 AND parameter = %2 AND "
                                       "start >= %3 AND start <= %4 ORDER BY start")
                            .arg(level)
                            .arg(static_cast<int>(parameter))
                            .arg(fromMs)
                            .arg(toMs))) {
        return result;
    }
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        const qint64 start = query.value(0).toLongLong();
        // A summary goes whole into the column where its period starts, even when the period spans
        // several columns. The same cap as for the entries keeps a start at the very end of the
        // span in the last column.
        const int at =
            static_cast<int>(std::min<qint64>((start - fromMs) * columns / span, columns - 1));
        const double first = query.value(1).toDouble();
        const double low = query.value(2).toDouble();
        const double high = query.value(3).toDouble();
        const double last = query.value(4).toDouble();
        const qint64 lastMs = query.value(6).toLongLong();
        const qint64 count = query.value(7).toLongLong();
        // Rows arrive in the order of their start, so column numbers do not fall and only the last
        // bucket can match. Its first value and date stay from the row that opened it, while the
        // last value and date are taken from the newest row.
        if (!result.empty() && result.back().column == at) {
            ChartBucket& bucket = result.back();
            bucket.low = std::min(bucket.low, low);
            bucket.high = std::max(bucket.high, high);
            bucket.last = last;
            bucket.lastMs = lastMs;
            bucket.count += count;
        } else {
            result.push_back(ChartBucket{at, query.value(5).toLongLong(), lastMs, first, low, high,
                                         last, count});
        }
    }
    return result;
}

// Two short searches on the date index, one to each side, instead of a read of the whole stretch.
// An entry exactly at the moment is found by both with a distance of zero. A failure on either
// side gives nothing, even if the other had a value.
std::optional<ChartPoint> JournalDatabase::nearest(Parameter parameter, qint64 takenMs,
                                                   qint64 withinMs) const {
    if (access_ == Access::Unavailable) {
        return std::nullopt;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    std::optional<ChartPoint> best;
    for (const bool before : {true, false}) {
        if (!prepare(query,
                     QStringLiteral("SELECT unixepoch(taken) * 1000, %1 FROM entries WHERE %1 IS "
                                    "NOT NULL AND taken %2 ? AND taken %3 ? ORDER BY taken %4 "
                                    "LIMIT 1")
                         .arg(column, before ? QStringLiteral("<=") : QStringLiteral(">="),
                              before ? QStringLiteral(">=") : QStringLiteral("<="),
                              before ? QStringLiteral("DESC") : QStringLiteral("ASC")))) {
            return std::nullopt;
        }
        const qint64 limit = before ? takenMs - withinMs : takenMs + withinMs;
        query.bindValue(0, DateText(DateOfMs(takenMs)));
        // A wide search near either end would reach outside the years of the journal. The limit is
        // held within them because it is compared as text, which follows the order of time only
        // for dates in the usual form.
        query.bindValue(1, DateText(DateOfMs(std::clamp(limit, kFirstMs(), kLastMs()))));
        if (!run(query)) {
            return std::nullopt;
        }
        if (query.next()) {
            const ChartPoint found{query.value(0).toLongLong(), query.value(1).toDouble()};
            // Strictly nearer, so at equal distance the older value stays: around 12:00, values at
            // 11:50 and 12:10 give 11:50.
            if (!best || std::abs(found.takenMs - takenMs) < std::abs(best->takenMs - takenMs)) {
                best = found;
            }
        }
    }
    return best;
}

// SQLite changes this number when another connection commits to the file, not for this
// connection's own writes. It is only good for comparing with an earlier reading on the same
// connection, and an Import counts as another one.
qint64 JournalDatabase::dataVersion() const {
    if (access_ == Access::Unavailable) {
        return 0;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, QStringLiteral("PRAGMA data_version"))) {
        return 0;
    }
    if (!run(query) || !query.next()) {
        return 0;
    }
    return query.value(0).toLongLong();
}

bool JournalDatabase::hasDate(const QDateTime& taken, qint64 exceptId) const {
    return entryAt(taken, exceptId).has_value();
}

std::optional<JournalEntry> JournalDatabase::entryAt(const QDateTime& taken,
                                                     qint64 exceptId) const {
    std::optional<JournalEntry> found;
    if (access_ != Access::Unavailable) {
        // The result of the read is passed over, so a failure looks like a free date. save() calls
        // readEntryAt() itself, because there a failed read must not lead to an insert.
        readEntryAt(taken, exceptId, &found);
    }
    return found;
}

// False means only that the read failed. When no entry has the date, the answer is true and the
// optional is left untouched, so it has to be empty on entry. The id left out is that of the entry
// being edited, which would otherwise be found as its own conflict.
bool JournalDatabase::readEntryAt(const QDateTime& taken, qint64 exceptId,
                                  std::optional<JournalEntry>* found) const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, SelectEntries() + QStringLiteral(" WHERE taken = ? AND id <> ?"))) {
        return false;
    }
    query.bindValue(0, DateText(taken));
    query.bindValue(1, exceptId);
    if (!run(query)) {
        return false;
    }
    if (query.next()) {
        *found = ReadEntry(query);
    }
    return true;
}

bool JournalDatabase::hasId(qint64 id) const {
    if (access_ == Access::Unavailable) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, QStringLiteral("SELECT 1 FROM entries WHERE id = ?"))) {
        return false;
    }
    query.bindValue(0, id);
    return run(query) && query.next();
}

// Writes the new id into the entry at once, before the transaction has ended. Callers therefore
// pass a copy and hand the id on only after the commit.
bool JournalDatabase::insertRow(JournalEntry& entry) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, InsertStatement())) {
        return false;
    }
    BindEntry(query, entry);
    if (!run(query)) {
        return false;
    }
    entry.id = query.lastInsertId().toLongLong();
    return true;
}

// An id that is not in the table changes no row and still gives true. update() and save() ask
// storedDate() first, in the same transaction, to notice an entry that is gone.
bool JournalDatabase::updateRow(const JournalEntry& entry) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, UpdateStatement())) {
        return false;
    }
    BindEntry(query, entry);
    query.bindValue(kParameterCount + 2, entry.id);
    return run(query);
}

bool JournalDatabase::removeRow(qint64 id) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query, QStringLiteral("DELETE FROM entries WHERE id = ?"))) {
        return false;
    }
    query.bindValue(0, id);
    return run(query);
}

// The date as the file has it now, which may differ from the one being saved; its summaries have
// to be rebuilt when the entry moves. No result with entryGone_ set means that the entry was
// deleted; without it, the read failed.
std::optional<qint64> JournalDatabase::storedDate(qint64 id) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!prepare(query,
                 QStringLiteral("SELECT unixepoch(taken) * 1000 FROM entries WHERE id = ?"))) {
        return std::nullopt;
    }
    query.bindValue(0, id);
    if (!run(query)) {
        return std::nullopt;
    }
    if (!query.next()) {
        entryGone_ = true;
        fail(tr("запись удалена другой копией программы"));
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

bool JournalDatabase::add(JournalEntry& entry) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    // The insert works on a copy so that the caller's entry gets an id only once it is really
    // stored. An entry whose date is taken already fails on the unique column, and the whole
    // transaction is undone.
    JournalEntry stored = entry;
    const qint64 at = MsOf(entry.taken);
    if (!insertRow(stored) || !JournalSummaries::Rebuild(QSqlDatabase::database(connection_, false),
                                                         at, at, &lastError_)) {
        return abandon(lastError_);
    }
    if (!commit()) {
        return false;
    }
    entry.id = stored.id;
    return true;
}

bool JournalDatabase::update(const JournalEntry& entry) {
    entryGone_ = false;
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // Must come before the update, which overwrites the old date. An entry moved from 1 March to 5
    // March has to leave the summaries of the first day and join those of the second; if the date
    // did not change, the second rebuild only repeats the first.
    const auto before = storedDate(entry.id);
    const qint64 after = MsOf(entry.taken);
    if (!before || !updateRow(entry) ||
        !JournalSummaries::Rebuild(db, *before, *before, &lastError_) ||
        !JournalSummaries::Rebuild(db, after, after, &lastError_)) {
        return abandon(lastError_);
    }
    return commit();
}

// Stores a new entry (id 0) or a changed one, and merges it with another entry at the same minute
// where the two do not contradict each other. The caller's entry is replaced by what was stored,
// after the commit; on a failure it stays as it was.
bool JournalDatabase::save(JournalEntry& entry, std::optional<EntryMerge>* met) {
    entryGone_ = false;
    if (met) {
        met->reset();
    }
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    std::optional<qint64> before;
    // The test of the id comes first, so a new entry does not ask for a stored date and is not
    // taken for a deleted one.
    if (entry.id != 0 && !(before = storedDate(entry.id))) {
        return abandon(lastError_);
    }
    const qint64 at = MsOf(entry.taken);
    std::optional<JournalEntry> other;
    if (!readEntryAt(entry.taken, entry.id, &other)) {
        return abandon(lastError_);
    }
    JournalEntry stored = entry;
    bool ok = true;
    if (!other) {
        ok = entry.id == 0 ? insertRow(stored) : updateRow(stored);
    } else {
        // The entry already at the date comes first and keeps its values, while this one fills the
        // gaps. The merge is handed to the caller before the test for differences, so on a refusal
        // the caller can still show which values clash.
        const EntryMerge merge = MergeEntry(*other, entry);
        if (met) {
            *met = merge;
        }
        if (merge.anyDiffers()) {
            return abandon(tr("в записи с этой датой и временем другие значения"));
        }
        stored = merge.merged;
        // Say entry 7 is moved to the minute of entry 4: entry 4 takes the values it lacked, if
        // there are any, and entry 7 is deleted. A new entry has no row of its own to delete.
        ok = (!merge.anyFilled() || updateRow(stored)) && (entry.id == 0 || removeRow(entry.id));
    }
    ok = ok && JournalSummaries::Rebuild(db, at, at, &lastError_) &&
         (!before || JournalSummaries::Rebuild(db, *before, *before, &lastError_));
    if (!ok) {
        return abandon(lastError_);
    }
    if (!commit()) {
        return false;
    }
    entry = stored;
    return true;
}

// Deletes in one transaction, so either the whole list goes or nothing does. An id that is no
// longer in the table, or that is listed twice, finds no row and is passed over without an error.
bool JournalDatabase::remove(const std::vector<qint64>& ids) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    if (!prepare(
            query,
            QStringLiteral("DELETE FROM entries WHERE id = ? RETURNING unixepoch(taken) * 1000"))) {
        return abandon(lastError_);
    }
    std::vector<qint64> dates;
    for (qint64 id : ids) {
        query.bindValue(0, id);
        if (!run(query)) {
            return abandon(lastError_);
        }
        if (query.next()) {
            dates.push_back(query.value(0).toLongLong());
        }
        // The query is run again for the next id and must not be left half-read: a DELETE that
        // returns rows stays active until it is finished, and could stand in the way of the
        // commit.
        query.finish();
    }
    // The spans of each date, or one span over all when there are many.
    std::sort(dates.begin(), dates.end());
    // The dates are sorted, so the first and last enclose the rest. Up to 64 are rebuilt one at a
    // time; from 65 on a single rebuild covers the stretch between them, which also works through
    // periods that lost nothing but runs only once.
    constexpr std::size_t kSpansOneByOne = 64;
    if (dates.size() > kSpansOneByOne) {
        dates = {dates.front(), dates.back()};
        if (!JournalSummaries::Rebuild(db, dates.front(), dates.back(), &lastError_)) {
            return abandon(lastError_);
        }
    } else {
        for (qint64 at : dates) {
            if (!JournalSummaries::Rebuild(db, at, at, &lastError_)) {
                return abandon(lastError_);
            }
        }
    }
    return commit();
}

JournalDatabase::ImportResult JournalDatabase::addNew(const std::vector<JournalEntry>& entries) {
    if (!writable()) {
        fail(problem_);
        return {};
    }
    // Uses a second connection to the same file. No transaction may be open on this object at that
    // time, or the import would wait for a lock that its own caller holds until the timeout runs
    // out.
    Import import(path_, busyTimeoutMs_);
    bool ok = import.begin();
    for (const JournalEntry& entry : entries) {
        ok = ok && import.add(entry);
    }
    ok = ok && import.commit();
    if (!ok) {
        fail(import.error());
        return {};
    }
    return import.result();
}

// The import.

JournalDatabase::Import::Import(const QString& path, int busyTimeoutMs)
    : connection_(NewConnectionName("import")) {
    // Nothing is checked or migrated here, unlike in open(). The file must already be a journal of
    // the current schema, because commit() writes to the summaries as well as the entries.
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    db.setDatabaseName(path);
    db.setConnectOptions(BusyOption(busyTimeoutMs));
    open_ = db.open();
    if (!open_) {
        error_ = db.lastError().text();
    }
}

JournalDatabase::Import::~Import() {
    // Undoes an import that did not reach its commit; after a commit active_ is false and nothing
    // is undone. It also drops the prepared statements, which must be gone before the connection
    // is removed.
    rollback();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool JournalDatabase::Import::begin() {
    if (!open_) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // A negative size is in KiB, so this allows 64 MiB of cache for this connection. It affects
    // speed alone, and its result is therefore not looked at.
    query.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error_ = query.lastError().text();
        return false;
    }
    active_ = true;
    return true;
}

// May be called again when nothing is active. The prepared statements go first, as they belong to
// the connection being rolled back. result_ keeps its counts, so it is to be read only after a
// commit that succeeded.
void JournalDatabase::Import::rollback() {
    inserts_.clear();
    additions_ = {};
    if (active_) {
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        query.exec(QStringLiteral("ROLLBACK"));
        active_ = false;
    }
    pending_.clear();
}

// The first 1,999 entries are merely queued and the 2,000th writes the batch, so a false here may
// concern an earlier entry. After a failure the import is no longer active and refuses whatever
// follows.
bool JournalDatabase::Import::add(const JournalEntry& entry) {
    if (!active_) {
        return false;
    }
    pending_.push_back(entry);
    return pending_.size() < static_cast<std::size_t>(kBatchRows) || flush();
}

// Stores the queued batch in three steps: reads what the file holds between its earliest and
// latest dates, settles each line against that in memory, then writes the new and the filled
// entries. Summaries are not touched yet; the additions gather until commit().
bool JournalDatabase::Import::flush() {
    if (pending_.empty()) {
        return true;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // The message is taken before the rollback, which clears inserts_ and may destroy the very
    // query passed in here.
    auto failed = [this](const QSqlQuery& query) {
        error_ = query.lastError().text();
        rollback();
        return false;
    };
    // The entries already at the batch's dates, read at once; earlier
    // batches of the same import are among them.
    const auto [earliest, latest] = std::minmax_element(
        pending_.begin(), pending_.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.taken < b.taken; });
    struct Known {
        JournalEntry entry;
        bool stored = false;  // in the database already (else: new in this batch)
        // Marks what this batch added to an entry from the file, so that just those values go to
        // the summaries later. Entries new in the batch are inserted whole and do not need the
        // marks.
        std::array<bool, kParameterCount> filled{};  // a stored entry's values filled
        bool noteFilled = false;
    };
    QHash<qint64, Known> known;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(SelectEntries() + QStringLiteral(" WHERE taken >= ? AND taken <= ?"))) {
        return failed(query);
    }
    query.bindValue(0, DateText(earliest->taken));
    query.bindValue(1, DateText(latest->taken));
    if (!query.exec()) {
        return failed(query);
    }
    while (query.next()) {
        JournalEntry entry = ReadEntry(query);
        const qint64 at = MsOf(entry.taken);
        known.insert(at, Known{std::move(entry), true, {}, false});
    }
    query.finish();

    // Each line against what is known of its minute, in the order of the file.
    std::vector<qint64> added;
    for (JournalEntry& line : pending_) {
        const qint64 at = MsOf(line.taken);
        const auto found = known.find(at);
        if (found == known.end()) {
            // From here on the line counts as known, so a second line for the same minute is
            // merged into it before either is stored. The separate list keeps the order of the
            // file, which the hash does not.
            known.insert(at, Known{std::move(line), false, {}, false});
            added.push_back(at);
            ++result_.added;
            continue;
        }
        // The same minute: only the empty values are filled, even where
        // another value of the line differs.
        const EntryMerge merge = MergeEntry(found->entry, line);
        found->entry = merge.merged;
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            found->filled[i] = found->filled[i] || merge.filled[i];
        }
        found->noteFilled = found->noteFilled || merge.noteFilled;
        if (merge.anyDiffers()) {
            // The number of conflicts goes on rising past the limit, while only the first
            // kListedConflicts dates are kept. A line that conflicts in one value and fills
            // another is counted here alone.
            if (result_.conflicting++ < kListedConflicts) {
                result_.conflicts << DateText(found->entry.taken);
            }
        } else if (merge.anyFilled()) {
            ++result_.added;
        } else {
            ++result_.skipped;
        }
    }
    pending_.clear();

    // The new entries, each through a statement of only the columns it has:
    // binding a value through QSqlQuery costs more than SQLite takes to store
    // it, and a probe's line has two or three.
    for (const qint64 at : added) {
        const JournalEntry& entry = known.constFind(at)->entry;
        // One bit for each parameter and the next one for the note: with eight parameters, the
        // third value and a note give 4 + 256 = 260. The number is the key of the prepared
        // statement for just these columns.
        int columns = entry.note.isEmpty() ? 0 : 1 << kParameterCount;
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            columns |= entry.values[i] ? 1 << i : 0;
        }
        std::unique_ptr<QSqlQuery>& prepared = inserts_[columns];
        if (!prepared) {
            prepared = std::make_unique<QSqlQuery>(db);
            QSqlQuery& insert = *prepared;
            QStringList names{QStringLiteral("taken")};
            for (std::size_t i = 0; i < kParameterCount; ++i) {
                if (columns & (1 << i)) {
                    names << QString::fromLatin1(kParameters[i].key);
                }
            }
            if (!entry.note.isEmpty()) {
                names << QStringLiteral("note");
            }
            // The names serve twice, as columns and as placeholders: "taken,kh" goes with ":taken,
            // :kh".
            if (!insert.prepare(QStringLiteral("INSERT INTO entries (") + names.join(u',') +
                                QStringLiteral(") VALUES (:") + names.join(QStringLiteral(", :")) +
                                u')')) {
                return failed(insert);
            }
        }
        // Bound by name: a positional bind makes a name of its own each time.
        static const std::array<QString, kParameterCount + 2> kNames = [] {
            std::array<QString, kParameterCount + 2> names;
            names[0] = QStringLiteral(":taken");
            for (std::size_t i = 0; i < kParameterCount; ++i) {
                names[i + 1] = u':' + QString::fromLatin1(kParameters[i].key);
            }
            names[kParameterCount + 1] = QStringLiteral(":note");
            return names;
        }();
        QSqlQuery& insert = *prepared;
        // Each statement serves only entries with the same set of columns, so the binds below
        // replace all values of the previous row and none is left over from it.
        insert.bindValue(kNames[0], DateText(entry.taken));
        // Counts the entry itself, whatever it holds. The loop then adds each value under its own
        // parameter.
        additions_.add(JournalSummaries::kAnyEntry, at, std::nullopt);
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            if (entry.values[i]) {
                insert.bindValue(kNames[i + 1], *entry.values[i]);
                additions_.add(static_cast<int>(i), at, entry.values[i]);
            }
        }
        if (!entry.note.isEmpty()) {
            insert.bindValue(kNames[kParameterCount + 1], entry.note);
        }
        if (!insert.exec()) {
            return failed(insert);
        }
    }
    // The stored entries that were filled.
    QSqlQuery update(db);
    bool prepared = false;
    for (auto stored = known.cbegin(); stored != known.cend(); ++stored) {
        const bool changed =
            stored->noteFilled ||
            std::find(stored->filled.begin(), stored->filled.end(), true) != stored->filled.end();
        if (!stored->stored || !changed) {
            continue;
        }
        // Prepared at the first entry that needs it, so a batch that fills nothing makes no update
        // statement.
        if (!prepared && !(prepared = update.prepare(UpdateStatement()))) {
            return failed(update);
        }
        BindEntry(update, stored->entry);
        update.bindValue(kParameterCount + 2, stored->entry.id);
        if (!update.exec()) {
            return failed(update);
        }
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            // Only the values just filled are added, since the others were summed up when they
            // were stored. The entry as such is not counted again under kAnyEntry either, because
            // it is not new.
            if (stored->filled[i]) {
                additions_.add(static_cast<int>(i), stored.key(), stored->entry.values[i]);
            }
        }
    }
    return true;
}

// Writes the last, incomplete batch, then the summaries of the whole import, then ends the
// transaction. All of it is under one lock, so other connections see the entries and their
// summaries appear together.
bool JournalDatabase::Import::commit() {
    if (!active_ || !flush()) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!additions_.store(db, &error_)) {
        rollback();
        return false;
    }
    inserts_.clear();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("COMMIT"))) {
        error_ = query.lastError().text();
        rollback();
        return false;
    }
    // Cleared so that the destructor does not try to roll back a transaction that has ended.
    active_ = false;
    result_.ok = true;
    return true;
}

// Copies.

QString JournalDatabase::checkFile(const QString& path) {
    const Connection connection(path, QStringLiteral("QSQLITE_OPEN_READONLY"), "check");
    if (!connection.opened()) {
        return connection.error();
    }
    // An empty text means that the check found nothing; otherwise the text is what it found or why
    // it could not run.
    const QString result = CheckResult(connection.db(), "quick_check");
    return result == u"ok" ? QString() : result;
}

bool JournalDatabase::backupTo(const QString& target) {
    if (access_ == Access::Unavailable) {
        return fail(problem_);
    }
    QString error;
    return Backup(path_, target, &error) || fail(error);
}

// Works on connections of its own and reads the journal as last committed. The error pointer must
// not be null, since each failure writes through it.
bool JournalDatabase::Backup(const QString& journal, const QString& target, QString* error) {
    auto failed = [error](const QString& text) {
        *error = text;
        return false;
    };
    // VACUUM INTO writes a new file: it is made beside the target and put in
    // its place only once it has passed the check.
    const QString partial = target + QStringLiteral(".part");
    // VACUUM INTO refuses a target that already holds data, so what an interrupted backup left
    // behind is removed first.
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
        // In a block of its own, so the connection is closed before the file is renamed: Windows
        // does not let an open database file be moved.
        const Connection copy(partial, QStringLiteral("QSQLITE_OPEN_READONLY"), "copy");
        check = copy.opened() ? CheckResult(copy.db(), "integrity_check") : copy.error();
    }
    if (check != u"ok") {
        QFile::remove(partial);
        return failed(tr("копия не прошла проверку (%1)").arg(check));
    }
    // QFile::rename() does not replace an existing file, so the old copy has to make way first. By
    // then the new one has passed the full check.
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

// The slow part, checking and migrating the copy, is done beside the journal while that stays open
// and untouched. Only replaceWith() swaps the files.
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

// Tests go from cheap to costly: the signature, the schema, and the full integrity check last. The
// source is opened read-only and then copied; migration changes the copy alone. On success the new
// file is left at the path in incoming, for replaceWith() to take.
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
    {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            return failed(file.errorString());
        }
        if (file.read(16) != QByteArray("SQLite format 3\0", 16)) {
            return failed(tr("файл не является копией журнала"));
        }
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
    // A rollback journal left from an earlier attempt would be taken by SQLite as belonging to the
    // new copy and be rolled back into it.
    QFile::remove(*incoming + QStringLiteral("-journal"));
    if (!QFile::copy(source, *incoming)) {
        return failed(tr("не удалось скопировать файл в папку журнала %1")
                          .arg(QDir::toNativeSeparators(folder.path())));
    }
    // A copy takes over the permissions of its source. One made from a read-only backup would open
    // without write access and could not be migrated.
    QFile::setPermissions(*incoming, QFile::ReadOwner | QFile::WriteOwner);
    // Opening the copy is what migrates it: the constructor brings an older schema up to date. The
    // object goes out of scope on return, so its connection is closed before the file takes the
    // journal's place.
    const JournalDatabase migrated(*incoming);
    if (!migrated.writable()) {
        QFile::remove(*incoming);
        return failed(migrated.problem());
    }
    return true;
}

bool JournalDatabase::replaceWith(const QString& incoming, QString* keptAs) {
    const QDir folder = QFileInfo(path_).absoluteDir();
    const QString kept = folder.filePath(
        QStringLiteral("journal-%1.sqlite")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    // Closed before the renames, so that no connection of this object holds the old file while
    // another takes its name.
    close();
    // The current journal is renamed, not deleted. The name is exact to the second, so a second
    // restore within the same second finds it taken and is refused instead of replacing the first
    // kept file.
    const bool moved = !QFileInfo::exists(kept) && QFile::rename(path_, kept);
    const bool placed = moved && QFile::rename(incoming, path_);
    if (moved && !placed) {
        // The new file could not take the place of the journal, so the old one goes back under its
        // name.
        QFile::rename(kept, path_);
    }
    QFile::remove(incoming);
    const QString error = moved
                              ? tr("не удалось заменить файл журнала %1").arg(Native(path_))
                              : tr("не удалось сохранить текущий журнал как %1").arg(Native(kept));
    // Whatever happened, the journal file is opened again.
    access_ = Access::Unavailable;
    // open() sets only what it finds, so the state of the old file, its problem and its summaries
    // flag, has to be cleared before it runs on the new one.
    problemKind_ = Problem::None;
    problem_.clear();
    summaries_ = false;
    connection_ = NewConnectionName("main");
    open();
    // The answer tells whether the files were swapped. Whether the new journal could then be
    // opened is told by access() and problem().
    if (!placed) {
        return fail(error);
    }
    if (keptAs) {
        *keptAs = kept;
    }
    return true;
}

#include "journal_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace {

// How long a change waits for another program's transaction (ms).
constexpr int kBusyTimeoutMs = 5000;

const QString kDriver = QStringLiteral("QSQLITE");

QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString ColumnList() {
    QStringList columns;
    for (const ParameterInfo& info : kParameters) {
        columns << QString::fromLatin1(info.key);
    }
    return columns.join(QStringLiteral(", "));
}

QString SelectColumns() {
    return QStringLiteral("id, taken, ") + ColumnList() + QStringLiteral(", note");
}

// The statements of each schema version, from the one before it (the first:
// from an empty database).
const QStringList& Migration(int toVersion) {
    static const QStringList kVersion1 = {
        QStringLiteral("CREATE TABLE entries (id INTEGER PRIMARY KEY, "
                       "taken TEXT NOT NULL UNIQUE, ca REAL, kh REAL, mg REAL, no3 REAL, "
                       "po4 REAL, salinity REAL, temperature REAL, ph REAL, "
                       "note TEXT NOT NULL DEFAULT '')"),
    };
    static const QStringList kNone;
    return toVersion == 1 ? kVersion1 : kNone;
}

void BindEntry(QSqlQuery& query, const JournalEntry& entry) {
    query.bindValue(QStringLiteral(":taken"), DateText(entry.taken));
    for (int i = 0; i < kParameterCount; ++i) {
        const auto& value = entry.values[static_cast<std::size_t>(i)];
        query.bindValue(QStringLiteral(":") + QString::fromLatin1(kParameters[i].key),
                        value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double)));
    }
    // A null text would be bound as NULL.
    query.bindValue(QStringLiteral(":note"), entry.note.isNull() ? QStringLiteral("") : entry.note);
}

QString InsertStatement() {
    QStringList names;
    for (const ParameterInfo& info : kParameters) {
        names << QStringLiteral(":") + QString::fromLatin1(info.key);
    }
    return QStringLiteral("INSERT INTO entries (taken, ") + ColumnList() +
           QStringLiteral(", note) VALUES (:taken, ") + names.join(QStringLiteral(", ")) +
           QStringLiteral(", :note)");
}

}  // namespace

JournalDatabase::JournalDatabase(const QString& path) : path_(path) {
    // Unique in the process, even where two copies of this code are loaded
    // (a program that links the journal and loads the plugin too).
    connection_ =
        QStringLiteral("pelagrum-journal-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    open();
}

JournalDatabase::~JournalDatabase() {
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void JournalDatabase::open() {
    const QString where = Native(path_);
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        problem_ =
            QStringLiteral(
                "Журнал недоступен: нет драйвера SQLite библиотеки Qt (%1).\nФайл журнала: %2")
                .arg(kDriver, where);
        return;
    }
    const QFileInfo info(path_);
    if (path_.isEmpty() || info.isRelative()) {
        problem_ = QStringLiteral("Журнал недоступен: не найдена папка данных пользователя.");
        return;
    }
    const bool exists = info.exists();
    if (exists) {
        // The header is read before SQLite sees the file: a file that is not
        // a database is never opened by it.
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            problem_ = QStringLiteral("Нет доступа к файлу журнала: %1").arg(where);
            return;
        }
        const QByteArray header = file.read(16);
        if (header != QByteArray("SQLite format 3\0", 16)) {
            problem_ = QStringLiteral(
                           "Файл журнала не является базой данных журнала "
                           "и не будет изменен: %1")
                           .arg(where);
            return;
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        problem_ = QStringLiteral("Не удалось создать папку журнала: %1")
                       .arg(QDir::toNativeSeparators(info.absolutePath()));
        return;
    }

    // An existing file is looked at through a read-only connection first.
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    db.setDatabaseName(path_);
    const QString busy = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    int version = 0;
    bool needsSchema = !exists;
    if (exists) {
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busy);
        if (!db.open()) {
            problem_ = QStringLiteral("Не удалось открыть файл журнала (%1): %2")
                           .arg(db.lastError().text(), where);
            return;
        }
        QSqlQuery query(db);
        const bool intact = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
                            query.value(0).toString() == QStringLiteral("ok");
        if (!intact) {
            problem_ = QStringLiteral("Файл журнала поврежден и не будет изменен: %1").arg(where);
            db.close();
            return;
        }
        query.exec(QStringLiteral("PRAGMA user_version"));
        version = query.next() ? query.value(0).toInt() : -1;
        query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        const int objects = query.next() ? query.value(0).toInt() : -1;
        QStringList columns;
        query.exec(QStringLiteral("PRAGMA table_info(entries)"));
        while (query.next()) {
            columns << query.value(1).toString();
        }
        bool hasColumns = columns.contains(QStringLiteral("taken"));
        for (const ParameterInfo& parameter : kParameters) {
            hasColumns = hasColumns && columns.contains(QString::fromLatin1(parameter.key));
        }
        if (version == 0 && objects == 0) {
            needsSchema = true;  // an empty database: nobody's data yet
        } else if (version <= 0 || !hasColumns) {
            problem_ = QStringLiteral(
                           "Файл журнала принадлежит другой программе и не будет "
                           "изменен: %1")
                           .arg(where);
            db.close();
            return;
        } else if (version > kSchemaVersion) {
            problem_ = QStringLiteral(
                           "Файл журнала записан более новой версией Pelagrum "
                           "(версия схемы %1); журнал открыт только для чтения: %2")
                           .arg(version)
                           .arg(where);
            access_ = Access::ReadOnly;
            return;
        }
        const QFileInfo folder(info.absolutePath());
        if (!info.isWritable() || !folder.isWritable()) {
            problem_ = QStringLiteral(
                           "Нет права записи в файл журнала; журнал открыт только "
                           "для чтения: %1")
                           .arg(where);
            access_ = Access::ReadOnly;
            return;
        }
        db.close();
    }

    db.setConnectOptions(busy);
    if (!db.open()) {
        problem_ = QStringLiteral("Не удалось открыть файл журнала (%1): %2")
                       .arg(db.lastError().text(), where);
        return;
    }
    if (needsSchema || version < kSchemaVersion) {
        // Made or migrated in one transaction that holds the write lock, so
        // that two programs starting at once do it once.
        if (!begin()) {
            problem_ = QStringLiteral("Не удалось подготовить файл журнала (%1): %2")
                           .arg(lastError_, where);
            db.close();
            return;
        }
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA user_version"));
        int current = query.next() ? query.value(0).toInt() : 0;
        bool ok = true;
        for (int next = current + 1; ok && next <= kSchemaVersion; ++next) {
            for (const QString& statement : Migration(next)) {
                ok = ok && execute(statement);
            }
        }
        ok = ok && execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        if (ok) {
            ok = commit();
        } else {
            rollback();
        }
        if (!ok) {
            problem_ = QStringLiteral("Не удалось подготовить файл журнала (%1): %2")
                           .arg(lastError_, where);
            db.close();
            return;
        }
    }
    access_ = Access::Writable;
}

bool JournalDatabase::execute(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(statement)) {
        return fail(query.lastError().text());
    }
    return true;
}

bool JournalDatabase::fail(const QString& error) {
    lastError_ = error;
    return false;
}

bool JournalDatabase::begin() {
    // IMMEDIATE takes the write lock at once: two writers wait for each
    // other at the start instead of failing half-way.
    return execute(QStringLiteral("BEGIN IMMEDIATE"));
}

bool JournalDatabase::commit() {
    if (execute(QStringLiteral("COMMIT"))) {
        return true;
    }
    rollback();
    return false;
}

bool JournalDatabase::abandon(const QString& error) {
    fail(error);
    rollback();
    return false;
}

void JournalDatabase::rollback() {
    const QString error = lastError_;
    execute(QStringLiteral("ROLLBACK"));
    lastError_ = error;
}

std::vector<JournalEntry> JournalDatabase::entries() const {
    return entries({}, -1);
}

std::vector<JournalEntry> JournalDatabase::entries(const QDateTime& before, int count) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable) {
        return result;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + SelectColumns() + QStringLiteral(" FROM entries") +
                  (before.isValid() ? QStringLiteral(" WHERE taken < :before") : QString()) +
                  QStringLiteral(" ORDER BY taken DESC LIMIT :count"));
    if (before.isValid()) {
        query.bindValue(QStringLiteral(":before"), DateText(before));
    }
    query.bindValue(QStringLiteral(":count"), count);
    if (!query.exec()) {
        lastError_ = query.lastError().text();
        return result;
    }
    if (count > 0) {
        result.reserve(static_cast<std::size_t>(count));
    }
    while (query.next()) {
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
        result.push_back(std::move(entry));
    }
    return result;
}

std::vector<std::pair<qint64, double>> JournalDatabase::series(Parameter parameter,
                                                               const QDateTime& from) const {
    std::vector<std::pair<qint64, double>> result;
    if (access_ == Access::Unavailable) {
        return result;
    }
    // The dates come as numbers and are sorted here: turning 10,000 date
    // texts into strings and dates, and "ORDER BY taken" (which looks every
    // row up from the date index), cost a long journal three times as much.
    const QString column = QString::fromLatin1(Info(parameter).key);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT unixepoch(taken) * 1000, %1 FROM entries WHERE %1 IS NOT NULL")
            .arg(column) +
        (from.isValid() ? QStringLiteral(" AND taken >= :from") : QString()));
    if (from.isValid()) {
        query.bindValue(QStringLiteral(":from"), DateText(from));
    }
    if (!query.exec()) {
        lastError_ = query.lastError().text();
        return result;
    }
    while (query.next()) {
        const QVariant taken = query.value(0);
        if (!taken.isNull()) {
            result.emplace_back(taken.toLongLong(), query.value(1).toDouble());
        }
    }
    std::sort(result.begin(), result.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

QDateTime JournalDatabase::newest() const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (access_ == Access::Unavailable ||
        !query.exec(QStringLiteral("SELECT max(taken) FROM entries")) || !query.next()) {
        return {};
    }
    return DateFromText(query.value(0).toString());
}

int JournalDatabase::count() const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (access_ == Access::Unavailable ||
        !query.exec(QStringLiteral("SELECT count(*) FROM entries")) || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}

qint64 JournalDatabase::dataVersion() const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (access_ == Access::Unavailable || !query.exec(QStringLiteral("PRAGMA data_version")) ||
        !query.next()) {
        return 0;
    }
    return query.value(0).toLongLong();
}

bool JournalDatabase::hasDate(const QDateTime& taken, qint64 exceptId) const {
    if (access_ == Access::Unavailable) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT 1 FROM entries WHERE taken = :taken AND id <> :id"));
    query.bindValue(QStringLiteral(":taken"), DateText(taken));
    query.bindValue(QStringLiteral(":id"), exceptId);
    return query.exec() && query.next();
}

bool JournalDatabase::add(JournalEntry& entry) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(InsertStatement());
    BindEntry(query, entry);
    if (!query.exec()) {
        return abandon(query.lastError().text());
    }
    const qint64 id = query.lastInsertId().toLongLong();
    if (!commit()) {
        return false;
    }
    entry.id = id;
    return true;
}

bool JournalDatabase::update(const JournalEntry& entry) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    QStringList assignments{QStringLiteral("taken = :taken"), QStringLiteral("note = :note")};
    for (const ParameterInfo& info : kParameters) {
        assignments << QString::fromLatin1(info.key) + QStringLiteral(" = :") +
                           QString::fromLatin1(info.key);
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("UPDATE entries SET ") + assignments.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE id = :id"));
    BindEntry(query, entry);
    query.bindValue(QStringLiteral(":id"), entry.id);
    if (!query.exec()) {
        return abandon(query.lastError().text());
    }
    if (query.numRowsAffected() != 1) {
        return abandon(QStringLiteral("запись удалена другой копией программы"));
    }
    return commit();
}

bool JournalDatabase::remove(const std::vector<qint64>& ids) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("DELETE FROM entries WHERE id = :id"));
    for (qint64 id : ids) {
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec()) {
            return abandon(query.lastError().text());
        }
    }
    return commit();
}

JournalDatabase::ImportResult JournalDatabase::addNew(const std::vector<JournalEntry>& entries) {
    ImportResult result;
    if (!writable()) {
        fail(problem_);
        return result;
    }
    if (!begin()) {
        return result;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // A date already in the journal (or earlier in the same file) is
    // skipped: the unique date makes INSERT OR IGNORE count nothing for it.
    query.prepare(InsertStatement().replace(QStringLiteral("INSERT INTO"),
                                            QStringLiteral("INSERT OR IGNORE INTO")));
    for (const JournalEntry& entry : entries) {
        BindEntry(query, entry);
        if (!query.exec()) {
            abandon(query.lastError().text());
            return result;
        }
        query.numRowsAffected() == 1 ? ++result.added : ++result.skipped;
    }
    if (!commit()) {
        return result;
    }
    result.ok = true;
    return result;
}

/*
 * Opens SQLite files under unique Qt connection names and turns what the driver reports into
 * answers the journal can act on. A Connection holds the name, not the handle: each db() call
 * looks the handle up in Qt's registry, and the destructor takes the name out again. Error codes
 * are sorted into busy and damaged, and check results become a text where "ok" alone means
 * success.
 */
#include "journal_connection.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace JournalSql {

namespace {

// SQLite's result codes that the journal tells apart (the driver gives
// them as the native error code).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int ResultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte is the primary code: an extended 517 & 0xFF gives 5, which counts as busy. An
    // error without a number gives 0, neither busy nor damage.
    return ok ? code & 0xFF : 0;
}

}  // namespace

bool IsBusy(const QSqlError& error) {
    const int code = ResultCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

bool IsDamage(const QSqlError& error) {
    const int code = ResultCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

QString NewConnectionName(const char* purpose) {
    static QAtomicInteger<quint64> counter;
    // The counter's address differs between loaded copies of this code, its value between calls in
    // one copy.
    return QStringLiteral("pelagrum-journal-%1-%2-%3")
        .arg(QString::fromLatin1(purpose))
        .arg(reinterpret_cast<quintptr>(&counter), 0, 16)
        .arg(counter.fetchAndAddRelaxed(1));
}

QString BusyOption(int timeoutMs) {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(timeoutMs);
}

Connection::Connection(const QString& path, const QString& options, const char* purpose)
    : name_(NewConnectionName(purpose)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name_);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    opened_ = db.open();
    if (!opened_) {
        error_ = db.lastError().text();
    }
}

Connection::~Connection() {
    {
        // The handle must be gone before removeDatabase(), or Qt warns that the connection is
        // still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

Header ReadHeader(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return Header::Unreadable;
    }
    // The header includes its closing zero byte. A file shorter than 16 bytes, an empty one too,
    // compares unequal and is Other.
    return file.read(16) == QByteArray("SQLite format 3\0", 16) ? Header::Sqlite : Header::Other;
}

QString CheckResult(const QSqlDatabase& db, const char* pragma) {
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

QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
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

}  // namespace JournalSql

#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// The journal's SQLite connections through Qt SQL, what their errors mean,
// and what the journal says of a file it leaves alone.
namespace JournalSql {

// Qt's SQLite driver.
inline const QString kDriver = QStringLiteral("QSQLITE");
// How long opening and every change wait for another program's transaction
// (ms), unless told otherwise.
inline constexpr int kBusyTimeoutMs = 5000;

// Whether an error is another program's lock held past the busy timeout;
// whether it is a page that cannot be read (the file damaged, or no
// database).
bool IsBusy(const QSqlError& error);
bool IsDamage(const QSqlError& error);

// A connection name unique in the process, even where two copies of this
// code are loaded (a program that links the journal and loads the plugin).
QString NewConnectionName(const char* purpose);
// The connect option of a busy timeout (ms).
QString BusyOption(int timeoutMs);

// A connection to a file of its own, open from its making, closed and
// removed with the object.
class Connection {
public:
    Connection(const QString& path, const QString& options, const char* purpose);
    ~Connection();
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

// What a file begins with: SQLite's header, anything else, or nothing that
// could be read (`error` then says why). Read before SQLite sees the file:
// a file that is not a database is never opened by it.
enum class Header { Sqlite, Other, Unreadable };
Header ReadHeader(const QString& path, QString* error = nullptr);

// PRAGMA quick_check or integrity_check: "ok", or what it found.
QString CheckResult(const QSqlDatabase& db, const char* pragma);

// A file's path as the user's system writes it, to be named in a message.
QString Native(const QString& path);
// What the journal says of a file it leaves alone: another program's, and a
// damaged one.
QString NotOursText(const QString& where);
QString DamagedText(const QString& where);

}  // namespace JournalSql

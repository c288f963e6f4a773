#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "journal_parameters.h"

// The journal's SQLite database, through Qt SQL. The schema carries its
// version in PRAGMA user_version: made on first use, migrated forward by
// code. A file the journal cannot read as its own (not a database, another
// program's, a newer version, corrupt) or may not write is never changed:
// the journal then works read-only or empty and says why (problem()).
// Every change is one transaction; a second program writing at the same time
// is waited for (busy timeout).
class JournalDatabase {
public:
    // The schema version this build writes.
    static constexpr int kSchemaVersion = 1;

    enum class Access { Writable, ReadOnly, Unavailable };

    explicit JournalDatabase(const QString& path);
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase&) = delete;
    JournalDatabase& operator=(const JournalDatabase&) = delete;

    const QString& path() const { return path_; }
    Access access() const { return access_; }
    bool writable() const { return access_ == Access::Writable; }
    // Why the journal is read-only or unavailable (empty when writable).
    const QString& problem() const { return problem_; }

    // Every entry, newest first.
    std::vector<JournalEntry> entries() const;
    // At most `count` entries older than `before` (all when it is invalid),
    // newest first: the table reads a long journal a page at a time.
    std::vector<JournalEntry> entries(const QDateTime& before, int count) const;
    // The dates and values of one parameter where it was measured, oldest
    // first, from `from` on (all when it is invalid). Each date is its
    // toMSecsSinceEpoch(): the wall-clock time read as UTC, as entries keep it.
    std::vector<std::pair<qint64, double>> series(Parameter parameter, const QDateTime& from) const;
    // The date of the newest entry (invalid in an empty journal).
    QDateTime newest() const;
    int count() const;
    // A number that changes whenever another connection (another program)
    // has changed the file since the last call.
    qint64 dataVersion() const;
    // Whether an entry other than `exceptId` has this date and time.
    bool hasDate(const QDateTime& taken, qint64 exceptId = 0) const;

    // Each change is one transaction; false with lastError() when refused.
    bool add(JournalEntry& entry);
    bool update(const JournalEntry& entry);
    bool remove(const std::vector<qint64>& ids);
    // Adds the entries whose date and time are new, in one transaction, and
    // counts the others.
    struct ImportResult {
        bool ok = false;
        int added = 0;
        int skipped = 0;
    };
    ImportResult addNew(const std::vector<JournalEntry>& entries);

    const QString& lastError() const { return lastError_; }

private:
    void open();
    bool execute(const QString& statement);
    bool begin();
    // Commits the open transaction, or rolls it back when that fails.
    bool commit();
    void rollback();
    bool fail(const QString& error);
    // Records `error` and rolls the open transaction back; false.
    bool abandon(const QString& error);

    QString path_;
    QString connection_;
    Access access_ = Access::Unavailable;
    QString problem_;
    mutable QString lastError_;
};

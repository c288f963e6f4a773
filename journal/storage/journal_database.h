#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "journal/core/journal_entry.h"
#include "journal/core/journal_merge.h"
#include "journal_chart_queries.h"
#include "journal_connection.h"
#include "journal_import.h"
#include "journal_notifier.h"

class QSqlDatabase;
class QSqlQuery;

// The journal's SQLite database, through Qt SQL. The schema carries its
// version in PRAGMA user_version: made on first use, migrated forward by
// code. A file the journal cannot read as its own (not a database, another
// program's, a newer version, corrupt) or may not write is never changed:
// the journal then works read-only or empty and says why (problem()).
// Every change is one transaction; a second program writing at the same time
// is waited for (busy timeout).
//
// Dates are "journal milliseconds" where they are numbers: the wall-clock
// date and time read as UTC (JournalEntry::taken.toMSecsSinceEpoch()).
//
// Beside the entries, the database keeps summaries of every parameter per
// hour, day and week (first, lowest, highest, last, count), changed in the
// same transaction as the entries: the chart of a journal of a million
// entries reads a few thousand rows, never the whole journal.
class JournalDatabase {
    Q_DECLARE_TR_FUNCTIONS(JournalDatabase)

public:
    // The schema version this build writes.
    static constexpr int kSchemaVersion = 2;
    // How long a change waits for another program's transaction (ms).
    static constexpr int kBusyTimeoutMs = JournalSql::kBusyTimeoutMs;

    enum class Access { Writable, ReadOnly, Unavailable };
    // Why the journal is unavailable or read-only.
    enum class Problem {
        None,
        NoDriver,
        NoFolder,
        NotAFile,
        NoAccess,
        NotADatabase,
        Damaged,
        ForeignDatabase,
        NewerVersion,
        NotWritable,
        Busy,
        OpenFailed
    };

    // `busyTimeoutMs`: how long opening and every change wait for another
    // program's transaction.
    explicit JournalDatabase(const QString& path, int busyTimeoutMs = kBusyTimeoutMs);
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase&) = delete;
    JournalDatabase& operator=(const JournalDatabase&) = delete;

    const QString& path() const { return path_; }
    Access access() const { return access_; }
    bool writable() const { return access_ == Access::Writable; }
    // Why the journal is read-only or unavailable (empty when writable).
    const QString& problem() const { return problem_; }
    Problem problemKind() const { return problemKind_; }

    // The entries the table lists: every entry, or those with a value of one
    // parameter. With the summaries the filtered rows cost what the
    // unfiltered do: the summaries count each parameter's values per week,
    // day and hour, which leads to the k-th value and to the hours that hold
    // values; without them (a journal read-only in an older schema) the
    // entries are read and skipped.
    using EntryFilter = std::optional<Parameter>;

    // Every entry, newest first (for tests and small journals).
    std::vector<JournalEntry> entries() const;
    // At most `count` entries older than `before` (all when it is invalid),
    // newest first.
    std::vector<JournalEntry> entries(const QDateTime& before, int count,
                                      EntryFilter filter = {}) const;
    // At most `count` entries newer than `after`, newest first.
    std::vector<JournalEntry> entriesAfter(const QDateTime& after, int count,
                                           EntryFilter filter = {}) const;
    // The entries from the `row`th newest on (0: the newest), at most `count`.
    std::vector<JournalEntry> entriesAt(int row, int count, EntryFilter filter = {}) const;
    // The position of the entry of this date among the entries, newest first
    // (-1 when there is none).
    int rowOf(const QDateTime& taken, EntryFilter filter = {}) const;
    // Calls `take` with every entry, oldest first, reading a few at a time;
    // stops when it returns false. False when the journal could not be read.
    bool forEachEntry(const std::function<bool(const JournalEntry&)>& take) const;

    // The date of the newest entry (invalid in an empty journal).
    QDateTime newest() const;
    int count(EntryFilter filter = {}) const;
    // The first and last dates where the parameter was measured, from
    // `fromMs` on.
    std::optional<std::pair<qint64, qint64>> extent(Parameter parameter,
                                                    qint64 fromMs = kNoLimit) const;
    // For each of `columns` equal columns of the span [fromMs, toMs], the
    // values of the parameter that fall into it (columns without a value
    // are left out), in column order. A value at time t falls into column
    // floor((t - fromMs) * columns / (toMs - fromMs)), the last column taking
    // t = toMs. Where the span holds more values than a few per column, the
    // hour, day or week summaries are read instead of the entries: a
    // summary falls whole into the column of its start.
    // `source` forces where they are read from (for tests).
    enum class BucketSource { Automatic, Entries, Hours, Days, Weeks };
    std::vector<ChartBucket> buckets(Parameter parameter, qint64 fromMs, qint64 toMs, int columns,
                                     BucketSource source = BucketSource::Automatic) const;
    // The measured value of the parameter nearest to `takenMs`, at most
    // `withinMs` away.
    std::optional<ChartPoint> nearest(Parameter parameter, qint64 takenMs, qint64 withinMs) const;
    // A number that changes whenever another connection (another program)
    // has changed the file since the last call.
    qint64 dataVersion() const;
    // Whether an entry other than `exceptId` has this date and time.
    bool hasDate(const QDateTime& taken, qint64 exceptId = 0) const;
    // The entry other than `exceptId` that has this date and time.
    std::optional<JournalEntry> entryAt(const QDateTime& taken, qint64 exceptId = 0) const;
    // Whether an entry with this id exists.
    bool hasId(qint64 id) const;

    // Each change is one transaction; false with lastError() when refused.
    bool add(JournalEntry& entry);
    // False with lastError() when the entry is gone (another copy of the
    // program deleted it): entryGone() then tells so.
    bool update(const JournalEntry& entry);
    bool remove(const std::vector<qint64>& ids);
    bool entryGone() const { return entryGone_; }
    // What the entry form stores: a new entry (id 0) or a change of one. Where
    // another entry has its date and time, the import's rule joins them: the
    // entry's values fill that entry's empty values (MergeEntry), and an entry
    // changed is removed into it; `entry` is then the entry as stored. When a
    // value differs nothing changes: false, with `met` telling which. `met`
    // holds what the entry did to the other one whenever there was one.
    bool save(JournalEntry& entry, std::optional<EntryMerge>* met = nullptr);

    // Adds the entries in one transaction, as an import does (JournalImport).
    static constexpr int kListedConflicts = JournalImport::kListedConflicts;
    using ImportResult = JournalImportResult;
    using Import = JournalImport;
    ImportResult addNew(const std::vector<JournalEntry>& entries);

    // A copy of the journal in `target` (replaced when it exists), checked
    // with PRAGMA integrity_check; false with lastError().
    bool backupTo(const QString& target);
    // Replaces the journal by the copy in `source`, which must be a journal of
    // a schema version this build reads and pass PRAGMA integrity_check; the
    // current file is kept beside it as journal-<yyyyMMdd-HHmmss>.sqlite
    // (keptAs). Nothing changes when any step fails (false with lastError()).
    bool restoreFrom(const QString& source, QString* keptAs = nullptr);

    // The two of them in steps that may run in another thread (each opens
    // connections of its own). Backup: the copy of `journal` in `target`.
    static bool Backup(const QString& journal, const QString& target, QString* error);
    // The first step of a restore: checks the copy and brings it, beside
    // `journal`, to this build's schema; `incoming` is that file.
    static bool PrepareRestore(const QString& journal, const QString& source, QString* incoming,
                               QString* error);
    // The last step, in the database's own thread: the prepared file takes
    // the journal's place, which is kept beside it; the journal is opened
    // again, and whoever shows it reads it anew (periodChanged). Nothing
    // changes when it fails (false with lastError()).
    bool replaceWith(const QString& incoming, QString* keptAs = nullptr);

    // Runs PRAGMA quick_check on a connection of its own; the problem's text
    // when the file is damaged, empty when it is sound.
    static QString checkFile(const QString& path);

    const QString& lastError() const { return lastError_; }

    // What changed, said after every change that is stored (a change, an
    // import through addNew, a restore), for whoever shows the journal.
    JournalNotifier& notifier() const { return *notifier_; }
    // Says that the journal is to be read anew (periodChanged): after an
    // import on a connection of its own, or a change another program made.
    void reread();

    static constexpr qint64 kNoLimit = std::numeric_limits<qint64>::min();

private:
    // Opening (journal_schema.cpp): the place of the file, a look at it
    // through a read-only connection, then the writable connection that
    // makes or migrates the schema; each step says whether to go on.
    struct Opening;
    void open();
    bool checkPlace(Opening& opening);
    bool lookAtFile(Opening& opening);
    void makeOrMigrate(const Opening& opening);
    void setBusyProblem(const QString& where);
    void close();
    // The journal's own connection.
    QSqlDatabase db() const;
    bool execute(const QString& statement);
    bool begin();
    // Commits the open transaction, or rolls it back when that fails.
    bool commit();
    void rollback();
    bool fail(const QString& error) const;
    // Records `error` and rolls the open transaction back; false.
    bool abandon(const QString& error);
    // Prepares a query, and runs it, recording the error of each.
    bool prepare(QSqlQuery& query, const QString& statement) const;
    bool run(QSqlQuery& query) const;
    void setProblem(Problem kind, const QString& text);
    // Parts of the changes, in the open transaction.
    bool insertRow(JournalEntry& entry);
    bool updateRow(const JournalEntry& entry);
    bool removeRow(qint64 id);
    // The entry other than `exceptId` at a date, into `found`; false when
    // the journal could not be read.
    bool readEntryAt(const QDateTime& taken, qint64 exceptId,
                     std::optional<JournalEntry>* found) const;
    // The entry as the file has it, or nothing when it is gone
    // (entryGone_).
    std::optional<JournalEntry> storedEntry(qint64 id);
    // The rows of a filter through the summaries: the date of the `row`th
    // newest value of the parameter; at most `count` entries with a value
    // from `ms` on, older or newer, `ms` itself among them or not.
    std::optional<qint64> dateOfRow(Parameter parameter, qint64 row) const;
    enum class Toward { Older, Newer };
    std::vector<JournalEntry> valuesFrom(Parameter parameter, qint64 ms, Toward toward,
                                         bool inclusive, int count) const;

    QString path_;
    std::unique_ptr<JournalSql::Connection> connection_;
    std::unique_ptr<JournalNotifier> notifier_ = std::make_unique<JournalNotifier>();
    int busyTimeoutMs_;
    Access access_ = Access::Unavailable;
    Problem problemKind_ = Problem::None;
    QString problem_;
    bool summaries_ = false;
    bool entryGone_ = false;
    mutable QString lastError_;
    mutable bool lastBusy_ = false;  // the last error was another program's lock
};

#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "journal/core/journal_entry.h"
#include "journal_connection.h"
#include "journal_summaries.h"

class QSqlQuery;

// What an import did to the journal.
struct JournalImportResult {
    bool ok = false;
    int added = 0;          // new entries, and lines that filled an entry's empty values
    int skipped = 0;        // lines that added nothing: already in the journal
    int conflicting = 0;    // same date, another value: left as it was
    QStringList conflicts;  // the dates of the first kListedConflicts of those
};

// An import into a journal in one transaction, on a connection of its own
// (so it may run in another thread than the journal's JournalDatabase): a
// line of the same minute as an entry is joined to it by the merge rule
// (MergeEntry): it fills only that entry's empty values; a value that
// differs from one already there is left as it was and the line counts as
// conflicting; a line that adds nothing counts as skipped. Nothing is
// stored unless commit() is called.
class JournalImport {
public:
    // The conflicts listed by their dates.
    static constexpr int kListedConflicts = 20;
    // The lines stored at a time.
    static constexpr int kBatchRows = 2000;

    explicit JournalImport(const QString& path, int busyTimeoutMs = JournalSql::kBusyTimeoutMs);
    ~JournalImport();  // rolls back what was not committed
    JournalImport(const JournalImport&) = delete;
    JournalImport& operator=(const JournalImport&) = delete;

    // Starts the transaction; false with error() when it cannot.
    bool begin();
    bool add(const JournalEntry& entry);
    // Stores everything (and the summaries of the span it touched).
    bool commit();
    void rollback();
    const JournalImportResult& result() const { return result_; }
    const QString& error() const { return error_; }

private:
    // What is known of a minute of the batch.
    struct Known;
    // Stores the lines waiting, against the entries of their minutes.
    bool flush();
    // The new entries of the batch.
    bool insert(const JournalEntry& entry, qint64 at);
    // Records the failure of `query` and rolls back; false.
    bool failed(const QSqlQuery& query);

    JournalSql::Connection connection_;
    bool active_ = false;
    std::vector<JournalEntry> pending_;
    // The prepared insert of each set of columns (a bit per parameter,
    // and one for the note).
    std::map<int, std::unique_ptr<QSqlQuery>> inserts_;
    JournalSummaries::Additions additions_;
    JournalImportResult result_;
    QString error_;
};

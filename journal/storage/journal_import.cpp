/*
 * Stores a stream of entries in one write transaction, joining each line to whatever the journal
 * already holds for the same date. Lines gather in pending_ until a batch is full; flush() then
 * reads the stored entries of the batch's span, merges in memory and writes the inserts before the
 * updates. Each parameter value written is also noted in additions_, and commit() turns these into
 * summary rows just before COMMIT, so entries and summaries are stored together or not at all.
 * begin() must succeed first: add() and commit() return false while active_ is unset.
 */
#include "journal_import.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>

#include "entry_rows.h"
#include "journal/core/journal_merge.h"

using namespace JournalSql;

// The merged state of one date while a batch is worked out, so that several lines of the same date
// end in one write. For a stored entry, the filled marks tell which values the summaries do not
// count yet.
struct JournalImport::Known {
    JournalEntry entry;
    bool stored = false;  // in the database already (else: new in this batch)
    std::array<bool, kParameterCount> filled{};  // a stored entry's values filled
    bool noteFilled = false;
};

JournalImport::JournalImport(const QString& path, int busyTimeoutMs)
    : connection_(path, BusyOption(busyTimeoutMs), "import") {
    if (!connection_.opened()) {
        error_ = connection_.error();
    }
}

JournalImport::~JournalImport() {
    rollback();
}

bool JournalImport::begin() {
    if (!connection_.opened()) {
        return false;
    }
    QSqlQuery query(connection_.db());
    // A negative cache_size is in KiB, so this allows 64 MiB of pages. The result is not checked,
    // as the import works without it too.
    query.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    // IMMEDIATE takes the write lock now, so another program's writing is met here and not at the
    // first INSERT of a batch.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error_ = query.lastError().text();
        return false;
    }
    active_ = true;
    return true;
}

void JournalImport::rollback() {
    inserts_.clear();
    additions_ = {};
    if (active_) {
        QSqlQuery query(connection_.db());
        query.exec(QStringLiteral("ROLLBACK"));
        active_ = false;
    }
    pending_.clear();
}

bool JournalImport::add(const JournalEntry& entry) {
    if (!active_) {
        return false;
    }
    pending_.push_back(entry);
    // The line that fills the batch also stores it, so false here can mean that an earlier line
    // failed.
    return pending_.size() < static_cast<std::size_t>(kBatchRows) || flush();
}

bool JournalImport::failed(const QSqlQuery& query) {
    // The text is copied before rollback(), which clears inserts_ and may destroy the very query
    // passed in. After this call insert() must return without touching its statement again.
    error_ = query.lastError().text();
    rollback();
    return false;
}

bool JournalImport::flush() {
    // The dates below are read through the iterators of minmax_element(), which for an empty batch
    // would point past the end.
    if (pending_.empty()) {
        return true;
    }
    const QSqlDatabase db = connection_.db();
    // The entries already at the batch's dates, read at once; earlier
    // batches of the same import are among them.
    const auto [earliest, latest] = std::minmax_element(
        pending_.begin(), pending_.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.taken < b.taken; });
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
            // The line is moved away here, so its date was taken before. A later line of this date
            // finds the entry and joins it: one line with ca and one with kh make a single INSERT,
            // yet both count as added.
            known.insert(at, Known{std::move(line), false, {}, false});
            added.push_back(at);
            ++result_.added;
            continue;
        }
        // The same minute: only the empty values are filled, even where
        // another value of the line differs.
        const EntryMerge merge = MergeEntry(found->entry, line);
        found->entry = merge.merged;
        // The marks gather over all lines of the date; a later line that fills nothing must not
        // clear an earlier mark.
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            found->filled[i] = found->filled[i] || merge.filled[i];
        }
        found->noteFilled = found->noteFilled || merge.noteFilled;
        // Tested before anyFilled(): a line that fills one value and differs in another counts
        // only as conflicting, though its filling is kept.
        if (merge.anyDiffers()) {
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
        // Looked up by date again, because later insertions may have moved the entries within the
        // hash. A failing insert() has already rolled back.
        if (!insert(known.constFind(at)->entry, at)) {
            return false;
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
        if (!prepared && !(prepared = update.prepare(UpdateStatement()))) {
            return failed(update);
        }
        BindEntry(update, stored->entry);
        update.bindValue(kParameterCount + 2, stored->entry.id);
        if (!update.exec()) {
            return failed(update);
        }
        // Only the values filled now are passed on. The entry itself and its older values have
        // been counted before, and adding them again would count them twice.
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            if (stored->filled[i]) {
                additions_.add(static_cast<int>(i), stored.key(), stored->entry.values[i]);
            }
        }
    }
    return true;
}

bool JournalImport::insert(const JournalEntry& entry, qint64 at) {
    // The key of the statement in inserts_: bit i stands for parameter i, bit kParameterCount for
    // the note. Values 0 and 2 without a note give 1 | 4 = 5; an entry with neither values nor a
    // note gives 0 and stores its date alone.
    int columns = entry.note.isEmpty() ? 0 : 1 << kParameterCount;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        columns |= entry.values[i] ? 1 << i : 0;
    }
    std::unique_ptr<QSqlQuery>& prepared = inserts_[columns];
    if (!prepared) {
        prepared = std::make_unique<QSqlQuery>(connection_.db());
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
        // For the names taken and ca this gives "INSERT INTO entries (taken,ca) VALUES (:taken,
        // :ca)".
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
    insert.bindValue(kNames[0], DateText(entry.taken));
    // Counts the entry itself, without a value, so that an entry holding only a note is in the
    // summaries too.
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
    return true;
}

bool JournalImport::commit() {
    if (!active_ || !flush()) {
        return false;
    }
    const QSqlDatabase db = connection_.db();
    if (!additions_.store(db, &error_)) {
        rollback();
        return false;
    }
    inserts_.clear();
    QSqlQuery query(db);
    // A COMMIT that fails can leave the transaction open. active_ is still true here, which lets
    // rollback() end it.
    if (!query.exec(QStringLiteral("COMMIT"))) {
        error_ = query.lastError().text();
        rollback();
        return false;
    }
    active_ = false;
    result_.ok = true;
    return true;
}

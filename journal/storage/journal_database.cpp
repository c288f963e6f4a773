/*
 * Reads, counts and changes the entries of one SQLite file. A read goes through prepare(), bound
 * values, run() and ReadEntry(); lists come newest first, while forEachEntry() goes from the
 * oldest. With summaries_ set, filtered lists, row positions and counts use the counts kept per
 * hour, day and week instead of scanning the entries. A change to rows on this connection runs
 * begin(), the row statement, a rebuild of the summaries for the dates touched, and commit(), and
 * only then emits a signal. Failures leave their text in lastError_, and access_ decides which
 * calls are allowed.
 */
#include "journal_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "entry_rows.h"
#include "journal_summaries.h"

// The journal's connection, its rows by position and by date (the table's,
// and those of a filter through the summaries), and its changes. Opening is
// journal_schema.cpp's, the chart's queries journal_chart_queries.cpp's,
// the copies journal_backup.cpp's.

using namespace JournalSql;

JournalDatabase::JournalDatabase(const QString& path, int busyTimeoutMs)
    : path_(path), busyTimeoutMs_(busyTimeoutMs) {
    open();
}

JournalDatabase::~JournalDatabase() {
    close();
}

void JournalDatabase::close() {
    connection_.reset();
}

QSqlDatabase JournalDatabase::db() const {
    return connection_ ? connection_->db() : QSqlDatabase();
}

void JournalDatabase::setProblem(Problem kind, const QString& text) {
    problemKind_ = kind;
    problem_ = text;
}

bool JournalDatabase::execute(const QString& statement) {
    QSqlQuery query(db());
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

bool JournalDatabase::run(QSqlQuery& query) const {
    if (query.exec()) {
        return true;
    }
    const QSqlError error = query.lastError();
    lastBusy_ = IsBusy(error);
    // Reads are const, yet one of them can be the first to meet the damage, hence the cast below.
    // Reading goes on afterwards, since the read methods refuse only an unavailable journal; one
    // already unavailable must not be raised to ReadOnly.
    if (IsDamage(error) && access_ != Access::Unavailable) {
        // A page that cannot be read: nothing more is written to the file.
        auto* self = const_cast<JournalDatabase*>(this);
        self->setProblem(Problem::Damaged, DamagedText(Native(path_)));
        self->access_ = Access::ReadOnly;
    }
    return fail(error.text());
}

bool JournalDatabase::fail(const QString& error) const {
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
    // A COMMIT that failed, for instance on a lock, can leave the transaction open, and the next
    // begin() would then fail.
    rollback();
    return false;
}

bool JournalDatabase::abandon(const QString& error) {
    fail(error);
    rollback();
    return false;
}

void JournalDatabase::rollback() {
    // A copy, because a failing ROLLBACK would replace the first error with its own.
    const QString error = lastError_;
    execute(QStringLiteral("ROLLBACK"));
    lastError_ = error;
}

std::vector<JournalEntry> JournalDatabase::entries() const {
    // The invalid date sets no upper bound, and SQLite takes a negative LIMIT as none.
    return entries({}, -1);
}

std::vector<JournalEntry> JournalDatabase::entries(const QDateTime& before, int count,
                                                   EntryFilter filter) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable) {
        return result;
    }
    if (filter && summaries_) {
        return before.isValid() ? valuesFrom(*filter, MsOf(before), Toward::Older, false, count)
                                : valuesFrom(*filter, LastJournalMs(), Toward::Older, true, count);
    }
    QStringList conditions;
    if (before.isValid()) {
        conditions << QStringLiteral("taken < :before");
    }
    if (filter) {
        conditions << HasValue(*filter);
    }
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (!prepare(query, SelectEntries() + Where(conditions) +
                            QStringLiteral(" ORDER BY taken DESC LIMIT :count"))) {
        return result;
    }
    // The ":before" placeholder is absent without a date, which would shift the position of
    // ":count"; binding by name avoids that.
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
    QSqlQuery query(db());
    query.setForwardOnly(true);
    // Ascending order makes LIMIT keep the entries nearest to `after`: with entries at 10:01,
    // 10:02 and 10:03 after 10:00 and a count of 2, the first two are read, and the reversal
    // returns 10:02, 10:01.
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

std::vector<JournalEntry> JournalDatabase::entriesAt(int row, int count, EntryFilter filter) const {
    std::vector<JournalEntry> result;
    if (access_ == Access::Unavailable || row < 0 || count <= 0) {
        return result;
    }
    if (filter && summaries_) {
        // The summaries turn the row into a date, and the list runs from that date on, inclusive
        // because the row itself is wanted.
        const auto from = dateOfRow(*filter, row);
        return from ? valuesFrom(*filter, *from, Toward::Older, true, count) : result;
    }
    // The rows are counted from whichever end of the journal is nearer, on
    // the date index alone (no entry is read for the rows skipped).
    const int total = this->count(filter);
    const bool fromOldest = row > total / 2;
    // The filter goes into both queries: inside, so that OFFSET counts only matching rows;
    // outside, so that only they are returned.
    const QString where = filter ? Where({HasValue(*filter)}) : QString();
    const QString also = filter ? QStringLiteral(" AND ") + HasValue(*filter) : QString();
    QSqlQuery query(db());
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
        // Of 100 rows, row 90 and a count of 5 end at row 94, which is 5 rows from the oldest:
        // OFFSET 5 finds it, LIMIT 5 reads rows 94 to 90, and the reversal puts 90 first.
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

// A row's number is the count of newer entries, so the newest is row 0. The result is -1 when no
// entry has exactly this date, when it has no value of the filter's parameter, or when the query
// fails.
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
        for (const Level level : {Week, Day, Hour}) {
            QString part = QStringLiteral(
                               "(SELECT coalesce(sum(n), 0) FROM summaries WHERE level "
                               "= %1 AND parameter = %2 AND start > %3")
                               .arg(level)
                               .arg(static_cast<int>(*filter))
                               .arg(Start(level, at));
            if (level != Week) {
                // The spans must not overlap. For an entry at 14:20 the hours counted start after
                // its own hour and stop at the end of its day, the days stop at the end of its
                // week, and the entries cover 14:21 to 14:59. Level + 1 is the next longer period,
                // so the order of Hour, Day and Week matters.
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
    QSqlQuery query(db());
    if (!prepare(query, statement)) {
        return -1;
    }
    // Both forms of the statement have two placeholders, in opposite order, but each takes the
    // same date.
    query.bindValue(0, DateText(taken));
    query.bindValue(1, DateText(taken));
    if (!run(query) || !query.next() || !query.value(1).toBool()) {
        return -1;
    }
    return query.value(0).toInt();
}

std::optional<qint64> JournalDatabase::dateOfRow(Parameter parameter, qint64 row) const {
    // Down from the weeks to the hour that holds the row, through the
    // counts of the summaries; then the row among the values of that hour.
    using namespace JournalSummaries;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    // Empty for the weeks, so all of them are searched; then it limits the next level to the
    // period just found.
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
            // Row 12 over weeks with 5, 4 and 10 values: 12 - 5 = 7, 7 - 4 = 3, and 3 < 10, so it
            // is row 3 of the third week. The same goes on with its days and hours.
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
        within =
            QStringLiteral(" AND start >= %1 AND start < %2").arg(start).arg(start + Length(level));
    }
    if (!prepare(query,
                 QStringLiteral("SELECT unixepoch(taken) * 1000 FROM entries WHERE taken >= "
                                "? AND taken < ? AND %1 ORDER BY taken DESC LIMIT 1 OFFSET ?")
                     .arg(HasValue(parameter)))) {
        return std::nullopt;
    }
    query.bindValue(0, DateText(DateOfMs(start)));
    query.bindValue(1, DateText(DateOfMs(start + Length(Hour))));
    // What is left of `row` counts from the newest value of the hour, hence the descending order.
    query.bindValue(2, row);
    if (!run(query) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

std::vector<JournalEntry> JournalDatabase::valuesFrom(Parameter parameter, qint64 ms, Toward toward,
                                                      bool inclusive, int count) const {
    // The hours that hold values of the parameter, in order from the one of
    // `ms`, and in each only the minutes from its first value to its last:
    // the entries without a value in between are never read.
    std::vector<JournalEntry> result;
    const bool older = toward == Toward::Older;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    // The summaries keep milliseconds and the entries a text date; converting the summary's side
    // leaves `e.taken` bare, so its index can serve the BETWEEN.
    auto text = [](const char* column) {
        return QStringLiteral("strftime('%Y-%m-%d %H:%M', s.%1 / 1000, 'unixepoch')")
            .arg(QString::fromLatin1(column));
    };
    const QString order = older ? QStringLiteral(" DESC") : QString();
    // The hour of `ms` is included whole by its start, and the comparison with the bound date then
    // cuts it to the minute. arg() fills only markers made of a percent sign and digits, so the
    // letters of the strftime format pass through unchanged.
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

// Gives the entries one at a time, oldest first, without collecting them. A `take` that returns
// false stops the reading, and that still counts as success; false from here means that reading
// failed, with the reason in lastError_.
bool JournalDatabase::forEachEntry(const std::function<bool(const JournalEntry&)>& take) const {
    if (access_ == Access::Unavailable) {
        return fail(problem_);
    }
    QSqlQuery query(db());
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
    // next() returns false at the end and on an error alike, so without this a reading broken off
    // halfway would pass as complete.
    if (query.lastError().isValid()) {
        return fail(query.lastError().text());
    }
    return true;
}

QDateTime JournalDatabase::newest() const {
    if (access_ == Access::Unavailable) {
        return {};
    }
    QSqlQuery query(db());
    if (!prepare(query, QStringLiteral("SELECT max(taken) FROM entries"))) {
        return {};
    }
    if (!run(query) || !query.next()) {
        return {};
    }
    return DateFromText(query.value(0).toString());
}

int JournalDatabase::count(EntryFilter filter) const {
    if (access_ == Access::Unavailable) {
        return 0;
    }
    // The weeks' counts: a few hundred rows, where counting a million
    // entries reads their whole index.
    QSqlQuery query(db());
    // sum() over no rows is NULL, and coalesce() makes it 0. Without a filter the rows of
    // kAnyEntry are summed, because an entry can have values of several parameters and would
    // otherwise be counted more than once.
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

qint64 JournalDatabase::dataVersion() const {
    if (access_ == Access::Unavailable) {
        return 0;
    }
    QSqlQuery query(db());
    // The number changes when another connection commits to the file, not through changes made on
    // this one, so two readings show whether someone else has written.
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
        readEntryAt(taken, exceptId, &found);
    }
    return found;
}

// Keeps a failed query apart from a date that is free: false is the failure, true with `found`
// still empty means no entry. entryAt() gives an empty result for both; save() needs the
// difference before it inserts.
bool JournalDatabase::readEntryAt(const QDateTime& taken, qint64 exceptId,
                                  std::optional<JournalEntry>* found) const {
    QSqlQuery query(db());
    // `exceptId` keeps an entry being edited from meeting itself at its own date.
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
    QSqlQuery query(db());
    if (!prepare(query, QStringLiteral("SELECT 1 FROM entries WHERE id = ?"))) {
        return false;
    }
    query.bindValue(0, id);
    return run(query) && query.next();
}

// insertRow(), updateRow() and removeRow() change only the table. The caller opens the transaction
// and rebuilds the summaries, without which counts and row numbers would no longer match the
// entries.
bool JournalDatabase::insertRow(JournalEntry& entry) {
    QSqlQuery query(db());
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

bool JournalDatabase::updateRow(const JournalEntry& entry) {
    QSqlQuery query(db());
    if (!prepare(query, UpdateStatement())) {
        return false;
    }
    BindEntry(query, entry);
    query.bindValue(kParameterCount + 2, entry.id);
    // An UPDATE that matches no row also succeeds, so callers first make sure that the entry is
    // there.
    return run(query);
}

bool JournalDatabase::removeRow(qint64 id) {
    QSqlQuery query(db());
    if (!prepare(query, QStringLiteral("DELETE FROM entries WHERE id = ?"))) {
        return false;
    }
    query.bindValue(0, id);
    return run(query);
}

std::optional<JournalEntry> JournalDatabase::storedEntry(qint64 id) {
    QSqlQuery query(db());
    if (!prepare(query, SelectEntries() + QStringLiteral(" WHERE id = ?"))) {
        return std::nullopt;
    }
    query.bindValue(0, id);
    if (!run(query)) {
        return std::nullopt;
    }
    if (!query.next()) {
        // Set only when the query worked and found nothing, which tells a deleted entry from a
        // failed read. update() and save() clear the flag before they start.
        entryGone_ = true;
        fail(tr("запись удалена другой копией программы"));
        return std::nullopt;
    }
    return ReadEntry(query);
}

bool JournalDatabase::add(JournalEntry& entry) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    // The new id goes into a copy, so the caller's entry stays as it was if the commit fails.
    JournalEntry stored = entry;
    const qint64 at = MsOf(entry.taken);
    // Part of the same transaction, so that the entry and its summaries change together or not at
    // all.
    if (!insertRow(stored) || !JournalSummaries::Rebuild(db(), at, at, &lastError_)) {
        return abandon(lastError_);
    }
    if (!commit()) {
        return false;
    }
    entry.id = stored.id;
    emit notifier_->entriesAdded({stored});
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
    const QSqlDatabase db = this->db();
    // Read after begin() has taken the write lock, so no other program can change the row before
    // it is updated.
    const auto before = storedEntry(entry.id);
    const qint64 was = before ? MsOf(before->taken) : 0;
    const qint64 after = MsOf(entry.taken);
    // An entry moved from 10:15 to 14:20 leaves one hour and enters another, so both dates are
    // rebuilt. When there was no stored entry the chain stops at once, and the 0 in `was` is not
    // used.
    if (!before || !updateRow(entry) || !JournalSummaries::Rebuild(db, was, was, &lastError_) ||
        !JournalSummaries::Rebuild(db, after, after, &lastError_)) {
        return abandon(lastError_);
    }
    if (!commit()) {
        return false;
    }
    emit notifier_->entryChanged(*before, entry);
    return true;
}

// Writes a new entry (id 0) or an edited one, and joins it with an entry already at the same
// minute if no value conflicts. `met`, when given, receives the merge even if the save is refused
// for differing values, and stays empty when the date was free. `entry` is changed only after the
// commit.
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
    const QSqlDatabase db = this->db();
    std::optional<JournalEntry> before;
    if (entry.id != 0 && !(before = storedEntry(entry.id))) {
        return abandon(lastError_);
    }
    const qint64 was = before ? MsOf(before->taken) : 0;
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
        const EntryMerge merge = MergeEntry(*other, entry);
        if (met) {
            *met = merge;
        }
        if (merge.anyDiffers()) {
            return abandon(tr("в записи с этой датой и временем другие значения"));
        }
        stored = merge.merged;
        // Both entries become one: the one already at that minute is updated only if the merge
        // filled something in, and an edited entry's old row is deleted. A new entry has no row to
        // delete.
        ok = (!merge.anyFilled() || updateRow(stored)) && (entry.id == 0 || removeRow(entry.id));
    }
    ok = ok && JournalSummaries::Rebuild(db, at, at, &lastError_) &&
         (!before || JournalSummaries::Rebuild(db, was, was, &lastError_));
    if (!ok) {
        return abandon(lastError_);
    }
    if (!commit()) {
        return false;
    }
    entry = stored;
    if (other) {
        emit notifier_->periodChanged();  // joined with the entry of its minute
    } else if (before) {
        emit notifier_->entryChanged(*before, stored);
    } else {
        emit notifier_->entriesAdded({stored});
    }
    return true;
}

bool JournalDatabase::remove(const std::vector<qint64>& ids) {
    if (!writable()) {
        return fail(problem_);
    }
    if (!begin()) {
        return false;
    }
    const QSqlDatabase db = this->db();
    QSqlQuery query(db);
    // RETURNING hands back each deleted row, whose date the rebuild needs and whose contents go
    // into the signal. An id that no longer exists returns no row and is passed over.
    if (!prepare(query,
                 QStringLiteral("DELETE FROM entries WHERE id = ? RETURNING ") + SelectColumns())) {
        return abandon(lastError_);
    }
    std::vector<JournalEntry> removed;
    std::vector<qint64> dates;
    for (qint64 id : ids) {
        query.bindValue(0, id);
        if (!run(query)) {
            return abandon(lastError_);
        }
        if (query.next()) {
            removed.push_back(ReadEntry(query));
            dates.push_back(MsOf(removed.back().taken));
        }
        query.finish();
    }
    // The spans of each date, or one span over all when there are many.
    std::sort(dates.begin(), dates.end());
    constexpr std::size_t kSpansOneByOne = 64;
    // 65 dates cost one rebuild from the oldest to the newest, 64 cost one each. The single span
    // also covers the periods in between that lost nothing.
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
    if (!commit()) {
        return false;
    }
    emit notifier_->entriesRemoved(removed);
    return true;
}

JournalDatabase::ImportResult JournalDatabase::addNew(const std::vector<JournalEntry>& entries) {
    if (!writable()) {
        fail(problem_);
        return {};
    }
    Import import(path_, busyTimeoutMs_);
    bool ok = import.begin();
    for (const JournalEntry& entry : entries) {
        // After one failure `ok` skips the remaining entries and the commit; the caller then gets
        // an empty result and finds the reason in lastError_.
        ok = ok && import.add(entry);
    }
    ok = ok && import.commit();
    if (!ok) {
        fail(import.error());
        return {};
    }
    emit notifier_->periodChanged();
    return import.result();
}

void JournalDatabase::reread() {
    // Nothing is read here: the signal tells its receivers to ask again.
    emit notifier_->periodChanged();
}

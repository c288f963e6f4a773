/*
 * Condenses the entries into one row per parameter and hour, day or week: the first, lowest,
 * highest and last value, the dates of the first and last, and a count. Hours come from entries,
 * days from hours and weeks from days; Writer groups sorted parts into spans, and Summary::take()
 * does the joining. Rebuild() makes all levels of a range anew, while Additions gathers new values
 * by hour in memory and joins them to the stored hours before remaking the days and weeks above.
 * No transaction is started here, so the caller's must cover the deletes and inserts.
 */
#include "journal_summaries.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <optional>

#include "entry_rows.h"
#include "journal/core/journal_entry.h"

namespace JournalSummaries {

namespace {

// Every parameter, named in a condition so that SQLite walks the key
// (level, parameter, start) of each within a span instead of every row of
// the level.
const QString kEveryParameter = QStringLiteral("parameter IN (0, 1, 2, 3, 4, 5, 6, 7, 8)");

// The columns of a summary row but its level, and their placeholders.
const QString kColumns =
    QStringLiteral("parameter, start, first, low, high, last, first_at, last_at, n");
// In the order of kColumns: SQL pairs the two lists by position, even though Bind() fills them by
// name.
const QString kPlaceholders =
    QStringLiteral(":parameter, :start, :first, :low, :high, :last, :first_at, :last_at, :n");

// Binds a summary row by name: a positional bind makes a name of its own
// each time, which thousands of rows feel.
void Bind(QSqlQuery& query, int parameter, const Summary& summary) {
    static const QString kParameter = QStringLiteral(":parameter");
    static const QString kStart = QStringLiteral(":start");
    static const QString kFirst = QStringLiteral(":first");
    static const QString kLow = QStringLiteral(":low");
    static const QString kHigh = QStringLiteral(":high");
    static const QString kLast = QStringLiteral(":last");
    static const QString kFirstAt = QStringLiteral(":first_at");
    static const QString kLastAt = QStringLiteral(":last_at");
    static const QString kCount = QStringLiteral(":n");
    query.bindValue(kParameter, parameter);
    query.bindValue(kStart, summary.start);
    // The four values are NULL in a kAnyEntry row, which only counts entries. The level is not
    // bound here, as each statement has it in its text.
    query.bindValue(kFirst, JournalSql::Nullable(summary.first));
    query.bindValue(kLow, JournalSql::Nullable(summary.low));
    query.bindValue(kHigh, JournalSql::Nullable(summary.high));
    query.bindValue(kLast, JournalSql::Nullable(summary.last));
    query.bindValue(kFirstAt, summary.firstAt);
    query.bindValue(kLastAt, summary.lastAt);
    query.bindValue(kCount, summary.count);
}

bool Fail(const QSqlQuery& query, QString* error) {
    if (error) {
        *error = query.lastError().text();
    }
    return false;
}

// Writes the summaries of one level as they are completed: one open
// summary per parameter, stored when a value of a later span comes.
class Writer {
public:
    Writer(const QSqlDatabase& db, Level level) : level_(level), insert_(db) {
        if (!insert_.prepare(QStringLiteral("INSERT INTO summaries (level, ") + kColumns +
                             QStringLiteral(") VALUES (%1, ").arg(static_cast<int>(level)) +
                             kPlaceholders + u')')) {
            // A constructor cannot return the failure, so it is kept until store() needs the
            // statement. A range without values never does and succeeds.
            prepareError_ = insert_.lastError().text();
        }
    }

    bool take(int parameter, const Summary& part, QString* error) {
        Summary& open = open_[static_cast<std::size_t>(parameter)];
        const qint64 start = Start(level_, part.start);
        // The parts of one parameter must come in order of time, though parameters may alternate.
        // With hours, 10:05 and 10:40 share the span of 10:00, and 11:02 stores it and opens the
        // next. Going back to a stored span would insert its key a second time and fail.
        if (open.count > 0 && open.start != start) {
            if (!store(parameter, error)) {
                return false;
            }
        }
        // A count of 0 marks a parameter with nothing open. The start is set here because
        // Summary::take() keeps the start of the summary it fills.
        if (open.count == 0) {
            open.start = start;
        }
        open.take(part);
        return true;
    }

    // Must follow the last part: the latest span of each parameter is still only in memory, and
    // nothing else stores it.
    bool finish(QString* error) {
        for (int parameter = 0; parameter <= kAnyEntry; ++parameter) {
            if (open_[static_cast<std::size_t>(parameter)].count > 0 && !store(parameter, error)) {
                return false;
            }
        }
        return true;
    }

private:
    bool store(int parameter, QString* error) {
        if (!prepareError_.isEmpty()) {
            if (error) {
                *error = prepareError_;
            }
            return false;
        }
        Summary& open = open_[static_cast<std::size_t>(parameter)];
        Bind(insert_, parameter, open);
        if (!insert_.exec()) {
            return Fail(insert_, error);
        }
        open = Summary{};
        return true;
    }

    Level level_;
    QSqlQuery insert_;
    QString prepareError_;
    std::array<Summary, kAnyEntry + 1> open_{};
};

// The range is half-open and must lie on span bounds, as RebuildFrom() gives it. The old rows go
// first because Writer uses a plain INSERT, which would fail on an existing key, and because a
// span whose entries are gone must leave no row.
bool Remove(const QSqlDatabase& db, Level level, qint64 from, qint64 to, QString* error) {
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("DELETE FROM summaries WHERE level = ? AND ") +
                       kEveryParameter + QStringLiteral(" AND start >= ? AND start < ?"))) {
        return Fail(query, error);
    }
    query.bindValue(0, static_cast<int>(level));
    query.bindValue(1, from);
    query.bindValue(2, to);
    return query.exec() || Fail(query, error);
}

// The hours of [from, to) from the entries.
bool HoursFromEntries(const QSqlDatabase& db, qint64 from, qint64 to, QString* error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The order by date is what Writer relies on. unixepoch() gives seconds, hence the factor of
    // 1000.
    if (!query.prepare(
            QStringLiteral("SELECT unixepoch(taken) * 1000, ") + JournalSql::ColumnList() +
            QStringLiteral(" FROM entries WHERE taken >= ? AND taken < ? ORDER BY taken"))) {
        return Fail(query, error);
    }
    query.bindValue(0, DateText(DateOfMs(from)));
    query.bindValue(1, DateText(DateOfMs(to)));
    if (!query.exec()) {
        return Fail(query, error);
    }
    Writer writer(db, Hour);
    while (query.next()) {
        Summary value;
        value.start = value.firstAt = value.lastAt = query.value(0).toLongLong();
        value.count = 1;
        // Counted first, while the value fields are still empty: the same summary is then reused
        // for each parameter measured.
        if (!writer.take(kAnyEntry, value, error)) {
            return false;
        }
        for (int parameter = 0; parameter < kParameterCount; ++parameter) {
            const QVariant measured = query.value(1 + parameter);
            // A value that was not measured is passed over, so the count of a parameter is that of
            // its values and may be lower than that of the entries.
            if (measured.isNull()) {
                continue;
            }
            value.first = value.low = value.high = value.last = measured.toDouble();
            if (!writer.take(parameter, value, error)) {
                return false;
            }
        }
    }
    // next() returns false at the end and on an error alike. Without this test a read that broke
    // off would be stored as a complete summary.
    if (query.lastError().isValid()) {
        return Fail(query, error);
    }
    return writer.finish(error);
}

std::optional<double> Read(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// The summary of a row read as "parameter, start, first, low, high, last,
// first_at, last_at, n".
Summary SummaryOfRow(const QSqlQuery& query) {
    Summary summary;
    summary.start = query.value(1).toLongLong();
    summary.first = Read(query.value(2));
    summary.low = Read(query.value(3));
    summary.high = Read(query.value(4));
    summary.last = Read(query.value(5));
    summary.firstAt = query.value(6).toLongLong();
    summary.lastAt = query.value(7).toLongLong();
    summary.count = query.value(8).toLongLong();
    return summary;
}

// The spans of `level` in [from, to) from those of the level below.
bool FromShorter(const QSqlDatabase& db, Level level, qint64 from, qint64 to, QString* error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT parameter, start, first, low, high, last, first_at, "
                                      "last_at, n FROM summaries WHERE level = ? AND ") +
                       kEveryParameter +
                       QStringLiteral(" AND start >= ? AND start < ? ORDER BY parameter, start"))) {
        return Fail(query, error);
    }
    // Days read level 0 and weeks level 1, so this cannot serve hours, which have no level below.
    // The bounds are those of the longer span, so the shorter ones must fit into it whole.
    query.bindValue(0, static_cast<int>(level) - 1);
    query.bindValue(1, from);
    query.bindValue(2, to);
    if (!query.exec()) {
        return Fail(query, error);
    }
    Writer writer(db, level);
    while (query.next()) {
        if (!writer.take(query.value(0).toInt(), SummaryOfRow(query), error)) {
            return false;
        }
    }
    if (query.lastError().isValid()) {
        return Fail(query, error);
    }
    return writer.finish(error);
}

}  // namespace

QString CreateStatement() {
    return QStringLiteral(
        "CREATE TABLE summaries (level INTEGER NOT NULL, parameter INTEGER NOT NULL, "
        "start INTEGER NOT NULL, first REAL, low REAL, high REAL, last REAL, "
        "first_at INTEGER NOT NULL, last_at INTEGER NOT NULL, n INTEGER NOT NULL, "
        "PRIMARY KEY (level, parameter, start)) WITHOUT ROWID");
}

qint64 Length(Level level) {
    switch (level) {
        case Hour:
            return kHourMs;
        case Day:
            return kDayMs;
        case Week:
            break;
    }
    return kWeekMs;
}

qint64 Start(Level level, qint64 ms) {
    // Milliseconds count from 1 January 1970, a Thursday, so weeks are shifted to a Monday before
    // the division and back after it.
    if (level == Week) {
        return FloorDiv(ms - kMondayMs, kWeekMs) * kWeekMs + kMondayMs;
    }
    // Rounds down for dates before 1970 too: with an hour of 3600000 ms, 5400000 gives 3600000,
    // and -1 gives -3600000, where plain division would put it into the hour starting at 0.
    return FloorDiv(ms, Length(level)) * Length(level);
}

namespace {

// The levels from `first` on, each from the one below it.
bool RebuildFrom(Level first, const QSqlDatabase& db, qint64 fromMs, qint64 toMs, QString* error) {
    // Upwards only, since each level reads the rows just written below it. A longer span also
    // takes in shorter ones outside the given range, and these must already be right in the table.
    for (int level = first; level < kLevels; ++level) {
        const auto at = static_cast<Level>(level);
        // Both ends are widened to whole spans, and the one holding toMs is included. For hours,
        // 10:20 to 12:05 becomes 10:00 up to but not including 13:00.
        const qint64 from = Start(at, fromMs);
        const qint64 to = Start(at, toMs) + Length(at);
        if (!Remove(db, at, from, to, error)) {
            return false;
        }
        const bool made = at == Hour ? HoursFromEntries(db, from, to, error)
                                     : FromShorter(db, at, from, to, error);
        if (!made) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads the entries anew, so it also suits values changed or removed. Additions can only join
// values, as a lowest value that has gone cannot be worked out from a summary.
bool Rebuild(const QSqlDatabase& db, qint64 fromMs, qint64 toMs, QString* error) {
    // The hours from at most an hour of entries each, a day from 24 hours, a
    // week from 7 days.
    return RebuildFrom(Hour, db, fromMs, toMs, error);
}

void Summary::take(const Summary& part) {
    // An empty part has no dates of its own; its zeros would otherwise be compared as if they were
    // real ones.
    if (part.count == 0) {
        return;
    }
    // For the same reason an empty summary takes over everything from the part, except for its own
    // start.
    if (count == 0) {
        *this = Summary{start,     part.first,   part.low,    part.high,
                        part.last, part.firstAt, part.lastAt, part.count};
        return;
    }
    // The dates decide, so parts may come in any order. If 8.1 at 10:20 is joined by 7.9 at 10:05,
    // first and low become 7.9, last and high stay 8.1, and the count is 2.
    if (part.firstAt < firstAt) {
        first = part.first;
        firstAt = part.firstAt;
    }
    // On equal dates the part taken later gives the last value, while the first stays as it was.
    if (part.lastAt >= lastAt) {
        last = part.last;
        lastAt = part.lastAt;
    }
    // The low and high of a part are set together, so one test serves both. A part that only
    // counts entries leaves them alone.
    if (part.low) {
        low = low ? std::min(*low, *part.low) : part.low;
        high = high ? std::max(*high, *part.high) : part.high;
    }
    count += part.count;
}

void Additions::add(int parameter, qint64 ms, const std::optional<double>& value) {
    // An empty hours_ means that there is no span yet, so both ends must be worked out before the
    // value is put into the map below.
    fromMs_ = hours_.empty() ? ms : std::min(fromMs_, ms);
    toMs_ = hours_.empty() ? ms : std::max(toMs_, ms);
    const qint64 start = Start(Hour, ms);
    Summary& hour = hours_[{parameter, start}];
    hour.start = start;
    // Each call counts one value, so a caller must pass each value once.
    hour.take(Summary{start, value, value, value, value, ms, ms, 1});
}

bool Additions::store(const QSqlDatabase& db, QString* error) {
    if (hours_.empty()) {
        return true;
    }
    const qint64 from = Start(Hour, fromMs_);
    const qint64 to = Start(Hour, toMs_) + Length(Hour);
    // The stored hours that the values fall into.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT parameter, start, first, low, high, last, first_at, "
                                      "last_at, n FROM summaries WHERE level = 0 AND ") +
                       kEveryParameter + QStringLiteral(" AND start >= ? AND start < ?"))) {
        return Fail(query, error);
    }
    query.bindValue(0, from);
    query.bindValue(1, to);
    if (!query.exec()) {
        return Fail(query, error);
    }
    while (query.next()) {
        const auto found = hours_.find({query.value(0).toInt(), query.value(1).toLongLong()});
        // The range can hold hours between the new values that none of them falls into; their rows
        // stay as they are.
        if (found == hours_.end()) {
            continue;
        }
        // The stored row is joined into the one in memory, which then stands for both: a stored
        // count of 3 and two new values give 5.
        found->second.take(SummaryOfRow(query));
    }
    // The read is ended before the same table is written to.
    query.finish();
    QSqlQuery write(db);
    // Replacing the whole row is right only because the stored one was joined in above. For the
    // same reason a failed store() must not be repeated with these hours; JournalImport::commit()
    // rolls back, which empties them.
    if (!write.prepare(QStringLiteral("INSERT OR REPLACE INTO summaries (level, ") + kColumns +
                       QStringLiteral(") VALUES (0, ") + kPlaceholders + u')')) {
        return Fail(write, error);
    }
    for (const auto& [key, hour] : hours_) {
        Bind(write, key.first, hour);
        if (!write.exec()) {
            return Fail(write, error);
        }
    }
    hours_.clear();
    // The hours are complete by now, so only the days and weeks touched are made anew, without
    // reading the entries. The span ends outlive the clearing of the map.
    return RebuildFrom(Day, db, fromMs_, toMs_, error);
}

}  // namespace JournalSummaries

/*
 * Maintains the summaries table, which holds first, low, high and last values per parameter for
 * each hour, day and week that has entries. Rebuild widens a changed range to whole spans, deletes
 * their rows and makes them again, level by level. Hours are computed from the entries table, days
 * from hours and weeks from days, so the order of levels matters. Both readers pass their rows
 * through a Writer, which gathers them into spans and inserts each finished one.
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

#include "journal_parameters.h"

namespace JournalSummaries {

namespace {

constexpr qint64 kHourMs = 3600LL * 1000;
constexpr qint64 kDayMs = 24 * kHourMs;
constexpr qint64 kWeekMs = 7 * kDayMs;
// 1970-01-05, the first Monday after the epoch.
constexpr qint64 kMondayMs = 4 * kDayMs;

// Rounds down for times before 1970 too, where plain division rounds toward zero: -7 / 2 gives -3,
// and as -6 > -7 the result becomes -4. The divisor must be positive.
qint64 FloorDiv(qint64 a, qint64 b) {
    const qint64 quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

// The summary of one parameter over one span, as it grows.
struct Summary {
    qint64 start = 0;
    // Empty in the kAnyEntry summaries, which only count entries and keep their times. Low and
    // high are set together, and take() relies on that.
    std::optional<double> first, low, high, last;
    qint64 firstAt = 0;
    qint64 lastAt = 0;
    qint64 count = 0;

    // Takes a part in date order: a single value (first = low = high =
    // last) or the summary of a shorter span.
    void take(const Summary& part) {
        // Count 0 marks an unused summary, which copies the part. After that, first stays and last
        // is overwritten, hence the need for date order. First 420, low 410, high 430, last 415,
        // joined by 425, 405, 428, 428, gives 420, 405, 430, 428.
        if (count == 0) {
            first = part.first;
            firstAt = part.firstAt;
            low = part.low;
            high = part.high;
        } else if (part.low) {
            low = low ? std::min(*low, *part.low) : part.low;
            high = high ? std::max(*high, *part.high) : part.high;
        }
        last = part.last;
        lastAt = part.lastAt;
        count += part.count;
    }
};

QVariant Nullable(const std::optional<double>& value) {
    // An empty value is bound as a null of type double, so the column gets NULL rather than 0.
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// Always returns false, so callers can report and leave in one expression, as in `query.exec() ||
// Fail(query, error)`.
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
        if (!insert_.prepare(QStringLiteral(
                "INSERT INTO summaries (level, parameter, start, first, low, high, last, "
                "first_at, last_at, n) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            // A constructor cannot return the failure, so it is held until the first store()
            // reports it.
            prepareError_ = insert_.lastError().text();
        }
    }

    // For each parameter, parts must arrive in order of start; different parameters may be
    // interleaved. Going back to a span already stored would insert its key a second time, which
    // the primary key refuses.
    bool take(int parameter, const Summary& part, QString* error) {
        Summary& open = open_[static_cast<std::size_t>(parameter)];
        const qint64 start = Start(level_, part.start);
        if (open.count > 0 && open.start != start) {
            if (!store(parameter, error)) {
                return false;
            }
        }
        if (open.count == 0) {
            open.start = start;
        }
        open.take(part);
        return true;
    }

    // Stores the spans still open at the end of the input. No later value comes to close them, so
    // without this call the last span of each parameter would be missing.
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
        insert_.bindValue(0, static_cast<int>(level_));
        insert_.bindValue(1, parameter);
        insert_.bindValue(2, open.start);
        insert_.bindValue(3, Nullable(open.first));
        insert_.bindValue(4, Nullable(open.low));
        insert_.bindValue(5, Nullable(open.high));
        insert_.bindValue(6, Nullable(open.last));
        insert_.bindValue(7, open.firstAt);
        insert_.bindValue(8, open.lastAt);
        insert_.bindValue(9, open.count);
        if (!insert_.exec()) {
            return Fail(insert_, error);
        }
        // Back to count 0, which take() reads as free for the next span.
        open = Summary{};
        return true;
    }

    Level level_;
    QSqlQuery insert_;
    QString prepareError_;
    std::array<Summary, kAnyEntry + 1> open_{};
};

// Clears the half-open range [from, to) of one level, so that the inserts that follow do not
// collide with old rows.
bool Remove(const QSqlDatabase& db, Level level, qint64 from, qint64 to, QString* error) {
    QSqlQuery query(db);
    if (!query.prepare(
            QStringLiteral("DELETE FROM summaries WHERE level = ? AND start >= ? AND start < ?"))) {
        return Fail(query, error);
    }
    query.bindValue(0, static_cast<int>(level));
    query.bindValue(1, from);
    query.bindValue(2, to);
    return query.exec() || Fail(query, error);
}

// The hours of [from, to) from the entries.
bool HoursFromEntries(const QSqlDatabase& db, qint64 from, qint64 to, QString* error) {
    QStringList columns;
    // Columns are selected in kParameters order after the time, which is why parameter i is read
    // from result column 1 + i.
    for (const ParameterInfo& info : kParameters) {
        columns << QString::fromLatin1(info.key);
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(
            QStringLiteral("SELECT unixepoch(taken) * 1000, ") + columns.join(u',') +
            QStringLiteral(" FROM entries WHERE taken >= ? AND taken < ? ORDER BY taken"))) {
        return Fail(query, error);
    }
    // The range is compared as text, which works because the stored dates have a fixed width with
    // the largest unit first. Both bounds lie on whole hours, so writing them to the minute loses
    // nothing.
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
        // Must come before the loop: `value` has no measurements yet, so the kAnyEntry row gets
        // only the count and times. An entry with nothing but a note is counted this way too.
        if (!writer.take(kAnyEntry, value, error)) {
            return false;
        }
        for (int parameter = 0; parameter < kParameterCount; ++parameter) {
            const QVariant measured = query.value(1 + parameter);
            if (measured.isNull()) {
                continue;
            }
            value.first = value.low = value.high = value.last = measured.toDouble();
            if (!writer.take(parameter, value, error)) {
                return false;
            }
        }
    }
    // next() returns false both at the end and on an error; only lastError tells them apart.
    if (query.lastError().isValid()) {
        return Fail(query, error);
    }
    return writer.finish(error);
}

std::optional<double> Read(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// The spans of `level` in [from, to) from those of the level below.
bool FromShorter(const QSqlDatabase& db, Level level, qint64 from, qint64 to, QString* error) {
    // For days and weeks only, as it reads level - 1. The Writer inserts at `level`, so its new
    // rows cannot turn up in this query.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "SELECT parameter, start, first, low, high, last, first_at, last_at, n FROM summaries "
            "WHERE level = ? AND start >= ? AND start < ? ORDER BY parameter, start"))) {
        return Fail(query, error);
    }
    query.bindValue(0, static_cast<int>(level) - 1);
    query.bindValue(1, from);
    query.bindValue(2, to);
    if (!query.exec()) {
        return Fail(query, error);
    }
    Writer writer(db, level);
    while (query.next()) {
        Summary part;
        part.start = query.value(1).toLongLong();
        part.first = Read(query.value(2));
        part.low = Read(query.value(3));
        part.high = Read(query.value(4));
        part.last = Read(query.value(5));
        part.firstAt = query.value(6).toLongLong();
        part.lastAt = query.value(7).toLongLong();
        part.count = query.value(8).toLongLong();
        if (!writer.take(query.value(0).toInt(), part, error)) {
            return false;
        }
    }
    if (query.lastError().isValid()) {
        return Fail(query, error);
    }
    return writer.finish(error);
}

}  // namespace

// The four value columns allow NULL for the kAnyEntry rows. The primary key permits one row per
// level, parameter and start, and its order suits the range reads by level.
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
    if (level == Week) {
        // Weeks are counted from a Monday. For ms = 0, a Thursday, -4 days floors to week -1, and
        // -7 + 4 = -3 days is Monday 1969-12-29.
        return FloorDiv(ms - kMondayMs, kWeekMs) * kWeekMs + kMondayMs;
    }
    return FloorDiv(ms, Length(level)) * Length(level);
}

// No transaction is opened here: after a false return, the deletes and inserts already made stay
// unless the caller rolls them back.
bool Rebuild(const QSqlDatabase& db, qint64 fromMs, qint64 toMs, QString* error) {
    // Each level from the one below it: the hours from at most an hour of
    // entries each, a day from 24 hours, a week from 7 days.
    for (int level = Hour; level < kLevels; ++level) {
        const auto at = static_cast<Level>(level);
        const qint64 from = Start(at, fromMs);
        // toMs is included, as its whole span is added. With both bounds at 08:30, the hour level
        // redoes 08:00 to 09:00, the day level that whole day, and the week level Monday to
        // Monday. The higher levels therefore also read shorter spans outside the changed range,
        // which must already be in the table.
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

}  // namespace JournalSummaries

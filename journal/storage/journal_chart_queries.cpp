#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

#include "journal_database.h"
#include "journal_summaries.h"

// The chart's queries: what the chart of a parameter is drawn from, read
// from the entries or, where the span holds many, from the summaries.

std::optional<std::pair<qint64, qint64>> JournalDatabase::extent(Parameter parameter,
                                                                 qint64 fromMs) const {
    if (access_ == Access::Unavailable) {
        return std::nullopt;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    const QString from =
        DateText(DateOfMs(fromMs == kNoLimit ? FirstJournalMs() : CeilTo(fromMs, kMinuteMs)));
    QSqlQuery query(db());
    auto dateAt = [&](const QString& order, const QString& lower) -> std::optional<qint64> {
        if (!prepare(query,
                     QStringLiteral("SELECT unixepoch(taken) * 1000 FROM entries WHERE %1 IS "
                                    "NOT NULL AND taken >= ? ORDER BY taken %2 LIMIT 1")
                         .arg(column, order))) {
            return std::nullopt;
        }
        query.bindValue(0, lower);
        if (!run(query) || !query.next()) {
            return std::nullopt;
        }
        return query.value(0).toLongLong();
    };
    if (!summaries_) {
        const auto first = dateAt(QStringLiteral("ASC"), from);
        const auto last = dateAt(QStringLiteral("DESC"), from);
        if (!first || !last) {
            return std::nullopt;
        }
        return std::make_pair(*first, *last);
    }
    // The first and last hours where it was measured, from the summaries;
    // the entries are read only within the first hour, which may begin
    // before `fromMs`.
    const qint64 lower = fromMs == kNoLimit ? std::numeric_limits<qint64>::min() : fromMs;
    auto hour = [&](const QString& order) -> std::optional<std::pair<qint64, qint64>> {
        if (!prepare(query,
                     QStringLiteral("SELECT start, first_at, last_at FROM summaries WHERE level "
                                    "= ? AND parameter = ? AND start >= ? ORDER BY start %1 "
                                    "LIMIT 1")
                         .arg(order))) {
            return std::nullopt;
        }
        query.bindValue(0, static_cast<int>(JournalSummaries::Hour));
        query.bindValue(1, static_cast<int>(parameter));
        query.bindValue(2, lower == std::numeric_limits<qint64>::min()
                               ? lower
                               : JournalSummaries::Start(JournalSummaries::Hour, lower));
        if (!run(query) || !query.next()) {
            return std::nullopt;
        }
        return std::make_pair(query.value(1).toLongLong(), query.value(2).toLongLong());
    };
    const auto firstHour = hour(QStringLiteral("ASC"));
    const auto lastHour = hour(QStringLiteral("DESC"));
    if (!firstHour || !lastHour || lastHour->second < lower) {
        return std::nullopt;
    }
    qint64 first = firstHour->first;
    if (first < lower) {
        const auto exact = dateAt(QStringLiteral("ASC"), from);
        if (!exact) {
            return std::nullopt;
        }
        first = *exact;
    }
    return std::make_pair(first, lastHour->second);
}

std::vector<ChartBucket> JournalDatabase::buckets(Parameter parameter, qint64 fromMs, qint64 toMs,
                                                  int columns, BucketSource source) const {
    std::vector<ChartBucket> result;
    if (access_ == Access::Unavailable || columns <= 0 || toMs <= fromMs) {
        return result;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    const qint64 span = toMs - fromMs;
    // Two or three values a column keep the line's shape; more cost time
    // (the query's share grows with them: 3,500 rows take it milliseconds)
    // and draw nothing more.
    const qint64 enough = 5LL * columns / 2;
    int level = -1;  // the entries
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (source != BucketSource::Automatic) {
        if (source != BucketSource::Entries && !summaries_) {
            return result;
        }
        level = static_cast<int>(source) - static_cast<int>(BucketSource::Hours);
    } else if (summaries_) {
        // Reading the entries costs every entry of the span, whatever the
        // parameter: they are read when the span holds few, counted from the
        // finest summaries that are themselves few. Otherwise the finest
        // summaries of which the span holds few are read.
        auto rowsAt = [span](int at) {
            return span / JournalSummaries::Length(JournalSummaries::Level(at)) + 2;
        };
        int counted = JournalSummaries::Week;
        for (int at = JournalSummaries::Hour; at < JournalSummaries::Week; ++at) {
            if (rowsAt(at) <= enough) {
                counted = at;
                break;
            }
        }
        if (!prepare(query,
                     QStringLiteral("SELECT coalesce(sum(n), 0) FROM summaries WHERE level = %1 "
                                    "AND parameter = %2 AND start >= %3 AND start <= %4")
                         .arg(counted)
                         .arg(JournalSummaries::kAnyEntry)
                         .arg(JournalSummaries::Start(JournalSummaries::Level(counted), fromMs))
                         .arg(toMs))) {
            return result;
        }
        if (!run(query) || !query.next()) {
            return result;
        }
        if (query.value(0).toLongLong() > enough) {
            level = JournalSummaries::Week;
            for (int at = JournalSummaries::Hour; at < JournalSummaries::kLevels; ++at) {
                if (rowsAt(at) <= enough) {
                    level = at;
                    break;
                }
            }
        }
    }
    // The entries: one GROUP BY over the date index, the lowest, highest and
    // count of each column with the dates of its first and last value, whose
    // values are then looked up by those dates. The numbers are the program's
    // own and go into the text (Qt's SQLite driver renames numbered
    // placeholders, so one cannot be used twice).
    auto col = [&](const QString& time) {
        return QStringLiteral("min((%1 - (%2)) * %3 / %4, %3 - 1)")
            .arg(time)
            .arg(fromMs)
            .arg(columns)
            .arg(span);
    };
    if (level < 0) {
        if (!prepare(query, QStringLiteral(
                                "SELECT g.col, g.lo, g.hi, g.n, unixepoch(g.t0) * 1000, f.%1, "
                                "unixepoch(g.t1) * 1000, l.%1 FROM (SELECT %2 AS col, min(%1) AS "
                                "lo, max(%1) AS "
                                "hi, count(*) AS n, min(taken) AS t0, max(taken) AS t1 FROM "
                                "entries WHERE taken "
                                ">= ? AND taken <= ? AND %1 IS NOT NULL GROUP BY col) AS g JOIN "
                                "entries AS f ON "
                                "f.taken = g.t0 JOIN entries AS l ON l.taken = g.t1 ORDER BY g.col")
                                .arg(column, col(QStringLiteral("unixepoch(taken) * 1000"))))) {
            return result;
        }
        // Journal dates are whole minutes: the text of the first minute at
        // or after fromMs, and of the last at or before toMs.
        query.bindValue(0, DateText(DateOfMs(CeilTo(fromMs, kMinuteMs))));
        query.bindValue(1, DateText(DateOfMs(toMs)));
        if (!run(query)) {
            return result;
        }
        while (query.next()) {
            ChartBucket bucket;
            bucket.column = query.value(0).toInt();
            bucket.low = query.value(1).toDouble();
            bucket.high = query.value(2).toDouble();
            bucket.count = query.value(3).toLongLong();
            bucket.firstMs = query.value(4).toLongLong();
            bucket.first = query.value(5).toDouble();
            bucket.lastMs = query.value(6).toLongLong();
            bucket.last = query.value(7).toDouble();
            result.push_back(bucket);
        }
        return result;
    }
    // The summaries are few and already summed up: read in the order of
    // their key and merged column by column here, which costs a tenth of
    // the same work in a GROUP BY with its joins.
    if (!prepare(query, QStringLiteral("SELECT start, first, low, high, last, first_at, last_at, n "
                                       "FROM summaries WHERE level = %1 AND parameter = %2 AND "
                                       "start >= %3 AND start <= %4 ORDER BY start")
                            .arg(level)
                            .arg(static_cast<int>(parameter))
                            .arg(fromMs)
                            .arg(toMs))) {
        return result;
    }
    if (!run(query)) {
        return result;
    }
    while (query.next()) {
        const qint64 start = query.value(0).toLongLong();
        const int at =
            static_cast<int>(std::min<qint64>((start - fromMs) * columns / span, columns - 1));
        const double first = query.value(1).toDouble();
        const double low = query.value(2).toDouble();
        const double high = query.value(3).toDouble();
        const double last = query.value(4).toDouble();
        const qint64 lastMs = query.value(6).toLongLong();
        const qint64 count = query.value(7).toLongLong();
        if (!result.empty() && result.back().column == at) {
            ChartBucket& bucket = result.back();
            bucket.low = std::min(bucket.low, low);
            bucket.high = std::max(bucket.high, high);
            bucket.last = last;
            bucket.lastMs = lastMs;
            bucket.count += count;
        } else {
            result.push_back(ChartBucket{at, query.value(5).toLongLong(), lastMs, first, low, high,
                                         last, count});
        }
    }
    return result;
}

std::optional<ChartPoint> JournalDatabase::nearest(Parameter parameter, qint64 takenMs,
                                                   qint64 withinMs) const {
    if (access_ == Access::Unavailable) {
        return std::nullopt;
    }
    const QString column = QString::fromLatin1(Info(parameter).key);
    QSqlQuery query(db());
    std::optional<ChartPoint> best;
    for (const bool before : {true, false}) {
        if (!prepare(query,
                     QStringLiteral("SELECT unixepoch(taken) * 1000, %1 FROM entries WHERE %1 IS "
                                    "NOT NULL AND taken %2 ? AND taken %3 ? ORDER BY taken %4 "
                                    "LIMIT 1")
                         .arg(column, before ? QStringLiteral("<=") : QStringLiteral(">="),
                              before ? QStringLiteral(">=") : QStringLiteral("<="),
                              before ? QStringLiteral("DESC") : QStringLiteral("ASC")))) {
            return std::nullopt;
        }
        const qint64 limit = before ? takenMs - withinMs : takenMs + withinMs;
        query.bindValue(0, DateText(DateOfMs(takenMs)));
        query.bindValue(1,
                        DateText(DateOfMs(std::clamp(limit, FirstJournalMs(), LastJournalMs()))));
        if (!run(query)) {
            return std::nullopt;
        }
        if (query.next()) {
            const ChartPoint found{query.value(0).toLongLong(), query.value(1).toDouble()};
            if (!best || std::abs(found.takenMs - takenMs) < std::abs(best->takenMs - takenMs)) {
                best = found;
            }
        }
    }
    return best;
}

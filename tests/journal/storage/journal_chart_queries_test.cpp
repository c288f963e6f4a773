// The chart's queries of the journal: the values per column, from the
// entries or the summaries, against a reduction by hand of the same values.

#include "../chart/chart_test_support.h"

namespace {

struct Reduced {
    qint64 start = 0;  // of the summary (or the value's own date)
    qint64 firstMs = 0, lastMs = 0;
    double first = 0, low = 0, high = 0, last = 0;
    qint64 count = 0;

    void take(const Reduced& part) {
        if (count == 0) {
            *this = part;
            return;
        }
        low = std::min(low, part.low);
        high = std::max(high, part.high);
        last = part.last;
        lastMs = part.lastMs;
        count += part.count;
    }
};

// The start of the summary that holds `ms`, computed here from the
// calendar: the hour, the day, the week from Monday.
qint64 SummaryStart(Source source, qint64 ms) {
    const QDateTime taken = DateOfMs(ms);
    switch (source) {
        case Source::Hours:
            return MsOf(QDateTime(taken.date(), QTime(taken.time().hour(), 0), Qt::UTC));
        case Source::Days:
            return MsOf(QDateTime(taken.date(), QTime(0, 0), Qt::UTC));
        case Source::Weeks:
            return MsOf(QDateTime(taken.date().addDays(1 - taken.date().dayOfWeek()), QTime(0, 0),
                                  Qt::UTC));
        default:
            return ms;
    }
}

std::vector<ChartBucket> ReduceByHand(const std::map<qint64, double>& values, Source source,
                                      qint64 fromMs, qint64 toMs, int columns) {
    // The summaries first: each whole, in the column of its start.
    std::map<qint64, Reduced> summaries;
    for (const auto& [ms, value] : values) {
        const qint64 start = SummaryStart(source, ms);
        summaries[start].take({start, ms, ms, value, value, value, value, 1});
    }
    std::map<int, Reduced> byColumn;
    for (const auto& [start, summary] : summaries) {
        if (start < fromMs || start > toMs) {
            continue;
        }
        const auto column = static_cast<int>(
            std::min<qint64>((start - fromMs) * columns / (toMs - fromMs), columns - 1));
        byColumn[column].take(summary);
    }
    std::vector<ChartBucket> buckets;
    for (const auto& [column, r] : byColumn) {
        buckets.push_back({column, r.firstMs, r.lastMs, r.first, r.low, r.high, r.last, r.count});
    }
    return buckets;
}

TEST_F(ChartTest, TheValuesPerColumnAreThoseOfTheEntriesOrOfTheSummaries) {
    // Twelve weeks of a random journal: bursts a minute apart, hours and
    // days without a value, entries of another parameter between.
    std::mt19937 random(20261120);
    std::map<qint64, double> kh;
    std::vector<JournalEntry> entries;
    qint64 at = Ms("2026-09-02 13:17");  // a Wednesday
    const qint64 end = at + 12 * 7 * kDayMs;
    while (at < end) {
        const int kind = std::uniform_int_distribution<>(0, 99)(random);
        if (kind < 15) {
            entries.push_back(EntryAt(at, P::Calcium, 420));
        } else {
            const double value = std::uniform_int_distribution<>(600, 1100)(random) / 100.0;
            kh[at] = value;
            entries.push_back(EntryAt(at, P::Kh, value));
        }
        const int gap = std::uniform_int_distribution<>(0, 99)(random);
        at += gap < 70   ? kMinuteMs * std::uniform_int_distribution<>(1, 5)(random)
              : gap < 95 ? kHourMs * std::uniform_int_distribution<>(1, 9)(random)
                         : kDayMs * std::uniform_int_distribution<>(1, 4)(random);
    }
    JournalDatabase& db = journal(entries);

    // Spans that fit no summary: odd seconds, across weeks, a part of a day.
    const qint64 first = kh.begin()->first;
    const qint64 last = kh.rbegin()->first;
    const std::pair<qint64, qint64> spans[] = {
        {first, last},
        {first - 7 * kDayMs, last + 7 * kDayMs},
        {first + 3 * kDayMs + 1234567, last - 5 * kDayMs - 7654321},
        {Ms("2026-10-07 05:41") + 17000, Ms("2026-10-09 22:03") + 59999},
        {Ms("2026-10-20 11:00"), Ms("2026-10-20 11:00") + kHourMs},
    };
    for (const Source source : {Source::Entries, Source::Hours, Source::Days, Source::Weeks}) {
        for (const auto& [from, to] : spans) {
            for (const int columns : {1, 3, 17, 240, 1500}) {
                SCOPED_TRACE(testing::Message()
                             << "source " << static_cast<int>(source) << ", span "
                             << DateText(DateOfMs(from)).toStdString() << " - "
                             << DateText(DateOfMs(to)).toStdString() << ", " << columns
                             << " columns");
                const std::vector<ChartBucket> expected =
                    ReduceByHand(kh, source, from, to, columns);
                const std::vector<ChartBucket> read = db.buckets(P::Kh, from, to, columns, source);
                ASSERT_EQ(read.size(), expected.size()) << db.lastError().toStdString();
                for (std::size_t i = 0; i < read.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << "column " << expected[i].column);
                    EXPECT_EQ(read[i].column, expected[i].column);
                    EXPECT_EQ(read[i].firstMs, expected[i].firstMs);
                    EXPECT_EQ(read[i].lastMs, expected[i].lastMs);
                    EXPECT_EQ(read[i].first, expected[i].first);
                    EXPECT_EQ(read[i].low, expected[i].low);
                    EXPECT_EQ(read[i].high, expected[i].high);
                    EXPECT_EQ(read[i].last, expected[i].last);
                    EXPECT_EQ(read[i].count, expected[i].count);
                }
            }
        }
    }
    // Read as the chart reads them, from wherever suits: every value once.
    qint64 counted = 0;
    for (const ChartBucket& bucket : db.buckets(P::Kh, first, last, 800)) {
        counted += bucket.count;
    }
    EXPECT_EQ(counted, static_cast<qint64>(kh.size()));
}

}  // namespace

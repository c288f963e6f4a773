#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>
#include <utility>

class QSqlDatabase;

// The summaries of the journal per hour, day and week: for every parameter
// the first, lowest, highest and last value of the span, the dates of the
// first and last, and how many values it holds (parameter kAnyEntry counts
// the entries themselves). They live in the table "summaries" beside the
// entries and are changed in the same transaction as the entries, so the
// chart of a long journal reads a few thousand summary rows instead of the
// entries.
namespace JournalSummaries {

enum Level { Hour = 0, Day = 1, Week = 2 };
inline constexpr int kLevels = 3;

// The "parameter" whose count is the number of entries.
inline constexpr int kAnyEntry = 8;

// The statement that makes the table.
QString CreateStatement();

// The length of a span of the level, in milliseconds.
qint64 Length(Level level);
// The start of the span of the level that holds `ms` (journal milliseconds:
// the wall-clock time read as UTC). Weeks start on Monday.
qint64 Start(Level level, qint64 ms);

// Makes the summaries of every span that holds a date in [fromMs, toMs]
// anew from the entries, in the caller's transaction; false with `error`.
bool Rebuild(const QSqlDatabase& db, qint64 fromMs, qint64 toMs, QString* error);

// The summary of one parameter over one span.
struct Summary {
    qint64 start = 0;
    std::optional<double> first, low, high, last;
    qint64 firstAt = 0;
    qint64 lastAt = 0;
    qint64 count = 0;

    // Takes in a value, or the summary of a shorter span, of any date.
    void take(const Summary& part);
};

// Values added to the entries and nothing changed or removed (what an import
// does): their hours are merged into the stored ones, and the days and weeks
// of their span are made anew from the hours. This costs the values added,
// not the entries of their span.
class Additions {
public:
    // A value of a parameter, or (kAnyEntry, nothing) a new entry.
    void add(int parameter, qint64 ms, const std::optional<double>& value);
    bool empty() const { return hours_.empty(); }
    // In the caller's transaction; false with `error`.
    bool store(const QSqlDatabase& db, QString* error);

private:
    std::map<std::pair<int, qint64>, Summary> hours_;
    qint64 fromMs_ = 0;
    qint64 toMs_ = 0;
};

}  // namespace JournalSummaries

/*
 * Feeds a table view from a journal read piecemeal: rows come in blocks of kBlockRows through the
 * functions of a Source, and at most kKeptBlocks of them are held. A cell request goes from data()
 * through entry() to block(), which finds the block or reads it. After setEntries the model is its
 * own source, over list_. Inserting or removing a row drops the held blocks and adjusts count_,
 * which has to stay in step with what the source holds.
 */
#include "journal_model.h"

#include <algorithm>

JournalModel::JournalModel(const QString& decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), separator_(decimalSeparator) {}

// headerData indexes this list by section, so it must stay kColumnCount long and in the column
// order of CellText: 1 date + 8 parameters + 1 note = 10.
QStringList JournalModel::captions() {
    QStringList result{QStringLiteral("Дата и время")};
    for (const ParameterInfo& info : kParameters) {
        result << QString::fromUtf8(info.caption);
    }
    result << QStringLiteral("Заметка");
    return result;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString JournalModel::CellText(const JournalEntry& entry, int column, const QString& separator) {
    if (column == kDateColumn) {
        return DateText(entry.taken);
    }
    if (column == kNoteColumn) {
        return entry.note;
    }
    // Parameters start one column after the date, so column 3 shows the value at index 2,
    // magnesium.
    return ValueText(entry, column - 1, separator);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return text(entry(index.row()), index.column());
    }
    if (role == Qt::TextAlignmentRole && index.column() != kNoteColumn) {
        return QVariant(index.column() == kDateColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::ToolTipRole && index.column() == kNoteColumn) {
        return entry(index.row()).note;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumnCount) {
        return captions().at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void JournalModel::forget() {
    blocks_.clear();
    used_.clear();
}

// The source is counted once, here; later inserts and removals move count_ by one instead of
// counting again. A source without a count function, or with a negative count, gives an empty
// table.
void JournalModel::setSource(Source source) {
    beginResetModel();
    source_ = std::move(source);
    list_.clear();
    listed_ = false;
    forget();
    count_ = source_.count ? std::max(0, source_.count()) : 0;
    endResetModel();
}

void JournalModel::setEntries(std::vector<JournalEntry> entries) {
    list_ = std::move(entries);
    Source source;
    source.count = [this] { return static_cast<int>(list_.size()); };
    // Clamped at both ends: in a list of 10, a request for 5 rows from row 8 gives 2, and one from
    // row 12 gives none.
    source.at = [this](int row, int count) {
        const auto first = list_.begin() + std::clamp(row, 0, static_cast<int>(list_.size()));
        const auto last = first + std::min<std::ptrdiff_t>(count, list_.end() - first);
        return std::vector<JournalEntry>(first, last);
    };
    source.rowOf = [this](const QDateTime& taken) {
        const auto found =
            std::find_if(list_.begin(), list_.end(),
                         [&taken](const JournalEntry& e) { return e.taken == taken; });
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    };
    beginResetModel();
    source_ = std::move(source);
    listed_ = true;
    forget();
    count_ = static_cast<int>(list_.size());
    endResetModel();
}

// Keeps used_ in order of use, latest first, by moving a block that is found to the front. The
// pointer leads into blocks_, so use it before asking for another block, which may evict this one.
const std::vector<JournalEntry>* JournalModel::block(int index) const {
    const auto found = blocks_.constFind(index);
    if (found != blocks_.constEnd()) {
        used_.remove(index);
        used_.push_front(index);
        return &found.value();
    }
    const int first = index * kBlockRows;
    // The last block is usually short: with count_ at 2 * kBlockRows + 5, block 2 asks for 5 rows.
    const int wanted = std::min(kBlockRows, count_ - first);
    std::vector<JournalEntry> rows;
    // From a neighbour's date where one is kept (a scroll of a row or a page),
    // by position otherwise (a jump of the scroll bar).
    const auto before = blocks_.constFind(index - 1);
    const auto after = blocks_.constFind(index + 1);
    // The block above must be full, because only then is its last entry directly followed by the
    // first row wanted here. Reading on from a short one would put entries in the wrong rows.
    if (source_.older && before != blocks_.constEnd() &&
        static_cast<int>(before->size()) == kBlockRows) {
        rows = source_.older(before->back().taken, wanted);
    } else if (source_.newer && after != blocks_.constEnd() && !after->empty()) {
        rows = source_.newer(after->front().taken, wanted);
    } else if (source_.at) {
        rows = source_.at(first, wanted);
    }
    if (static_cast<int>(used_.size()) >= kKeptBlocks) {
        blocks_.remove(used_.back());
        used_.pop_back();
    }
    used_.push_front(index);
    return &(blocks_[index] = std::move(rows));
}

// Returns a copy, so the result outlives the eviction of its block.
JournalEntry JournalModel::entry(int row) const {
    if (row < 0 || row >= count_) {
        return {};
    }
    const std::vector<JournalEntry>* rows = block(row / kBlockRows);
    const auto offset = static_cast<std::size_t>(row % kBlockRows);
    // A source that changed under the model (another program) may give fewer
    // rows than it counted: such a row is empty until the model is reset.
    return offset < rows->size() ? (*rows)[offset] : JournalEntry{};
}

void JournalModel::insertEntry(const JournalEntry& entry) {
    if (listed_) {
        // The list is the source: the entry takes its place by date.
        const auto place =
            std::lower_bound(list_.begin(), list_.end(), entry.taken,
                             [](const JournalEntry& e, const QDateTime& d) { return e.taken > d; });
        const int row = static_cast<int>(place - list_.begin());
        beginInsertRows({}, row, row);
        list_.insert(place, entry);
        forget();
        ++count_;
        endInsertRows();
        return;
    }
    // An outside source must already hold the entry, since it is asked for the row. Row count_ is
    // valid and means the end; for an unknown or larger row the whole model is reset and counted
    // anew.
    const int row = source_.rowOf ? source_.rowOf(entry.taken) : -1;
    if (row < 0 || row > count_) {
        setSource(source_);
        return;
    }
    beginInsertRows({}, row, row);
    // The rows below the new one shift by one, so blocks read earlier no longer match their
    // positions.
    forget();
    ++count_;
    endInsertRows();
}

void JournalModel::replaceEntry(int oldRow, const JournalEntry& entry) {
    removeRowsAt({oldRow});
    insertEntry(entry);
}

void JournalModel::removeRowsAt(std::vector<int> rows) {
    // Going from the highest row down keeps the remaining numbers valid: {2, 5, 2} removes 5, then
    // 2. Sorting also brings duplicates together for unique, so no row is removed twice.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row < 0 || row >= count_) {
            continue;
        }
        beginRemoveRows({}, row, row);
        // Only the model's own list is edited here; an outside source has to drop the entry
        // itself.
        if (listed_) {
            list_.erase(list_.begin() + row);
        }
        forget();
        --count_;
        endRemoveRows();
    }
}

/*
 * Feeds a table view from a source that is asked for rows only as cells are drawn. data() goes
 * through entry(), which turns the views' row into the source's row, and sourceEntry(), which
 * finds it in a cached block. The cache is keyed by position, so each change to the rows drops it
 * whole. Since the source changes before the views are told, the pending insertion or removals are
 * kept aside and correct the row numbers until each is announced.
 */
#include "journal_model.h"

#include <algorithm>

JournalModel::JournalModel(const QString& decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), separator_(decimalSeparator) {}

// headerData() indexes this list by section, so its order must be the column order and its length
// kColumnCount.
QStringList JournalModel::captions() {
    QStringList result{tr("Дата и время")};
    for (const ParameterInfo& info : kParameters) {
        result << ShownCaption(info);
    }
    result << tr("Заметка");
    return result;
}

void JournalModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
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

// Both containers must name the same blocks, since block() picks what to evict from the order of
// use; they are cleared together.
void JournalModel::forget() {
    blocks_.clear();
    used_.clear();
}

void JournalModel::setSource(Source source) {
    beginResetModel();
    source_ = std::move(source);
    list_.clear();
    listed_ = false;
    forget();
    count_ = source_.count ? std::max(0, source_.count()) : 0;
    endResetModel();
}

// The functions read list_ at each call, so later insertions and removals in it show without a new
// source. older and newer stay unset, which makes block() read by position.
void JournalModel::setEntries(std::vector<JournalEntry> entries) {
    list_ = std::move(entries);
    Source source;
    source.count = [this] { return static_cast<int>(list_.size()); };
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

// A hit moves the block to the front of the order of use. The pointer holds only until the cache
// next changes, so callers copy the entry out at once.
const std::vector<JournalEntry>* JournalModel::block(int index) const {
    const auto found = blocks_.constFind(index);
    if (found != blocks_.constEnd()) {
        used_.remove(index);
        used_.push_front(index);
        return &found.value();
    }
    const int first = index * kBlockRows;
    // The last block may be short: with 300 entries block 2 starts at 256 and asks for 44.
    const int wanted = std::min(kBlockRows, count_ - first);
    std::vector<JournalEntry> rows;
    // From a neighbour's date where one is kept (a scroll of a row or a page),
    // by position otherwise (a jump of the scroll bar).
    const auto before = blocks_.constFind(index - 1);
    const auto after = blocks_.constFind(index + 1);
    if (source_.older && before != blocks_.constEnd() &&
        static_cast<int>(before->size()) == kBlockRows) {
        // The block before must be full, or its last entry would not be the one directly above
        // this block.
        rows = source_.older(before->back().taken, wanted);
    } else if (source_.newer && after != blocks_.constEnd() && !after->empty()) {
        rows = source_.newer(after->front().taken, wanted);
    } else if (source_.at) {
        rows = source_.at(first, wanted);
    }
    // The block used longest ago makes room, which bounds the cache at 32 blocks of 128 rows, 4096
    // entries.
    if (static_cast<int>(used_.size()) >= kKeptBlocks) {
        blocks_.remove(used_.back());
        used_.pop_back();
    }
    used_.push_front(index);
    return &(blocks_[index] = std::move(rows));
}

JournalEntry JournalModel::entry(int row) const {
    if (row < 0 || row >= count_) {
        return {};
    }
    // The rows as the views know them while a change is being announced.
    if (inserting_ >= 0 && row >= inserting_) {
        // With an insertion pending at 5, the views' row 5 is already row 6 in the source.
        return sourceEntry(row + 1);
    }
    // With rows 7 and 3 pending removal, row 9 is row 7 in the source, while row 3 itself comes
    // from the copy kept in removing_.
    int before = 0;
    for (const auto& [removedRow, removed] : removing_) {
        if (removedRow == row) {
            return removed;
        }
        before += removedRow < row ? 1 : 0;
    }
    return sourceEntry(row - before);
}

JournalEntry JournalModel::sourceEntry(int row) const {
    // count_ is what the views were told; the pending changes turn it into the source's own number
    // of rows.
    const int rows = count_ + (inserting_ >= 0 ? 1 : 0) - static_cast<int>(removing_.size());
    if (row < 0 || row >= rows) {
        return {};
    }
    const std::vector<JournalEntry>* read = block(row / kBlockRows);
    const auto offset = static_cast<std::size_t>(row % kBlockRows);
    // A source that changed under the model (another program) may give fewer
    // rows than it counted: such a row is empty until the model is reset.
    return offset < read->size() ? (*read)[offset] : JournalEntry{};
}

int JournalModel::insertEntry(const JournalEntry& entry) {
    if (source_.shows && !source_.shows(entry)) {
        return -1;
    }
    int row = -1;
    if (listed_) {
        // The list runs from newest to oldest, hence the reversed comparison; an entry with an
        // equal date goes in front of the one already there.
        const auto place =
            std::lower_bound(list_.begin(), list_.end(), entry.taken,
                             [](const JournalEntry& e, const QDateTime& d) { return e.taken > d; });
        row = static_cast<int>(place - list_.begin());
        list_.insert(place, entry);
    } else if (source_.rowOf) {
        row = source_.rowOf(entry.taken);
    }
    forget();
    if (row < 0 || row > count_) {
        // Without a usable position no single row can be announced, so the model is reset and
        // counts again.
        setSource(source_);
        return -1;
    }
    // beginInsertRows() lets views ask for rows while they still count the old ones, so the shift
    // is set around it. count_ grows before endInsertRows(), when views read the new row.
    inserting_ = row;
    beginInsertRows({}, row, row);
    inserting_ = -1;
    ++count_;
    endInsertRows();
    return row;
}

int JournalModel::replaceEntry(int oldRow, const JournalEntry& old, const JournalEntry& entry) {
    // The removal comes first because oldRow counts the rows before the change; the insertion then
    // looks up its place anew.
    removeEntries({{oldRow, old}});
    return insertEntry(entry);
}

void JournalModel::removeEntries(std::vector<std::pair<int, JournalEntry>> removed) {
    // The highest row first: the rows above it keep their places.
    std::sort(removed.begin(), removed.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    removed.erase(
        std::remove_if(removed.begin(), removed.end(),
                       [this](const auto& r) { return r.first < 0 || r.first >= count_; }),
        removed.end());
    if (listed_) {
        for (const auto& [row, entry] : removed) {
            if (row < static_cast<int>(list_.size())) {
                list_.erase(list_.begin() + row);
            }
        }
    }
    forget();
    removing_ = removed;
    // An entry leaves removing_ only after beginRemoveRows(), so views can still read it during
    // that call. Going from 7 down to 3, the removal of 7 leaves the number 3 valid.
    for (const auto& [row, entry] : removed) {
        beginRemoveRows({}, row, row);
        removing_.erase(removing_.begin());
        --count_;
        endRemoveRows();
    }
}

#include "journal_model.h"

#include <algorithm>
#include <iterator>

JournalModel::JournalModel(const QString& decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), separator_(decimalSeparator) {}

QStringList JournalModel::captions() {
    QStringList result{QStringLiteral("Дата и время")};
    for (const ParameterInfo& info : kParameters) {
        result << QString::fromUtf8(info.caption);
    }
    result << QStringLiteral("Заметка");
    return result;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString JournalModel::text(const JournalEntry& entry, int column) const {
    if (column == kDateColumn) {
        return DateText(entry.taken);
    }
    if (column == kNoteColumn) {
        return entry.note;
    }
    return ValueText(entry, column - 1, separator_);
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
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

void JournalModel::setEntries(std::vector<JournalEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    reader_ = nullptr;
    complete_ = true;
    endResetModel();
}

void JournalModel::setReader(PageReader reader) {
    beginResetModel();
    reader_ = std::move(reader);
    entries_ = reader_({}, kPageRows);
    complete_ = static_cast<int>(entries_.size()) < kPageRows;
    endResetModel();
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !complete_;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || complete_ || !reader_) {
        return;
    }
    std::vector<JournalEntry> page =
        reader_(entries_.empty() ? QDateTime() : entries_.back().taken, kPageRows);
    complete_ = static_cast<int>(page.size()) < kPageRows;
    if (page.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    std::move(page.begin(), page.end(), std::back_inserter(entries_));
    endInsertRows();
}

int JournalModel::rowFor(const QDateTime& taken) const {
    // Newest first: the first row older than `taken`.
    const auto place = std::lower_bound(
        entries_.begin(), entries_.end(), taken,
        [](const JournalEntry& entry, const QDateTime& date) { return entry.taken > date; });
    return static_cast<int>(place - entries_.begin());
}

void JournalModel::insertEntry(const JournalEntry& entry) {
    const int row = rowFor(entry.taken);
    if (row == rowCount() && !complete_) {
        return;  // older than every row read: it comes with its page
    }
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, entry);
    endInsertRows();
}

void JournalModel::replaceEntry(const JournalEntry& entry) {
    removeIds({entry.id});
    insertEntry(entry);
}

void JournalModel::removeIds(const std::vector<qint64>& ids) {
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (std::find(ids.begin(), ids.end(), entries_[static_cast<std::size_t>(row)].id) !=
            ids.end()) {
            beginRemoveRows({}, row, row);
            entries_.erase(entries_.begin() + row);
            endRemoveRows();
        }
    }
}

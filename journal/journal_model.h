#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "journal_parameters.h"

// The journal's table: one row per entry, newest first; the date, the eight
// parameters and the note. A parameter not measured is an empty cell.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kDateColumn = 0;
    static constexpr int kNoteColumn = kParameterCount + 1;
    static constexpr int kColumnCount = kParameterCount + 2;

    explicit JournalModel(const QString& decimalSeparator, QObject* parent = nullptr);

    // The ten column captions, in order.
    static QStringList captions();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of a cell, as the table and CSV export show it.
    QString text(const JournalEntry& entry, int column) const;

    // Reads `count` entries older than a date (all when it is invalid),
    // newest first.
    using PageReader = std::function<std::vector<JournalEntry>(const QDateTime& before, int count)>;
    // The rows read at a time.
    static constexpr int kPageRows = 256;

    // Everything anew (entries newest first), all of them.
    void setEntries(std::vector<JournalEntry> entries);
    // Everything anew from a reader: the first page now, the next ones as
    // the view asks for them (a journal of 10,000 entries opens at once).
    void setReader(PageReader reader);
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // One entry more, at its place by date (a journal of any length: only
    // the new row is announced; one older than the rows read so far comes
    // with its page).
    void insertEntry(const JournalEntry& entry);
    // An entry changed (found by id; it moves when its date did).
    void replaceEntry(const JournalEntry& entry);
    void removeIds(const std::vector<qint64>& ids);

    const std::vector<JournalEntry>& entries() const { return entries_; }
    const JournalEntry& entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

private:
    int rowFor(const QDateTime& taken) const;

    QString separator_;
    std::vector<JournalEntry> entries_;
    PageReader reader_;
    bool complete_ = true;  // every entry is in entries_
};

#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <functional>
#include <list>
#include <vector>

#include "journal/core/journal_columns.h"

// The journal's table: one row per entry, newest first; the date, the eight
// parameters and the note. A parameter not measured is an empty cell.
//
// The model knows how many entries there are and reads the rows the view
// shows from a source (the database) by their position, a block at a time,
// keeping the last few blocks: a journal of a million entries scrolls from
// end to end in one step and holds a few thousand rows in memory.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kDateColumn = JournalColumns::kDate;
    static constexpr int kNoteColumn = JournalColumns::kNote;
    static constexpr int kColumnCount = JournalColumns::kCount;
    // The rows read at a time, and the blocks kept.
    static constexpr int kBlockRows = 128;
    static constexpr int kKeptBlocks = 32;

    // Where the rows come from.
    struct Source {
        std::function<int()> count;
        // At most `count` entries from the `row`th newest on, newest first.
        std::function<std::vector<JournalEntry>(int row, int count)> at;
        // At most `count` entries older (newer) than a date, newest first:
        // the next block is read from its neighbour's last date, which costs
        // less than counting rows.
        std::function<std::vector<JournalEntry>(const QDateTime& before, int count)> older;
        std::function<std::vector<JournalEntry>(const QDateTime& after, int count)> newer;
        // The position of the entry of a date (-1 when there is none).
        std::function<int(const QDateTime& taken)> rowOf;
        // Whether the source lists an entry (a source of the entries with a
        // value of one parameter leaves the others out); all when unset.
        std::function<bool(const JournalEntry& entry)> shows;
    };

    explicit JournalModel(const QString& decimalSeparator, QObject* parent = nullptr);

    // The ten column captions, in order, as the table shows them (in the
    // interface's language; JournalColumns::FileCaptions in CSV files).
    static QStringList captions();
    // Tells the views that the captions' language changed.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of a cell, as the table and CSV export show it.
    QString text(const JournalEntry& entry, int column) const {
        return JournalColumns::CellText(entry, column, separator_);
    }

    // Everything anew from a source.
    void setSource(Source source);
    // Everything anew from a list of entries, newest first.
    void setEntries(std::vector<JournalEntry> entries);
    // The entry of a row (read from the source when it is not kept).
    JournalEntry entry(int row) const;

    // The source has changed already when the model is told; until each
    // change is announced the model shows the rows as they were.

    // An entry stored in the source: its row is announced where the source
    // now has it (none when the source does not list it). The row, or -1
    // when none was announced.
    int insertEntry(const JournalEntry& entry);
    // An entry that changed in the source (it moves when its date did):
    // `oldRow` is where it was, `old` what it was. Its row now, or -1.
    int replaceEntry(int oldRow, const JournalEntry& old, const JournalEntry& entry);
    // Entries the source no longer has, with the rows they had.
    void removeEntries(std::vector<std::pair<int, JournalEntry>> removed);

private:
    const std::vector<JournalEntry>* block(int index) const;
    void forget();
    // The entry at a row of the source.
    JournalEntry sourceEntry(int row) const;

    // Changes not yet announced: a row inserted in the source (the rows
    // from it on are one further down there), rows removed from it (with
    // what they held).
    int inserting_ = -1;
    std::vector<std::pair<int, JournalEntry>> removing_;

    QString separator_;
    Source source_;
    int count_ = 0;
    std::vector<JournalEntry> list_;  // the entries of setEntries()
    bool listed_ = false;             // list_ is the source
    // The blocks read, by number, and their order of use (latest first).
    mutable QHash<int, std::vector<JournalEntry>> blocks_;
    mutable std::list<int> used_;
};

#pragma once

#include <QAbstractTableModel>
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

    // Everything anew (entries newest first).
    void setEntries(std::vector<JournalEntry> entries);
    // One entry more, at its place by date (a journal of any length: only
    // the new row is announced).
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
};

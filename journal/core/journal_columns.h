#pragma once

#include <QString>
#include <QStringList>

#include "journal_entry.h"

// The columns of the journal's table and of its CSV files, in order: the
// date, the eight parameters, the note.
namespace JournalColumns {

inline constexpr int kDate = 0;
inline constexpr int kNote = kParameterCount + 1;
inline constexpr int kCount = kParameterCount + 2;

// The text of a cell, as the table and CSV files show it.
QString CellText(const JournalEntry& entry, int column, const QString& separator);

// The captions as CSV files have them: in one language whatever the
// interface's, so that a file reads back the same anywhere.
QStringList FileCaptions();

}  // namespace JournalColumns

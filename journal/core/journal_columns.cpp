/*
 * Gives the journal's columns their texts: cells through CellText, file captions through
 * FileCaptions, both ordered as date, parameters, note.
 */
#include "journal_columns.h"

namespace JournalColumns {

QString CellText(const JournalEntry& entry, int column, const QString& separator) {
    if (column == kDate) {
        return DateText(entry.taken);
    }
    if (column == kNote) {
        return entry.note;
    }
    // The date takes column 0, so column 1 is parameter 0.
    return ValueText(entry, column - 1, separator);
}

QStringList FileCaptions() {
    QStringList result{QStringLiteral("Дата и время")};
    for (const ParameterInfo& info : kParameters) {
        result << QString::fromUtf8(info.caption);
    }
    result << QStringLiteral("Заметка");
    return result;
}

}  // namespace JournalColumns

/*
 * Looks up a value and its decimals by one index, so entry.values and kParameters must share their
 * order.
 */
#include "journal_entry.h"

#include "journal_numbers.h"

QString ValueText(const JournalEntry& entry, int index, const QString& separator) {
    const auto& value = entry.values[static_cast<std::size_t>(index)];
    return value ? FormatValue(*value, kParameters[static_cast<std::size_t>(index)].decimals,
                               separator)
                 : QString();
}

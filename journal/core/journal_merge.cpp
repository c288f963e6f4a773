/*
 * Combines two entries of the same minute without losing anything already kept. MergeEntry starts
 * from a copy of the kept entry, fills its gaps from the incoming one, and flags what was filled
 * and what was turned down; anyFilled and anyDiffers sum up those flags.
 */
#include "journal_merge.h"

#include <algorithm>

#include "journal_numbers.h"

bool EntryMerge::anyFilled() const {
    return noteFilled || std::find(filled.begin(), filled.end(), true) != filled.end();
}

bool EntryMerge::anyDiffers() const {
    return noteDiffers || std::find(differs.begin(), differs.end(), true) != differs.end();
}

EntryMerge MergeEntry(const JournalEntry& kept, const JournalEntry& incoming) {
    EntryMerge merge;
    // The id and the date stay those of the kept entry; nothing below touches them.
    merge.merged = kept;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const auto& value = incoming.values[i];
        auto& mine = merge.merged.values[i];
        if (!value) {
            continue;
        }
        if (!mine) {
            mine = value;
            merge.filled[i] = true;
        } else {
            // The same as the journal shows them: a value read back from the
            // journal's own CSV file has the parameter's decimals.
            const int decimals = kParameters[i].decimals;
            const QString separator = QStringLiteral(".");
            // Calcium has 0 decimals, so 420.3 and 420 both read "420" and don't count as
            // different.
            merge.differs[i] =
                FormatValue(*mine, decimals, separator) != FormatValue(*value, decimals, separator);
        }
    }
    if (!incoming.note.isEmpty()) {
        if (merge.merged.note.isEmpty()) {
            merge.merged.note = incoming.note;
            merge.noteFilled = true;
        } else {
            merge.noteDiffers = merge.merged.note != incoming.note;
        }
    }
    return merge;
}

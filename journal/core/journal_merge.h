#pragma once

#include <array>

#include "journal_entry.h"

// The rule of an entry that comes to a minute the journal already holds an
// entry of (a line of an import, or the entry form's): it fills that entry's
// empty values and its empty note; a value that differs from one already
// there, as the journal shows it, or another note, is not taken.
struct EntryMerge {
    JournalEntry merged;  // the entry that held the minute, its empty values filled
    std::array<bool, kParameterCount> filled{};
    bool noteFilled = false;
    std::array<bool, kParameterCount> differs{};
    bool noteDiffers = false;

    bool anyFilled() const;
    bool anyDiffers() const;
};
EntryMerge MergeEntry(const JournalEntry& kept, const JournalEntry& incoming);

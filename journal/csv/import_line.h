#pragma once

#include <QString>

#include "journal/core/journal_entry.h"

// What the record reader gives: the records of a file as entries, and the
// skipped columns that held values.

// A column the layout skips that held values, and how many of them (fields
// not blank).
struct ImportSkippedColumn {
    int column = 0;
    QString caption;  // ImportColumnCaption
    int values = 0;
};

// A record of the file: the entry it gives, or why it gives none.
struct ImportLine {
    int line = 0;        // the line of the file it begins on, from 1
    JournalEntry entry;  // of a good record; empty for a bad one
    QString error;       // why the record is bad; empty for a good one
};

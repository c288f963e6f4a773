#pragma once

#include <QObject>
#include <vector>

#include "journal/core/journal_entry.h"

// What changed in a journal, said once by its JournalDatabase after the
// change is stored, to whoever shows the journal: the table's model and the
// chart subscribe, and so does the window for its buttons. Nobody who makes
// a change tells them by hand.
class JournalNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Entries stored anew.
    void entriesAdded(const std::vector<JournalEntry>& entries);
    // An entry changed in place: `before` is what it was (its date among it).
    void entryChanged(const JournalEntry& before, const JournalEntry& after);
    // Entries removed, as they were.
    void entriesRemoved(const std::vector<JournalEntry>& entries);
    // What the journal holds over its whole period may have changed in ways
    // not told one by one (an import, a restore, entries joined, another
    // program's change): whoever shows it reads it anew.
    void periodChanged();
};

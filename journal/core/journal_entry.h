#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "journal_dates.h"
#include "journal_parameters.h"

// The longest note, in characters.
inline constexpr int kMaxNoteLength = 1000;

// One test of the water, taken at a journal date (journal_dates.h).
struct JournalEntry {
    qint64 id = 0;  // 0 for an entry not yet stored
    QDateTime taken;
    std::array<std::optional<double>, kParameterCount> values;
    QString note;

    std::optional<double> value(Parameter parameter) const {
        return values[static_cast<int>(parameter)];
    }
};

// The entry's value of the parameter at `index` as the table and the entry
// form show it: its decimals; empty when it was not measured.
QString ValueText(const JournalEntry& entry, int index, const QString& separator);

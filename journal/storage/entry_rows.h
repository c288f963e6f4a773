#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "journal/core/journal_entry.h"

class QSqlQuery;

// An entry as a row of the table "entries": its columns, the statements that
// write it, and the binding and reading of its values.
namespace JournalSql {

// The parameters' columns: "ca, kh, mg, …".
QString ColumnList();
// The columns of an entry, each after `prefix` (a table's name and a dot).
QString SelectColumns(const QString& prefix = {});
// "SELECT" those columns "FROM entries".
QString SelectEntries();
// The condition that an entry has a value of the parameter.
QString HasValue(Parameter parameter);
// " WHERE" and the conditions, or nothing when there are none.
QString Where(const QStringList& conditions);

// A value or NULL, as a query binds it.
QVariant Nullable(const std::optional<double>& value);
// The insert of a whole entry, and its update (the id last).
QString InsertStatement();
QString UpdateStatement();
// Binds an entry to the placeholders of InsertStatement() (and of
// UpdateStatement(), which ends with the id).
void BindEntry(QSqlQuery& query, const JournalEntry& entry);
// An entry from a row of SelectColumns().
JournalEntry ReadEntry(const QSqlQuery& query);

}  // namespace JournalSql

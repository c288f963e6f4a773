/*
 * Builds the SQL text for whole entries and moves values between a JournalEntry and a query by
 * position. One column order runs through it: the date, the parameters as kParameters lists them,
 * then the note. The statements, the binding and the reading depend on it, so a change to one
 * needs the others. Selected rows have the id in front, which shifts each later position by one.
 */
#include "entry_rows.h"

#include <QSqlQuery>

namespace JournalSql {

namespace {

QString Placeholders(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) {
        marks << QStringLiteral("?");
    }
    // Separators stand only between marks: a count of 3 gives "?, ?, ?", and 0 gives an empty
    // text.
    return marks.join(QStringLiteral(", "));
}

QStringList ParameterColumns() {
    QStringList columns;
    for (const ParameterInfo& info : kParameters) {
        columns << QString::fromLatin1(info.key);
    }
    return columns;
}

}  // namespace

QString ColumnList() {
    return ParameterColumns().join(QStringLiteral(", "));
}

QString SelectColumns(const QString& prefix) {
    QStringList columns{QStringLiteral("id"), QStringLiteral("taken")};
    columns << ParameterColumns() << QStringLiteral("note");
    // The prefix is part of the separator, so the first column needs its own: "e." gives "e.id,
    // e.taken" and so on.
    return prefix + columns.join(QStringLiteral(", ") + prefix);
}

QString SelectEntries() {
    return QStringLiteral("SELECT ") + SelectColumns() + QStringLiteral(" FROM entries");
}

QString HasValue(Parameter parameter) {
    return QString::fromLatin1(Info(parameter).key) + QStringLiteral(" IS NOT NULL");
}

QString Where(const QStringList& conditions) {
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QVariant Nullable(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

void BindEntry(QSqlQuery& query, const JournalEntry& entry) {
    query.bindValue(0, DateText(entry.taken));
    for (int i = 0; i < kParameterCount; ++i) {
        query.bindValue(1 + i, Nullable(entry.values[static_cast<std::size_t>(i)]));
    }
    // A null text would be bound as NULL.
    query.bindValue(1 + kParameterCount, entry.note.isNull() ? QStringLiteral("") : entry.note);
}

QString InsertStatement() {
    return QStringLiteral("INSERT INTO entries (taken, ") + ColumnList() +
           QStringLiteral(", note) VALUES (") + Placeholders(kParameterCount + 2) +
           QStringLiteral(")");
}

QString UpdateStatement() {
    QStringList columns{QStringLiteral("taken")};
    columns << ParameterColumns() << QStringLiteral("note");
    // The separator gives " = ?" to each column but the last, whose own comes with the tail.
    return QStringLiteral("UPDATE entries SET ") + columns.join(QStringLiteral(" = ?, ")) +
           QStringLiteral(" = ? WHERE id = ?");
}

JournalEntry ReadEntry(const QSqlQuery& query) {
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.taken = DateFromText(query.value(1).toString());
    for (int i = 0; i < kParameterCount; ++i) {
        const QVariant value = query.value(2 + i);
        if (!value.isNull()) {
            entry.values[static_cast<std::size_t>(i)] = value.toDouble();
        }
    }
    entry.note = query.value(2 + kParameterCount).toString();
    return entry;
}

}  // namespace JournalSql

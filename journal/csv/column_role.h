#pragma once

#include <QString>
#include <optional>
#include <span>

#include "journal/core/journal_parameters.h"

// The columns of the files the journal imports: what each holds, and the
// names and units their headers give them.

// What a column of the file holds. A parameter's column is
// ParameterRole(parameter), in the journal's unit; TemperatureF is a
// temperature in °F, KhMilliequivalents and KhCaCO3 are the carbonate
// hardness in mEq/L and in ppm of CaCO3: each is kept in the journal's unit
// (°C, °dKH). Time is a time of day that goes with the date of the Date
// column ("17.12.2026" and "08:30").
enum class ColumnRole {
    Skip,
    Date,
    Time,
    Note,
    TemperatureF,
    KhMilliequivalents,
    KhCaCO3,
    Calcium,
    Kh,
    Magnesium,
    Nitrate,
    Phosphate,
    Salinity,
    Temperature,
    Ph,
};
inline constexpr int kColumnRoleCount = static_cast<int>(ColumnRole::Ph) + 1;

constexpr ColumnRole ParameterRole(Parameter parameter) {
    return static_cast<ColumnRole>(static_cast<int>(ColumnRole::Calcium) +
                                   static_cast<int>(parameter));
}
// The parameter a column's values go to (TemperatureF's is the temperature,
// KhMilliequivalents' and KhCaCO3's the KH); nothing for the date, the time,
// the note and a skipped column.
std::optional<Parameter> RoleParameter(ColumnRole role);
// The name of a role as the mapping dialog offers it: "Дата и время",
// "Время", the parameters' captions, those of the other units ("KH (mEq/L)",
// "KH (ppm CaCO3)", "Температура (°F)"), "Заметка", "Пропустить".
QString RoleCaption(ColumnRole role);
// A value of a column of `role` in the journal's unit of its parameter, and
// back.
double ToJournalUnit(ColumnRole role, double value);
double FromJournalUnit(ColumnRole role, double value);
// The role two columns cannot share: a temperature in °F is the temperature.
int RoleKey(ColumnRole role);

// The factors of the carbonate hardness in other units, the same as those
// of the program's unit converter (calc/convert/unit_conversions.cpp,
// MilliequivalentsToDkh; the journal plugin does not link calc/): 1 mEq/L
// is 2.804 °dKH, and 1 °dKH is 17.848 ppm of CaCO3 (10 mg of CaO a litre,
// 0.3566 mEq/L, at 50.04 mg of CaCO3 an equivalent).
inline constexpr double kDkhPerMilliequivalent = 2.804;
inline constexpr double kCaCO3PpmPerDkh = 17.848;

// A name a column's header may give it, with the role it names: the
// journal's captions (without their units) and the names keepers write in
// Russian and English. Compared in any case, with or without a unit after
// it ("Кальций (ppm)", "Кальций, мг/л", "Temp °F").
struct ImportColumnName {
    const char* name;
    ColumnRole role;
};
// Every name the import knows columns by.
std::span<const ImportColumnName> ImportColumnNames();

// The role a header caption names: one of ImportColumnNames() in any case,
// with or without a unit in parentheses ("KH (meq/l)"), after a comma
// ("Кальций, мг/л") or after a space from "°" ("Temp °F"). The unit chooses
// the role of a parameter in other units (KH in mEq/L or ppm of CaCO3, the
// temperature in °F); without one a parameter is in the journal's unit.
// Skip when it names none, and for a unit that is not one of the
// parameter's (or a date, a time or a note with a unit).
ColumnRole RoleForHeader(const QString& caption);

// The name of the column at `column` (from 0) as the import tells of it:
// its header caption (at most 40 characters), or "Столбец 3" when it has
// none.
QString ImportColumnCaption(const QString& header, int column);

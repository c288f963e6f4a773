/*
 * Maps the columns of an imported file to journal parameters and converts their values to the
 * journal's units. RoleForHeader splits a caption into a name and a unit, finds the name in
 * kColumnNames, then lets kHeaderUnits confirm the role or change it to one in another unit. The
 * conversions, captions and RoleParameter look in kOtherUnits first; a role not found there is in
 * the journal's unit or holds no parameter. All the tables are constant, so the functions share no
 * changing state and can be called in any order.
 */
#include "column_role.h"

#include <QCoreApplication>
#include <array>

namespace {

// A role of a parameter in a unit other than the journal's: its caption,
// and its value in the journal's unit, (value - offset) * multiply / divide.
struct OtherUnit {
    ColumnRole role;
    Parameter parameter;
    const char* caption;
    double offset;
    // Neither this nor divide may be zero: each conversion direction divides by one of them.
    double multiply;
    double divide;
};

// Worked through ToJournalUnit: 77 °F is (77 - 32) * 5 / 9 = 25 °C, and 178.48 ppm of CaCO3 is
// 178.48 / 17.848 = 10 °dKH.
constexpr OtherUnit kOtherUnits[] = {
    {ColumnRole::TemperatureF, Parameter::Temperature,
     QT_TRANSLATE_NOOP("JournalParameters", "Температура (°F)"), 32, 5, 9},
    {ColumnRole::KhMilliequivalents, Parameter::Kh,
     QT_TRANSLATE_NOOP("JournalParameters", "KH (mEq/L)"), 0, kDkhPerMilliequivalent, 1},
    {ColumnRole::KhCaCO3, Parameter::Kh, QT_TRANSLATE_NOOP("JournalParameters", "KH (ppm CaCO3)"),
     0, 1, kCaCO3PpmPerDkh},
};

const OtherUnit* OtherUnitOf(ColumnRole role) {
    for (const OtherUnit& unit : kOtherUnits) {
        if (unit.role == role) {
            return &unit;
        }
    }
    return nullptr;
}

}  // namespace

double FromJournalUnit(ColumnRole role, double value) {
    const OtherUnit* unit = OtherUnitOf(role);
    // The steps of ToJournalUnit undone in reverse order: 25 °C is 25 * 9 / 5 + 32 = 77 °F.
    return unit != nullptr ? value * unit->divide / unit->multiply + unit->offset : value;
}

std::optional<Parameter> RoleParameter(ColumnRole role) {
    if (const OtherUnit* unit = OtherUnitOf(role)) {
        return unit->parameter;
    }
    // Relies on ColumnRole listing the parameters from Calcium on in the order of Parameter. Skip,
    // Date, Time and Note stand before Calcium, so they give a negative index and no parameter.
    const int index = static_cast<int>(role) - static_cast<int>(ColumnRole::Calcium);
    if (index < 0 || index >= kParameterCount) {
        return std::nullopt;
    }
    return static_cast<Parameter>(index);
}

QString RoleCaption(ColumnRole role) {
    if (const OtherUnit* unit = OtherUnitOf(role)) {
        return QCoreApplication::translate("JournalParameters", unit->caption);
    }
    switch (role) {
        case ColumnRole::Skip:
            return QCoreApplication::translate("JournalImport", "Пропустить");
        case ColumnRole::Date:
            return QCoreApplication::translate("JournalImport", "Дата и время");
        case ColumnRole::Time:
            return QCoreApplication::translate("JournalImport", "Время");
        case ColumnRole::Note:
            return QCoreApplication::translate("JournalImport", "Заметка");
        default:
            // Only parameter roles in the journal's unit get here, so the optional holds a value.
            // A new role without a parameter needs its own case above, or this would dereference
            // an empty optional.
            return ShownCaption(*RoleParameter(role));
    }
}

double ToJournalUnit(ColumnRole role, double value) {
    const OtherUnit* unit = OtherUnitOf(role);
    return unit != nullptr ? (value - unit->offset) * unit->multiply / unit->divide : value;
}

int RoleKey(ColumnRole role) {
    const auto parameter = RoleParameter(role);
    // Roles without a parameter keep their own number, which is below Calcium and so can't clash
    // with a parameter's key. TemperatureF and Temperature both give Temperature's.
    return static_cast<int>(parameter ? ParameterRole(*parameter) : role);
}

namespace {

// The names of columns, written as people write them; compared case-folded.
constexpr ImportColumnName kColumnNames[] = {
    {"Дата и время", ColumnRole::Date},
    {"Дата", ColumnRole::Date},
    {"Date and time", ColumnRole::Date},
    {"Date", ColumnRole::Date},
    {"Datetime", ColumnRole::Date},
    {"Timestamp", ColumnRole::Date},
    {"Время", ColumnRole::Time},
    {"Time", ColumnRole::Time},
    {"Ca", ColumnRole::Calcium},
    {"Кальций", ColumnRole::Calcium},
    {"Calcium", ColumnRole::Calcium},
    {"KH", ColumnRole::Kh},
    {"dKH", ColumnRole::Kh},
    {"Щелочность", ColumnRole::Kh},
    {"Щёлочность", ColumnRole::Kh},
    {"Alk", ColumnRole::Kh},
    {"Alkalinity", ColumnRole::Kh},
    {"Mg", ColumnRole::Magnesium},
    {"Магний", ColumnRole::Magnesium},
    {"Magnesium", ColumnRole::Magnesium},
    {"NO3", ColumnRole::Nitrate},
    {"Нитраты", ColumnRole::Nitrate},
    {"Нитрат", ColumnRole::Nitrate},
    {"Nitrate", ColumnRole::Nitrate},
    {"Nitrates", ColumnRole::Nitrate},
    {"PO4", ColumnRole::Phosphate},
    {"Фосфаты", ColumnRole::Phosphate},
    {"Фосфат", ColumnRole::Phosphate},
    {"Phosphate", ColumnRole::Phosphate},
    {"Phosphates", ColumnRole::Phosphate},
    {"Соленость", ColumnRole::Salinity},
    {"Солёность", ColumnRole::Salinity},
    {"Salinity", ColumnRole::Salinity},
    {"Температура", ColumnRole::Temperature},
    {"Темп.", ColumnRole::Temperature},
    {"Темп", ColumnRole::Temperature},
    {"Temperature", ColumnRole::Temperature},
    {"Temp", ColumnRole::Temperature},
    {"Temp.", ColumnRole::Temperature},
    {"pH", ColumnRole::Ph},
    {"Заметка", ColumnRole::Note},
    {"Заметки", ColumnRole::Note},
    {"Примечание", ColumnRole::Note},
    {"Примечания", ColumnRole::Note},
    {"Комментарий", ColumnRole::Note},
    {"Комментарии", ColumnRole::Note},
    {"Note", ColumnRole::Note},
    {"Notes", ColumnRole::Note},
    {"Comment", ColumnRole::Note},
    {"Comments", ColumnRole::Note},
};

// The units a header may give a parameter's column, case-folded, with the
// role of a column in each: the journal's unit (ppm and mg/l are the same
// in water) or one converted to it.
struct HeaderUnit {
    ColumnRole role;
    std::array<const char*, 4> units;  // the unused ones null
};

// These texts are compared as they stand with a case-folded unit, so one written here with a
// capital letter would never match. A bare "ppm" for KH means CaCO3, since the journal's own KH
// unit is °dKH.
constexpr HeaderUnit kHeaderUnits[] = {
    {ColumnRole::Calcium, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Kh, {"°dkh", "dkh", "°dh", "dh"}},
    {ColumnRole::KhMilliequivalents, {"meq/l", "мэкв/л", "мг-экв/л"}},
    {ColumnRole::KhCaCO3, {"ppm caco3", "mg/l caco3", "мг/л caco3", "ppm"}},
    {ColumnRole::Magnesium, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Nitrate, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Phosphate, {"ppm", "mg/l", "мг/л"}},
    {ColumnRole::Salinity, {"psu", "ppt", "‰"}},
    // "°С" with a Cyrillic "С", as Russian texts often have it.
    {ColumnRole::Temperature, {"°c", "c", "°с", "с"}},
    {ColumnRole::TemperatureF, {"°f", "f"}},
};
}  // namespace

std::span<const ImportColumnName> ImportColumnNames() {
    return kColumnNames;
}

ColumnRole RoleForHeader(const QString& caption) {
    // Line breaks and repeated spaces inside a caption become single spaces, so a header wrapped
    // in a spreadsheet still matches.
    QString name = caption.simplified().toCaseFolded();
    std::optional<QString> unit;
    // The forms are tried in this order and only one is used: "KH (meq/l)" gives "kh" and "meq/l",
    // "Кальций, мг/л" gives "кальций" and "мг/л".
    if (name.endsWith(u')')) {
        const qsizetype open = name.lastIndexOf(u'(');
        if (open < 0) {
            return ColumnRole::Skip;
        }
        unit = name.mid(open + 1, name.size() - open - 2).trimmed();
        name = name.left(open).trimmed();
    } else if (const qsizetype comma = name.lastIndexOf(u','); comma >= 0) {
        unit = name.mid(comma + 1).trimmed();
        name = name.left(comma).trimmed();
    } else if (const qsizetype degree = name.lastIndexOf(u'°'); degree > 0) {
        // The degree sign stays in the unit: "Temp °F" gives "temp" and "°f". A caption that
        // begins with "°" is not split, as no name would be left.
        unit = name.mid(degree);
        name = name.left(degree).trimmed();
    }
    ColumnRole role = ColumnRole::Skip;
    for (const ImportColumnName& known : kColumnNames) {
        if (name == QString::fromUtf8(known.name).toCaseFolded()) {
            role = known.role;
            break;
        }
    }
    const auto parameter = RoleParameter(role);
    // A known name without a unit is taken to be in the journal's unit. Empty parentheses still
    // count as a unit, so "Ca ()" goes on and ends as Skip.
    if (!unit || role == ColumnRole::Skip) {
        return role;
    }
    if (!parameter) {
        return ColumnRole::Skip;  // a date, a time or a note with a unit is something else
    }
    // Only units the journal knows: a column in others (calcium in mmol/l)
    // would go in as numbers of the wrong size.
    for (const HeaderUnit& known : kHeaderUnits) {
        // Compares parameters, not roles, so a column named "KH" is tried against the units of Kh,
        // KhMilliequivalents and KhCaCO3 alike.
        if (RoleParameter(known.role) != parameter) {
            continue;
        }
        for (const char* text : known.units) {
            // The null test matters: a null pointer would become an empty QString and match the
            // empty unit of "Ca ()".
            if (text != nullptr && *unit == QString::fromUtf8(text)) {
                return known.role;
            }
        }
    }
    return ColumnRole::Skip;
}

QString ImportColumnCaption(const QString& header, int column) {
    constexpr qsizetype kChars = 40;
    QString caption = header.simplified();
    if (caption.size() > kChars) {
        // The ellipsis counts towards the limit: 41 characters become the first 39 and "…", 40 in
        // all.
        caption = caption.left(kChars - 1) + u'…';
    }
    return caption.isEmpty()
               ? QCoreApplication::translate("JournalImport", "Столбец %1").arg(column + 1)
               : caption;
}

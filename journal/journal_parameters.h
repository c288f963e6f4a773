#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The eight measured parameters, in the order of the table's columns.
enum class Parameter { Calcium, Kh, Magnesium, Nitrate, Phosphate, Salinity, Temperature, Ph };
inline constexpr int kParameterCount = 8;

struct ParameterInfo {
    const char* key;       // the database column and the settings key
    const char* caption;   // the column's caption in CSV files; shown through ShownCaption
    const char* editName;  // the entry form's field
    const char* unit;      // after the value in texts ("ppm"), may be empty
    double minValue;
    double maxValue;
    int decimals;      // of the entry form, the table and CSV
    double targetLow;  // the default target band
    double targetHigh;
};

inline constexpr std::array<ParameterInfo, kParameterCount> kParameters = {{
    {"ca", QT_TRANSLATE_NOOP("JournalParameters", "Ca (ppm)"), "JournalCaEdit", "ppm", 0, 2000, 0,
     400, 450},
    {"kh", QT_TRANSLATE_NOOP("JournalParameters", "KH (°dKH)"), "JournalKhEdit", "°dKH", 0, 40, 2,
     7.0, 9.0},
    {"mg", QT_TRANSLATE_NOOP("JournalParameters", "Mg (ppm)"), "JournalMgEdit", "ppm", 0, 3000, 0,
     1250, 1400},
    {"no3", QT_TRANSLATE_NOOP("JournalParameters", "NO3 (ppm)"), "JournalNo3Edit", "ppm", 0, 500, 2,
     2, 10},
    {"po4", QT_TRANSLATE_NOOP("JournalParameters", "PO4 (ppm)"), "JournalPo4Edit", "ppm", 0, 10, 3,
     0.03, 0.10},
    {"salinity", QT_TRANSLATE_NOOP("JournalParameters", "Соленость (psu)"), "JournalSalinityEdit",
     "psu", 0, 50, 2, 34.0, 35.5},
    {"temperature", QT_TRANSLATE_NOOP("JournalParameters", "Температура (°C)"), "JournalTempEdit",
     "°C", 0, 40, 1, 24.5, 26.5},
    {"ph", QT_TRANSLATE_NOOP("JournalParameters", "pH"), "JournalPhEdit", "", 5, 10, 2, 7.9, 8.4},
}};

inline const ParameterInfo& Info(Parameter parameter) {
    return kParameters[static_cast<int>(parameter)];
}

// The caption as the interface shows it, in the interface's language.
QString ShownCaption(const ParameterInfo& info);
inline QString ShownCaption(Parameter parameter) {
    return ShownCaption(Info(parameter));
}
// The caption without its unit ("Ca", "Соленость"), in the interface's
// language.
QString ShortCaption(Parameter parameter);

// The longest note, in characters.
inline constexpr int kMaxNoteLength = 1000;

// One test of the water. Dates are kept to the minute as the clock on the
// wall showed them: a "floating" date and time, held as a UTC QDateTime so
// that comparing and ordering them costs no time-zone look-up (a local
// QDateTime costs microseconds each, which 10,000 entries feel).
struct JournalEntry {
    qint64 id = 0;  // 0 for an entry not yet stored
    QDateTime taken;
    std::array<std::optional<double>, kParameterCount> values;
    QString note;

    std::optional<double> value(Parameter parameter) const {
        return values[static_cast<int>(parameter)];
    }
};

// What an entry brings to the entry that already holds its minute (a line of
// an import, or the entry form's): it fills that entry's empty values and its
// empty note; a value that differs from one already there, as the journal
// shows it, or another note, is not taken.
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

// A number as the journal shows it: the parameter's decimals and the given
// decimal separator.
QString FormatValue(double value, int decimals, const QString& separator);
// The entry's value of the parameter at `index` as the table and the entry
// form show it: its decimals; empty when it was not measured.
QString ValueText(const JournalEntry& entry, int index, const QString& separator);
// A number typed or read from a file: the separator given or "."; no
// exponent, no thousands separators. Nothing for any other text.
std::optional<double> ParseValue(const QString& text, const QString& separator);
// The text of a date in the database and in CSV files: "2026-12-17 08:30".
QString DateText(const QDateTime& taken);
// That text back; an invalid date for any other text (four digits of year
// from kFirstYear to kLastYear, a real calendar date, 00:00 to 23:59).
QDateTime DateFromText(const QString& text);
// The earliest and latest years a journal date may have.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2200;
// A journal date as a number: its toMSecsSinceEpoch() (the wall-clock time
// read as UTC), and back.
inline qint64 MsOf(const QDateTime& taken) {
    return taken.toMSecsSinceEpoch();
}
inline QDateTime DateOfMs(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}
// The wall-clock date and time of `taken` (local, UTC or with an offset), to
// the minute, as the journal keeps it.
QDateTime ToMinute(const QDateTime& taken);
// Now, as the journal keeps dates.
QDateTime JournalNow();
// A journal date as a local date and time (for the date field, and the
// exact time between two entries across a change of summer time).
QDateTime LocalTime(const QDateTime& taken);

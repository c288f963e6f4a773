#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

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
    int decimals;       // of the entry form, the table and CSV
    int dailyDecimals;  // of a fall a day (the consumption of Ca, KH and Mg)
    double targetLow;   // the default target band
    double targetHigh;
};

inline constexpr std::array<ParameterInfo, kParameterCount> kParameters = {{
    {"ca", QT_TRANSLATE_NOOP("JournalParameters", "Ca (ppm)"), "JournalCaEdit", "ppm", 0, 2000, 0,
     1, 400, 450},
    {"kh", QT_TRANSLATE_NOOP("JournalParameters", "KH (°dKH)"), "JournalKhEdit", "°dKH", 0, 40, 2,
     2, 7.0, 9.0},
    {"mg", QT_TRANSLATE_NOOP("JournalParameters", "Mg (ppm)"), "JournalMgEdit", "ppm", 0, 3000, 0,
     1, 1250, 1400},
    {"no3", QT_TRANSLATE_NOOP("JournalParameters", "NO3 (ppm)"), "JournalNo3Edit", "ppm", 0, 500, 2,
     2, 2, 10},
    {"po4", QT_TRANSLATE_NOOP("JournalParameters", "PO4 (ppm)"), "JournalPo4Edit", "ppm", 0, 10, 3,
     3, 0.03, 0.10},
    {"salinity", QT_TRANSLATE_NOOP("JournalParameters", "Соленость (psu)"), "JournalSalinityEdit",
     "psu", 0, 50, 2, 2, 34.0, 35.5},
    {"temperature", QT_TRANSLATE_NOOP("JournalParameters", "Температура (°C)"), "JournalTempEdit",
     "°C", 0, 40, 1, 1, 24.5, 26.5},
    {"ph", QT_TRANSLATE_NOOP("JournalParameters", "pH"), "JournalPhEdit", "", 5, 10, 2, 2, 7.9,
     8.4},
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

#pragma once

#include <QString>

class QLocale;

// The number and currency notation of the user's locale, read once at start
// and used for every number the program shows or reads.
struct LocaleSettings {
    enum CurrencyLayout { Before = 0, After = 1, BeforeWithBlank = 2, AfterWithBlank = 3 };

    QString decimalSeparator;
    QString thousandsSeparator;
    QString currencyString;
    CurrencyLayout currencyLayout = AfterWithBlank;
    int currencyDecimals = 2;

    // Settings of a locale; a locale without a currency string (C, POSIX)
    // gives the fixed Russian choice, so a Russian-language program never
    // shows "." by accident.
    static LocaleSettings FromLocale(const QLocale& locale);
    // ",", a blank, "₽" after the number with a blank between, 2 decimals.
    static LocaleSettings Russian();
};

// The settings in force. The first call reads the system locale unless
// SetAppLocale was called before.
const LocaleSettings& AppLocale();
void SetAppLocale(const LocaleSettings& settings);

// FormatFixed with the locale's decimal separator.
QString FormatFixedText(long double value, int precision, int digits);

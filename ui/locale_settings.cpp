/*
 * Holds the one set of number and currency notation in force and derives it from a QLocale.
 * AppLocale fills it from the system locale on first use unless SetAppLocale has already done so;
 * FormatFixedText reads it at each call, so a later SetAppLocale shows in the next number
 * formatted.
 */
#include "locale_settings.h"

#include <QLocale>
#include <optional>

#include "calc/format_fixed.h"

namespace {

std::optional<LocaleSettings>& Current() {
    static std::optional<LocaleSettings> settings;
    return settings;
}

bool IsBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

}  // namespace

LocaleSettings LocaleSettings::Russian() {
    LocaleSettings s;
    s.decimalSeparator = QStringLiteral(",");
    s.thousandsSeparator = QStringLiteral(" ");
    s.currencyString = QStringLiteral("₽");
    s.currencyLayout = AfterWithBlank;
    s.currencyDecimals = 2;
    return s;
}

LocaleSettings LocaleSettings::FromLocale(const QLocale& locale) {
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (symbol.isEmpty()) {
        return Russian();
    }
    LocaleSettings s;
    s.decimalSeparator = locale.decimalPoint();
    s.thousandsSeparator = locale.groupSeparator();
    s.currencyString = symbol;

    // QLocale has no accessor for the currency layout or its decimals; both
    // show in how it writes one unit of money.
    const QString sample = locale.toCurrencyString(1.0);
    const qsizetype at = sample.indexOf(symbol);
    const qsizetype one = sample.indexOf(locale.toString(1));
    // In "$1.00" the symbol stands at 0 and the digit at 1, so it comes before. In "1,00 ₽" they
    // stand at 5 and 0: after, with the blank at 4. A symbol not found counts as after, without a
    // blank.
    if (at >= 0 && one >= 0 && at < one) {
        const bool blank =
            at + symbol.size() < sample.size() && IsBlank(sample[at + symbol.size()]);
        s.currencyLayout = blank ? BeforeWithBlank : Before;
    } else {
        const bool blank = at > 0 && IsBlank(sample[at - 1]);
        s.currencyLayout = blank ? AfterWithBlank : After;
    }
    // Counts the digits after the separator: "1,00 ₽" gives 2, a sample without a separator 0.
    s.currencyDecimals = 0;
    const qsizetype point = sample.indexOf(s.decimalSeparator);
    if (point >= 0) {
        for (qsizetype i = point + s.decimalSeparator.size();
             i < sample.size() && sample[i].isDigit(); ++i) {
            ++s.currencyDecimals;
        }
    }
    return s;
}

const LocaleSettings& AppLocale() {
    auto& current = Current();
    if (!current) {
        current = LocaleSettings::FromLocale(QLocale::system());
    }
    return *current;
}

void SetAppLocale(const LocaleSettings& settings) {
    Current() = settings;
}

QString FormatFixedText(long double value, int precision, int digits) {
    return QString::fromStdString(
        FormatFixed(value, precision, digits, AppLocale().decimalSeparator.toStdString()));
}

/*
 * Writes and reads decimal numbers with a caller-chosen separator, going through "." internally in
 * both directions.
 */
#include "journal_numbers.h"

#include <array>
#include <charconv>
#include <cmath>

QString FormatValue(double value, int decimals, const QString& separator) {
    // Tests the value as rounded: -0.004 with 2 decimals gives -0.4, which rounds to zero, so the
    // minus sign is dropped.
    if (std::round(value * std::pow(10.0, decimals)) == 0) {
        value = 0;  // no "-0,00"
    }
    return QString::number(value, 'f', decimals).replace(u'.', separator);
}

std::optional<double> ReadNumber(QStringView text, QChar decimal) {
    text = text.trimmed();
    std::array<char, 64> digits{};
    if (text.isEmpty() || text.size() >= static_cast<qsizetype>(digits.size())) {
        return std::nullopt;
    }
    std::size_t length = 0;
    bool separator = false;
    bool anyDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            digits[length++] = static_cast<char>(c.unicode());
        } else if (c == decimal && !separator) {
            separator = true;
            // std::from_chars knows only ".", whatever the file or the locale uses. A second
            // separator falls through to the refusal below.
            digits[length++] = '.';
        } else if (c == u'-' && i == 0) {
            digits[length++] = '-';
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone "-" or separator, while ".5" and "5." pass.
    if (!anyDigit) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + length, value);
    if (error != std::errc() || end != digits.data() + length) {
        return std::nullopt;
    }
    return value;
}

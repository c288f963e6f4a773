#include "format_fixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 18;  // what a 64-bit mantissa carries
constexpr int kMaxDecimals = 18;

std::string ZeroText(int digits, std::string_view separator) {
    std::string text = "0";
    if (digits > 0) {
        text += separator;
        text.append(static_cast<std::size_t>(std::min(digits, kMaxDecimals)), '0');
    }
    return text;
}

}  // namespace

std::string FormatFixed(long double value, int precision, int digits,
                        std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    const int p = std::clamp(precision, 2, kSignificantDigits);
    if (value == 0) {
        return ZeroText(digits, decimalSeparator);
    }
    const bool negative = value < 0;

    // 17 digits after the point in scientific form are the 18 correctly
    // rounded significant digits: "d.ddddddddddddddddde+XX".
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, kSignificantDigits - 1);
    if (ec != std::errc{}) {
        return "NAN";  // cannot happen with a buffer of this size
    }
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t ePos = scientific.find('e');
    std::string mantissa;
    mantissa += scientific[0];
    mantissa += scientific.substr(2, ePos - 2);
    int exponent10 = 0;
    std::from_chars(scientific.data() + ePos + 1 + (scientific[ePos + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent10);
    // |value| = 0.d1d2... x 10^e
    int e = exponent10 + 1;

    const int k = std::min(e + digits, p);
    if (k < 0) {
        return ZeroText(digits, decimalSeparator);
    }
    std::string kept = mantissa.substr(0, static_cast<std::size_t>(k));
    if (k < kSignificantDigits && mantissa[static_cast<std::size_t>(k)] >= '5') {
        // One unit up in the last kept place, half away from zero.
        int i = k - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.assign(1, '1');  // the carry ran out of the first digit
            ++e;
        }
    }
    while (!kept.empty() && kept.back() == '0') {
        kept.pop_back();
    }
    if (kept.empty()) {
        return ZeroText(digits, decimalSeparator);
    }

    std::string text;
    if (negative) {
        text += '-';
    }
    if (e > p) {
        text += kept[0];
        if (kept.size() > 1) {
            text += decimalSeparator;
            text.append(kept, 1);
        }
        std::string power = std::to_string(e - 1);
        if (digits >= 1 && digits <= 4 && static_cast<int>(power.size()) < digits) {
            power.insert(0, static_cast<std::size_t>(digits) - power.size(), '0');
        }
        text += 'E';
        text += power;
        return text;
    }

    const auto digitAt = [&kept](int index) {
        return index >= 0 && index < static_cast<int>(kept.size())
                   ? kept[static_cast<std::size_t>(index)]
                   : '0';
    };
    if (e <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < e; ++i) {
            text += digitAt(i);
        }
    }
    if (digits > 0) {
        text += decimalSeparator;
        const int decimals = std::min(digits, kMaxDecimals);
        for (int i = 0; i < decimals; ++i) {
            text += digitAt(e + i);
        }
    }
    return text;
}

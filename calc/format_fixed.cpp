#include "format_fixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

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

// The digits are worked on in small arrays on the stack: results are shown
// on every press of a button, and a string per step would cost more than
// the conversion itself.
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
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, kSignificantDigits - 1);
    if (converted.ec != std::errc{}) {
        return "NAN";  // cannot happen with a buffer of this size
    }
    char mantissa[kSignificantDigits];
    mantissa[0] = buffer[0];
    std::memcpy(mantissa + 1, buffer + 2, kSignificantDigits - 1);
    const char* exponentText = buffer + 2 + (kSignificantDigits - 1) + 1;  // after the 'e'
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent10 = 0;
    std::from_chars(exponentText, converted.ptr, exponent10);
    // |value| = 0.d1d2... x 10^e
    int e = exponent10 + 1;

    const int k = std::min(e + digits, p);
    if (k < 0) {
        return ZeroText(digits, decimalSeparator);
    }
    char kept[kSignificantDigits];
    int keptCount = k;
    std::memcpy(kept, mantissa, static_cast<std::size_t>(k));
    if (k < kSignificantDigits && mantissa[k] >= '5') {
        // One unit up in the last kept place, half away from zero.
        int i = k - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept[0] = '1';  // the carry ran out of the first digit
            keptCount = 1;
            ++e;
        }
    }
    while (keptCount > 0 && kept[keptCount - 1] == '0') {
        --keptCount;
    }
    if (keptCount == 0) {
        return ZeroText(digits, decimalSeparator);
    }

    std::string text;
    text.reserve(48 + decimalSeparator.size());
    if (negative) {
        text += '-';
    }
    if (e > p) {
        text += kept[0];
        if (keptCount > 1) {
            text += decimalSeparator;
            text.append(kept + 1, static_cast<std::size_t>(keptCount - 1));
        }
        text += 'E';
        char power[16];
        const auto written = std::to_chars(power, power + sizeof power, e - 1);
        const int powerLength = static_cast<int>(written.ptr - power);
        if (digits >= 1 && digits <= 4 && powerLength < digits) {
            text.append(static_cast<std::size_t>(digits - powerLength), '0');
        }
        text.append(power, static_cast<std::size_t>(powerLength));
        return text;
    }

    const auto digitAt = [&](int index) {
        return index >= 0 && index < keptCount ? kept[index] : '0';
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

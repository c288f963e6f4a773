#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Check values as a reference prints them: a computed value is compared with
// the printed text at the printed precision.

// `value` written as `printed` is: with as many decimals, or as
// "1.421828137e-6" with as many digits, rounded to nearest.
inline std::string AsPrinted(long double value, const std::string& printed) {
    const std::size_t exponent = printed.find('e');
    const std::string mantissa = printed.substr(0, exponent);
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    char buffer[64];
    if (exponent == std::string::npos) {
        std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, value);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    return text.substr(0, e + 1) + std::to_string(std::stoi(text.substr(e + 1)));
}

struct Printed {
    const char* quantity;
    long double value;
    const char* printed;
};

inline void ExpectPrinted(const Printed& p) {
    EXPECT_EQ(AsPrinted(p.value, p.printed), p.printed) << p.quantity;
}

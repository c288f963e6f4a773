#pragma once

#include <string>
#include <string_view>

// Turns a result into the text a calculator shows: at most `precision`
// significant digits (limited to 2..18) and exactly `digits` decimal places,
// rounded half away from zero on the decimal digits. A value with more
// integer digits than the precision allows is written in a scientific layout
// ("1,2345679E8"). The decimal separator is the caller's (UTF-8).
// Non-finite values have no layout of their own: they come out as "INF",
// "-INF" or "NAN".
std::string FormatFixed(long double value, int precision, int digits,
                        std::string_view decimalSeparator);

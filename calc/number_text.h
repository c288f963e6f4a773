#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text rules of the numeric input fields, free of any toolkit so that they
// can be tested and fuzzed on their own. Texts are UTF-8; the decimal and
// thousands separators are the locale's.

// A decimal number in the locale's notation: optional sign, digits, the
// decimal separator, more digits, optional exponent ("E" or "e", optional
// sign, digits). No thousands separators, no "inf", "nan" or hexadecimal.
// Surrounding blanks are allowed. Values beyond the extended range do not
// parse; values too small for it read as zero.
std::optional<long double> ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// A decimal 32-bit integer with optional sign.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The amount typed into a money field: blanks and thousands separators are
// removed and both "." and "," count as the decimal separator. An empty text
// or a lone "-" reads as 0; anything else that is not a number gives nullopt.
std::optional<long double> ParseMoney(std::string_view text, std::string_view thousandsSeparator);

// Number of digits after the decimal point of a money text, as ParseMoney
// reads it (0 when it has no decimal point).
int MoneyDecimals(std::string_view text, std::string_view thousandsSeparator);

// Rounds to the nearest integer, ties to even (the default rounding mode).
long double RoundHalfEven(long double value);

/*
 * Reads typed numbers, each parser returning nullopt for text it refuses. ParseDecimal trims the
 * text, has Normalise check and rewrite it, and leaves the conversion to ReadExtended, of which
 * there is one version for MinGW and one for other compilers. ParseMoney first strips the text
 * with CleanMoney and then joins that path, while ParseInteger does its own digit arithmetic.
 */
#include "number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#ifdef __MINGW32__
#include <cerrno>
#include <clocale>
#include <cstdlib>
#endif

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Checks the grammar and rewrites the number in the "C" notation that
// std::from_chars reads (no leading '+', '.' as the decimal point).
std::optional<std::string> Normalise(std::string_view text, std::string_view separator) {
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    // Counts digits on both sides of the separator, so ",5" and "5," are numbers but a lone "," is
    // not.
    int mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        out += text[i++];
        ++mantissaDigits;
    }
    // An empty separator would match at any place, so it is left out and the number then has no
    // fraction.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        out += '.';
        i += separator.size();
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    // Either case is written as 'e', the letter ReadExtended searches for.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    // Anything left over, such as the "a" of "12a" or a blank between digits, refuses the whole
    // text.
    if (i != text.size()) {
        return std::nullopt;
    }
    return out;
}

enum class Range { Inside, Overflow, Underflow };

struct Read {
    long double value = 0;
    Range range = Range::Inside;
    bool whole = false;  // the whole text was read
};

#ifdef __MINGW32__
// MinGW's std::from_chars reads a long double through a double, losing the
// extended digits; its own strtold (gdtoa's) reads all 64 bits of the
// mantissa, rounded to nearest. It takes the decimal point of the C locale.
Read ReadExtended(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    if (point && *point && std::string_view(point) != ".") {
        const auto at = text.find('.');
        if (at != std::string::npos) {
            text.replace(at, 1, point);
        }
    }
    Read read;
    char* end = nullptr;
    // A successful call does not reset errno, so an old ERANGE would look like a fault of this
    // number.
    errno = 0;
    read.value = __mingw_strtold(text.c_str(), &end);
    read.whole = end == text.c_str() + text.size();
    if (errno == ERANGE) {
        read.range = std::isinf(read.value) ? Range::Overflow : Range::Underflow;
    }
    return read;
}
#else
Read ReadExtended(const std::string& text) {
    Read read;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read.value);
    read.whole = end == text.data() + text.size();
    // On this error from_chars leaves the value as it was, so the range alone tells the outcome.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: which one, the exponent's sign tells.
        const auto epos = text.find('e');
        // The search for '-' starts at the 'e' so that the sign of the number does not count:
        // "-1e9999" is an overflow, "1e-9999" an underflow.
        const bool tiny = epos != std::string::npos && text.find('-', epos) != std::string::npos;
        read.range = tiny ? Range::Underflow : Range::Overflow;
        read.whole = true;
    } else if (ec != std::errc{}) {
        read.whole = false;
    }
    return read;
}
#endif

std::optional<long double> ParseNormalised(const std::string& text) {
    const Read read = ReadExtended(text);
    if (read.range == Range::Overflow) {
        return std::nullopt;
    }
    if (read.range == Range::Underflow) {
        // Too small reads as zero.
        return text.front() == '-' ? -0.0L : 0.0L;
    }
    if (!read.whole) {
        return std::nullopt;
    }
    return read.value;
}

}  // namespace

std::optional<long double> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
    const auto normalised = Normalise(TrimBlanks(text), decimalSeparator);
    if (!normalised) {
        return std::nullopt;
    }
    return ParseNormalised(*normalised);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with no digits behind it is no number.
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Allows 2147483648, one more than the largest int32, because "-2147483648" is valid; the
        // positive one is refused further down. Stopping here also keeps a long row of digits from
        // overflowing the 64-bit magnitude.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// Removes blanks (plain, no-break and narrow no-break) and thousands
// separators, and turns ',' into '.'.
std::string CleanMoney(std::string_view text, std::string_view thousandsSeparator) {
    static constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool skipped = false;
        for (std::string_view blank : kBlanks) {
            if (text.substr(i, blank.size()) == blank) {
                i += blank.size();
                skipped = true;
                break;
            }
        }
        // A '.' or ',' is kept even when it is the thousands separator, since here it may be the
        // decimal point. With "'" as separator, "1'234,50" becomes "1234.50".
        if (!skipped && !thousandsSeparator.empty() && thousandsSeparator != "." &&
            thousandsSeparator != "," &&
            text.substr(i, thousandsSeparator.size()) == thousandsSeparator) {
            i += thousandsSeparator.size();
            skipped = true;
        }
        if (!skipped) {
            out += text[i] == ',' ? '.' : text[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

std::optional<long double> ParseMoney(std::string_view text, std::string_view thousandsSeparator) {
    const std::string clean = CleanMoney(text, thousandsSeparator);
    // An empty field or a lone minus counts as zero, though ParseDecimal would refuse both.
    if (clean.empty() || clean == "-") {
        return 0.0L;
    }
    return ParseDecimal(clean, ".");
}

// Counts the decimals as typed, zeros included: "1 234,50" gives 2, "12," and "12" give 0. The
// text is not checked as a number; counting stops at the first character that is no digit.
int MoneyDecimals(std::string_view text, std::string_view thousandsSeparator) {
    const std::string clean = CleanMoney(text, thousandsSeparator);
    const auto point = clean.find('.');
    if (point == std::string::npos) {
        return 0;
    }
    int count = 0;
    for (std::size_t i = point + 1; i < clean.size() && IsDigit(clean[i]); ++i) {
        ++count;
    }
    return count;
}

// Follows the current rounding mode, which by default is to nearest with ties to even: 2.5 gives 2
// and 3.5 gives 4.
long double RoundHalfEven(long double value) {
    return std::nearbyint(value);
}

// FormatFixed on any finite extended value, any precision and 0..18 decimal
// digits: the text must be one well-formed number, in the fixed layout
// (-?D+ or -?D+,D{digits}) or the scientific one (-?D[,D+]E D+).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/format_fixed.h"

namespace {

bool AllDigits(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to) {
        return false;
    }
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

bool WellFormed(const std::string& text, int digits) {
    std::size_t start = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        if (!AllDigits(text, e + 1, text.size())) {
            return false;
        }
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos) {
            return e == start + 1 && AllDigits(text, start, e);
        }
        return comma == start + 1 && AllDigits(text, start, comma) && AllDigits(text, comma + 1, e);
    }
    const std::size_t comma = text.find(',');
    if (digits == 0) {
        return comma == std::string::npos && AllDigits(text, start, text.size());
    }
    return comma != std::string::npos && AllDigits(text, start, comma) &&
           text.size() - comma - 1 == static_cast<std::size_t>(digits) &&
           AllDigits(text, comma + 1, text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(long double) + 2) {
        return 0;
    }
    long double value = 0;
    std::memcpy(&value, data, 10);  // the 80 bits of the x87 format
    if (!std::isfinite(value)) {
        return 0;  // the fault checks stop non-finite values before they are shown
    }
    const int precision = static_cast<std::int8_t>(data[sizeof(long double)]);
    const int digits = data[sizeof(long double) + 1] % 19;
    const std::string text = FormatFixed(value, precision, digits, ",");
    if (!WellFormed(text, digits)) {
        std::abort();
    }
    if (text == "-0" || text.rfind("-0,", 0) == 0) {
        // A negative zero result is written without its sign.
        if (text.find_first_not_of("-0,") == std::string::npos) {
            std::abort();
        }
    }
    return 0;
}

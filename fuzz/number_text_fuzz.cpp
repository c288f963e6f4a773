// The text rules of the numeric and money fields on any text: reading never
// fails or crashes, and a value written as a field writes it reads back to
// the same text when written again.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/format_fixed.h"
#include "calc/number_text.h"

namespace {

void CheckStable(long double value, int decimals) {
    if (!std::isfinite(value)) {
        std::abort();
    }
    const std::string once = FormatFixed(value, 15, decimals, ",");
    const auto again = ParseDecimal(once, ",");
    if (!again || FormatFixed(*again, 15, decimals, ",") != once) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int decimals = data[0] % 5;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto value = ParseDecimal(text, ",")) {
        CheckStable(*value, decimals);
    }
    if (const auto value = ParseDecimal(text, ".")) {
        CheckStable(*value, decimals);
    }
    if (const auto value = ParseInteger(text)) {
        // An integer field writes its value in plain decimal.
        if (ParseInteger(std::to_string(*value)) != value) {
            std::abort();
        }
    }
    if (const auto amount = ParseMoney(text, "\xC2\xA0")) {
        CheckStable(*amount, 2);
        MoneyDecimals(text, "\xC2\xA0");
    }
    return 0;
}

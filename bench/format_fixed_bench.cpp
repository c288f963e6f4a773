// FormatFixed against std::to_chars of the same long double in scientific
// form with 17 digits after the point (the conversion FormatFixed starts from).
#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

#include "calc/format_fixed.h"

namespace {

struct Call {
    long double value;
    int precision;
    int digits;
};

// Results as the pages write them: doses, volumes, watts, salinities, money.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls = {
        {55.381L, 8, 1},        {-55.381L, 8, 1},      {0.0L, 8, 1},         {198.838528L, 8, 2},
        {1000000, 8, 2},        {5463700000.0L, 8, 1}, {99999999.99L, 8, 2}, {268.72747L, 8, 0},
        {37.1826171875L, 8, 3}, {0.04L, 8, 1},         {78.84L, 15, 1},      {1.025L, 15, 4},
        {1450.875L, 18, 2},     {45.625L, 10, 1},      {1.0L / 3, 8, 2},     {1e20L, 15, 1},
    };
    return calls;
}

void BM_FormatFixed(benchmark::State& state) {
    const auto& calls = Calls();
    std::size_t i = 0;
    for (auto _ : state) {
        const Call& c = calls[i++ % calls.size()];
        benchmark::DoNotOptimize(FormatFixed(c.value, c.precision, c.digits, ","));
    }
}
BENCHMARK(BM_FormatFixed);

void BM_ToCharsScientific17(benchmark::State& state) {
    const auto& calls = Calls();
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        const Call& c = calls[i++ % calls.size()];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, c.value,
                                          std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_ToCharsScientific17);

}  // namespace

BENCHMARK_MAIN();

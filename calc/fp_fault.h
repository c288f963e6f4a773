#pragma once

#include <cfloat>
#include <stdexcept>

static_assert(
    LDBL_MANT_DIG == 64,
    "the calculations need the 80-bit extended long double (64-bit mantissa) of x86 GCC and Clang");

// A floating-point fault inside a calculation. The calculation stops at the
// faulting operation and the exception carries the message the user sees.
// Faults are found by explicit checks on each operation that can fault rather
// than by the FPU's sticky flags: the compiler may move arithmetic across a
// flag test, but never across a comparison of the result it needs.
class FloatingPointFault : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatingPointFault(Kind kind);

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// a / b, raising DivisionByZero for x / 0 and InvalidOperation for 0 / 0.
long double CheckedDivide(long double a, long double b);

// Checks the result of an operation on finite operands: infinity is an
// overflow, NaN an invalid operation. Returns the result unchanged.
long double Checked(long double result);

// Narrows to double as the FPU does on a store, raising Overflow when the
// value is beyond the double range.
double NarrowToDouble(long double value);

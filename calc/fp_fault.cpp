/*
 * Turns the infinities and NaNs that arithmetic leaves behind into exceptions. CheckedDivide tests
 * its divisor first and sends the quotient through Checked; NarrowToDouble passes its argument
 * through Checked before the range test. Each fault takes its user message from its kind when it
 * is built.
 */
#include "fp_fault.h"

#include <cmath>
#include <limits>

namespace {

const char* MessageOf(FloatingPointFault::Kind kind) {
    switch (kind) {
        case FloatingPointFault::Kind::DivisionByZero:
            return "Floating point division by zero";
        case FloatingPointFault::Kind::InvalidOperation:
            return "Invalid floating point operation";
        case FloatingPointFault::Kind::Overflow:
            return "Floating point overflow";
    }
    return "Floating point error";
}

}  // namespace

FloatingPointFault::FloatingPointFault(Kind kind)
    : std::runtime_error(MessageOf(kind)), kind_(kind) {}

long double CheckedDivide(long double a, long double b) {
    // Tested before dividing, because x / 0 gives infinity, which Checked would report as an
    // overflow. Negative zero counts too, and NaN / 0 is an invalid operation.
    if (b == 0) {
        throw FloatingPointFault(a == 0 || std::isnan(a)
                                     ? FloatingPointFault::Kind::InvalidOperation
                                     : FloatingPointFault::Kind::DivisionByZero);
    }
    return Checked(a / b);
}

long double Checked(long double result) {
    if (std::isnan(result)) {
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
    }
    if (std::isinf(result)) {
        throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
    }
    return result;
}

double NarrowToDouble(long double value) {
    // NaN fails the comparison below, so without this check it would reach the final cast.
    Checked(value);
    if (std::fabs(value) > std::numeric_limits<double>::max()) {
        // Values between DBL_MAX and the next power of two still round to
        // DBL_MAX; anything that rounds beyond it overflows.
        const double narrowed = static_cast<double>(value);
        if (std::isinf(narrowed)) {
            throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
        }
        return narrowed;
    }
    return static_cast<double>(value);
}

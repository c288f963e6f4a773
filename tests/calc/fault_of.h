#pragma once

#include <string>

#include "calc/fp_fault.h"

// The message of the floating-point fault a computation raises, or "no fault".
template <typename F>
std::string FaultOf(F&& computation) {
    try {
        computation();
    } catch (const FloatingPointFault& fault) {
        return fault.what();
    }
    return "no fault";
}

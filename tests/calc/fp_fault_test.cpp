/*
 * Hands each faulty calculation to FaultOf as a lambda and compares the text that comes back, "no
 * fault" meaning it ended normally.
 */
#include "calc/fp_fault.h"

#include <gtest/gtest.h>

#include <limits>

#include "fault_of.h"

namespace {

TEST(FloatingPointFault, ChecksNameTheFault) {
    EXPECT_EQ(FaultOf([] { CheckedDivide(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { CheckedDivide(-3, 0); }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { CheckedDivide(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] { Checked(std::numeric_limits<long double>::max() * 9); }),
              "Floating point overflow");
    // 1e309 fits the extended range but passes the largest double, about 1.8e308, so the narrowing
    // overflows.
    EXPECT_EQ(FaultOf([] { NarrowToDouble(1e309L); }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { CheckedDivide(1, 4); }), "no fault");
    EXPECT_EQ(CheckedDivide(1, 4), 0.25L);
    EXPECT_EQ(NarrowToDouble(1.5L), 1.5);
}

}  // namespace

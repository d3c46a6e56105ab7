/*
 * Checks the version text read from the simulated library: the single injected failure turns one
 * reading into zeros, and the next reading succeeds again.
 */
#include <gtest/gtest.h>

#include "sdk/core/native/NativeVersion.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

TEST(NativeVersionTest, ReadsTheLibrarysVersionAndZerosWhenTheCallWroteNothing) {
    zvsim::Simulator::Instance().Reset();
    EXPECT_EQ(NativeVersion::GetVersion(), "1.0.0");
    zvsim::Simulator::Instance().InjectFailure("ZVGetVersion", ZV_FAILURE, 1);
    EXPECT_EQ(NativeVersion::GetVersion(), "0.0.0");
    EXPECT_EQ(ZVVersionInfo::GetVersion(), "1.0.0");
}

}  // namespace
}  // namespace dirudu

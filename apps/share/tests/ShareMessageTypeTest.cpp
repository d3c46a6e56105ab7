#include <gtest/gtest.h>

#include <vector>

#include "apps/share/signals/ShareData.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

// The share kinds and the signals' share types convert both ways; the odd ones are logged by name
// (a kind) or number (a signal's type).
TEST(ShareMessageTypeTest, KindsAndSignalTypesConvertAndTheOddOnesAreLogged) {
    engine::Host host;
    testing::LogCapture log;
    const struct {
        ShareType kind;
        std::int16_t type;
    } kinds[] = {{ShareType::None, 20001}, {ShareType::Web, 20001}, {ShareType::Cycling, 20010},
                 {ShareType::ThirdObserver, 20001}, {ShareType::Length, 20001}};
    for (const auto& row : kinds) EXPECT_EQ(ShareMessageType::ConvertShareMessageType(row.kind), row.type);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[Warning][share] ConvertShareMessageType Length"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogType::Warning, "ConvertShareMessageType"), 1) << "only the count marker";

    EXPECT_EQ(ShareMessageType::ConvertShareType(20001), ShareType::Web);
    EXPECT_EQ(ShareMessageType::ConvertShareType(20010), ShareType::Cycling);
    EXPECT_EQ(ShareMessageType::ConvertShareType(7), ShareType::None);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Error][share] ConvertShareType error! 7"), 1);
}

}  // namespace
}  // namespace dirudu

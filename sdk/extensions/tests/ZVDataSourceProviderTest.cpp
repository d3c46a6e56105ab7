/*
 * Checks, without a running SDK, the head pose cache of the web bridge and the byte record that
 * carries a controller's state. Asking for the pose of a time also stores it under that time. A
 * later lookup discards the entries older than the time asked for and takes out the match, so
 * lookups have to come in rising time order. The last test works the cache from two threads at
 * once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "sdk/core/display/SystemInputState.h"
#include "sdk/extensions/webbridge/WebXRController.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"

namespace dirudu {
namespace {

TEST(ZVDataSourceProviderTest, TheCacheKeepsElevenPosesAndAMissDropsOnlyOlderOnes) {
    ZVDataSourceProvider provider;
    // Times 100 to 1200 make twelve poses for eleven places, so the last one pushes out the pose
    // of 100.
    for (std::int64_t t = 1; t <= 12; ++t) provider.getHeadPose(t * 100);
    EXPECT_EQ(provider.CacheCount(), 11u) << "t1 went when t12 came";
    engine::Pose pose;
    EXPECT_FALSE(provider.GetCachePoseByTime(100, pose)) << "t1 was dropped";
    EXPECT_EQ(provider.CacheCount(), 11u) << "nothing older than t1";
    EXPECT_FALSE(provider.GetCachePoseByTime(450, pose));
    EXPECT_EQ(provider.CacheCount(), 8u) << "t2 to t4 are older than the time asked for, t5 to t12 stay";
    // A hit removes its own entry too: 500 goes, and the seven from 600 to 1200 are left.
    EXPECT_TRUE(provider.GetCachePoseByTime(500, pose));
    EXPECT_EQ(provider.CacheCount(), 7u);
    EXPECT_TRUE(provider.GetCachePoseByTime(1200, pose)) << "t6 to t11 are taken on the way";
    EXPECT_EQ(provider.CacheCount(), 0u);
}

TEST(ZVDataSourceProviderTest, WithoutARunningSdkThePoseIsTheIdentityAndNoTimeIsRecommended) {
    ZVDataSourceProvider provider;
    EXPECT_EQ(provider.getRecommendedTimeNanos(), 0);
    const std::array<float, 16> head = provider.getHeadPose(5);
    const std::array<float, 16> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(std::abs(head[i]), identity[i]) << i;
    engine::Pose pose;
    EXPECT_TRUE(provider.GetCachePoseByTime(5, pose));
    EXPECT_EQ(pose.position, engine::Vector3::zero);
}

// Two flag bytes and fourteen floats of four bytes make 2 + 14 x 4 = 58. The floats start at
// offset 2 and are not aligned, so they are put together byte by byte.
TEST(ZVDataSourceProviderTest, TheControllerRecordIsFiftyEightLittleEndianBytesInTheirOrder) {
    WebXRController controller;
    SystemInputState buttons;
    buttons.buttons = {true, false, true};
    controller.UpdateData(true, true, {1.5f, -2, 3}, engine::Quaternion(0.1f, 0.2f, 0.3f, 0.9f), {0.25f, -0.5f}, buttons);
    const auto& record = controller.Serialize();
    ASSERT_EQ(record.size(), 58u);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 1);
    auto at = [&](std::size_t offset) {
        std::uint32_t bits = record[offset] | record[offset + 1] << 8 | record[offset + 2] << 16 |
                             static_cast<std::uint32_t>(record[offset + 3]) << 24;
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    };
    EXPECT_FLOAT_EQ(at(2), 1.5f);
    EXPECT_FLOAT_EQ(at(6), -2);
    EXPECT_FLOAT_EQ(at(14), -0.1f) << "the orientation's x and y are negated";
    EXPECT_FLOAT_EQ(at(18), -0.2f);
    EXPECT_FLOAT_EQ(at(22), 0.3f);
    EXPECT_FLOAT_EQ(at(26), 0.9f);
    EXPECT_FLOAT_EQ(at(30), 0.25f);
    EXPECT_FLOAT_EQ(at(34), -0.5f);
    const float expected[] = {1, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(at(38 + 4 * static_cast<std::size_t>(i)), expected[i]) << i;

    WebXRController copy;
    ASSERT_TRUE(copy.DeSerialize(record.data(), record.size()));
    EXPECT_TRUE(copy.Equals(controller));
    EXPECT_FALSE(copy.DeSerialize(record.data(), 57)) << "a short record is refused";
    // The refused record has left the earlier contents as they were.
    EXPECT_TRUE(copy.Equals(controller));
}

TEST(ZVDataSourceProviderTest, TheDrawingThreadCachesWhileTheMainThreadLooksUp) {
    ZVDataSourceProvider provider;
    std::thread drawing([&] {
        for (std::int64_t t = 1; t <= 2000; ++t) provider.getHeadPose(t);
    });
    engine::Pose pose;
    // How far the drawing thread has come is open at each lookup, so hits and misses are not
    // checked; the limit of eleven holds whatever the timing.
    for (std::int64_t t = 1; t <= 2000; t += 7) provider.GetCachePoseByTime(t, pose);
    drawing.join();
    EXPECT_LE(provider.CacheCount(), 11u);
}

}  // namespace
}  // namespace dirudu

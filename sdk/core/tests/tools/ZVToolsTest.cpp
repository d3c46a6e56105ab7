/*
 * Checks the time and path helpers of ZVTools and the refill and order rules of ObjectPool. The
 * time stamp test changes the time zone of the whole process and puts it back, and the path test
 * needs a host and a call to Init before it reads any path.
 */
#include "sdk/core/tools/ZVTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "sdk/core/tools/ObjectPool.h"

namespace dirudu {
namespace {

TEST(ZVToolsTest, DurationsReadAsHoursMinutesAndSecondsWithUnboundedHours) {
    // Milliseconds are cut, not rounded, so 59'999 gives 59 seconds. Hours do not wrap at a day,
    // and the last case works out as 2'147'483 s = 596 h + 31 min + 23 s.
    const struct {
        std::int64_t Ms;
        const char* Text;
    } cases[] = {
        {0, "00:00:00"},         {59'999, "00:00:59"},        {600'000, "00:10:00"},
        {3'600'000, "01:00:00"}, {3'723'000, "01:02:03"},     {36'000'000, "10:00:00"},
        {90'000'000, "25:00:00"}, {2'147'483'647, "596:31:23"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVTools::GetTimeByMSeconds(c.Ms), c.Text) << c.Ms;
}

TEST(ZVToolsTest, TimeStampsCountFromTheEpochInUniversalTime) {
    // A zone far from UTC: a local-time stamp would be eight hours off.
    const char* before = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer hold the old value after setenv.
    const std::string saved = before ? before : "";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto from = static_cast<std::uint64_t>(now());
    const std::uint64_t stamp = ZVTools::GetTimeStamp();
    const auto to = static_cast<std::uint64_t>(now()) + 1;
    // The zone is put back before the checks, and removed again if it was not set at the start.
    if (before) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    EXPECT_GE(stamp, from);
    EXPECT_LE(stamp, to);
    // The nanosecond stamp moves in steps of whole milliseconds.
    EXPECT_EQ(ZVTools::GetTimeStampNanos() % 1'000'000, 0u);
}

TEST(ZVToolsTest, PathsFollowThePersistentFolderTakenAtInit) {
    engine::Host host;
    ZVTools::Init();
    EXPECT_EQ(ZVTools::persistentDataPath(), engine::Application::persistentDataPath());
    EXPECT_EQ(ZVTools::GetTrackingImageDataGenPath(), engine::Application::persistentDataPath() + "/TrackingImageData/");
    EXPECT_EQ(ZVTools::GetStreamingAssetsPath(), "jar:file://" + engine::Application::dataPath() + "!/assets/");
    EXPECT_EQ(ZVTools::GetSdcardPath(), "file:///storage/emulated/0/");
}

// Counts how many were made.
struct Counted {
    Counted() { ++s_Made; }
    static inline int s_Made = 0;
    int Value = 0;
};

TEST(ObjectPoolTest, AnEmptyQueueIsRefilledWithAHundredAndObjectsComeBackInOrder) {
    ObjectPool pool;
    pool.Get<Counted>();
    EXPECT_EQ(Counted::s_Made, 100);
    // The first Get made 100 and handed out one, so these 99 empty the queue and the next Get
    // makes another hundred.
    for (int i = 0; i < 99; ++i) pool.Get<Counted>();
    EXPECT_EQ(Counted::s_Made, 100) << "99 were left";
    pool.Get<Counted>();
    EXPECT_EQ(Counted::s_Made, 200);

    // The second refill left 99 objects behind. Without Clear the Gets below would meet those,
    // with Value 0, before a and b.
    pool.Clear();
    Counted a;
    a.Value = 1;
    Counted b;
    b.Value = 2;
    pool.Put(a);
    pool.Put(b);
    pool.Put(a);  // unchecked: handed out twice
    EXPECT_EQ(pool.Get<Counted>().Value, 1);
    EXPECT_EQ(pool.Get<Counted>().Value, 2);
    EXPECT_EQ(pool.Get<Counted>().Value, 1);
    // A queue of another type is its own.
    EXPECT_EQ(pool.Get<std::string>(), "");
}

}  // namespace
}  // namespace dirudu

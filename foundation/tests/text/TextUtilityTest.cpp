/*
 * Covers the small text helpers: type names, byte sizes, clock text, time stamps and random
 * numbers. Most tests compare fixed inputs with exact results. The time stamp test needs a known
 * time zone, which the LocalZone fixture sets for the process and puts back afterwards, and the
 * random test can check only ranges and kept elements.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include "foundation/text/ConversionUtility.h"
#include "foundation/text/RandomHelper.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/Text.h"
#include "foundation/text/TypeName.h"
#include "foundation/text/ZelvoTool.h"

namespace dirudu {
namespace sample {
struct Widget {};
}  // namespace sample

namespace {

TEST(StringUtility, GetFullNameJoinsTypeAndName) {
    EXPECT_EQ(StringUtility::GetFullName<sample::Widget>(""), "dirudu.sample.Widget");
    // A null name counts as an empty one, and neither leaves a trailing dot.
    EXPECT_EQ(StringUtility::GetFullName<sample::Widget>(nullptr), "dirudu.sample.Widget");
    EXPECT_EQ(Text::GetFullName<sample::Widget>("x"), "dirudu.sample.Widget.x");
    try {
        StringUtility::GetFullName(nullptr, "x");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Type is invalid.");
    }
    EXPECT_EQ(TypeShortName<sample::Widget>(), "Widget");
}

TEST(StringUtility, GetByteLengthStringPicksTheUnit) {
    // The unit changes exactly at each power of 1024. 1048575 is one byte short of a megabyte, so
    // it stays in KB and rounds up to 1024.00. Negative sizes such as -5 stay in bytes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {-5, "-5 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {std::int64_t{3} << 30, "3.00 GB"},
        {std::int64_t{1} << 40, "1.00 TB"},
        {std::int64_t{1} << 50, "1.00 PB"},
        {std::int64_t{1} << 61, "2.00 EB"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(StringUtility::GetByteLengthString(bytes), expected) << bytes;
        EXPECT_EQ(Text::GetByteLengthString(bytes), expected) << bytes;
    }
}

TEST(ZelvoTool, GetTimeByMSecondsWritesTwoDigitFields) {
    // 3723000 ms is 1 h, 2 min and 3 s. Hours do not wrap at a day, so 90000000 gives 25, and part
    // seconds are dropped: 59999 gives 59.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {3723000, "01:02:03"},
        {36610000, "10:10:10"},
        {90000000, "25:00:00"},
        {59999, "00:00:59"},
    };
    for (const auto& [ms, expected] : cases) EXPECT_EQ(ZelvoTool::GetTimeByMSeconds(ms), expected) << ms;
    EXPECT_EQ(ZelvoTool::GetZelvoResPath(), "file:///storage/emulated/0/ZVResource");
}

class LocalZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied at once, because setenv below may invalidate the pointer from getenv. The
        // separate flag tells an unset variable from an empty one.
        if (tz != nullptr) m_Saved = tz;
        m_HadZone = tz != nullptr;
        setenv("TZ", "UTC-8", 1);  // POSIX form: eight hours east of UTC, no daylight saving
        tzset();
    }
    void TearDown() override {
        if (m_HadZone) setenv("TZ", m_Saved.c_str(), 1);
        else unsetenv("TZ");
        // The C library has to read TZ again, or later tests would keep the zone set here.
        tzset();
    }

private:
    std::string m_Saved;
    bool m_HadZone = false;
};

TEST_F(LocalZone, UnixTimeStampToDateTimeIsShownInLocalTime) {
    using namespace std::chrono;
    const LocalDateTime epoch = ConversionUtility::UnixTimeStampToDateTime(std::int64_t{0});
    EXPECT_EQ(epoch, local_days(year(1970) / 1 / 1) + hours(8));
    const LocalDateTime later = ConversionUtility::UnixTimeStampToDateTime(86400.25);
    // 86400.25 seconds are one day and a quarter second, so the fraction must survive as 250 ms.
    EXPECT_EQ(later, local_days(year(1970) / 1 / 2) + hours(8) + milliseconds(250));
}

TEST(RandomHelper, StaysInRangeAndShuffleKeepsTheElements) {
    RandomHelper random;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is excluded: the possible values are -3 to 3.
        const int value = random.GetRandomInt(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        const double d = random.GetRandomDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // Equal bounds leave no value below the upper one, yet they return the bound; only reversed
    // bounds throw.
    EXPECT_EQ(random.GetRandomInt(5, 5), 5);
    EXPECT_THROW(random.GetRandomInt(5, 4), std::invalid_argument);

    std::array<int, 20> values{};
    std::iota(values.begin(), values.end(), 0);
    random.GetRandomArray(std::span<int>(values));
    // Sorting a copy back to 0 to 19 proves that nothing was lost or doubled. It does not prove
    // that the order changed.
    std::array<int, 20> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
    // An empty span has to be accepted without an exception.
    random.GetRandomArray(std::span<int>());
}

}  // namespace
}  // namespace dirudu

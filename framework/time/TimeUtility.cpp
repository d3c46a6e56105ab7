#include "framework/time/TimeUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace dirudu {

namespace {

std::string TwoDigits(int value) {
    const int magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

const DateTime TimeUtility::BaseTime(1970, 1, 1);

void TimeUtility::Init() {
    if (engine::Ref<TimeUtility> clock = Instance())
        clock->m_Time = 0.0f;
}

float TimeUtility::UnscaledTime() {
    engine::Ref<TimeUtility> clock = Instance();
    return clock ? clock->m_Time : 0.0f;
}

std::int64_t TimeUtility::UnscaledTimeL() {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(UnscaledTime()));
}

std::int64_t TimeUtility::ConvertDateTimeToUnixTime(const DateTime& date) {
    const DateTime utc = date.Kind() == DateTimeKind::Utc ? date : DateTime(date.Ticks(), DateTimeKind::Local).ToUniversalTime();
    return (utc.Ticks() - BaseTime.Ticks()) / DateTime::TicksPerSecond;
}

DateTime TimeUtility::ConvertUnixTimeToDateTime(std::int64_t seconds) {
    const std::int64_t ticks = DateTime::ScaleTicks(seconds, DateTime::TicksPerSecond);
    return DateTime(BaseTime.Ticks(), DateTimeKind::Utc).AddTicks(ticks).ToLocalTime();
}

std::string TimeUtility::TimeToString(int seconds) {
    if (seconds < 3600)
        return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

void TimeUtility::Update() {
    const float scale = engine::Time::timeScale();
    // Frame time over the time scale is the (capped) unscaled frame time; at a scale of 0 that
    // quotient would be 0/0, so the same value is taken directly.
    m_Time += scale > 0.0f ? engine::Time::deltaTime() / scale
                           : std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
}

} // namespace dirudu

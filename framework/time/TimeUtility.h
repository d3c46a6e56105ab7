#pragma once

#include <cstdint>
#include <string>

#include "foundation/singleton/Singleton.h"
#include "framework/time/DateTime.h"

namespace dirudu {

// The application's own clock (seconds of frame time since Init), and conversions between
// dates, Unix seconds and the "mm:ss" / "hh:mm:ss" texts of media positions.
class TimeUtility : public Singleton<TimeUtility> {
public:
    // 1970-01-01 00:00:00.
    static const DateTime BaseTime;

    // Creates the clock when needed and starts it at 0.
    static void Init();
    // The clock; 0 when it cannot be had (the application is quitting).
    static float UnscaledTime();
    // The clock rounded to a whole second, halves to even.
    static std::int64_t UnscaledTimeL();

    // Unix seconds of a date, whole seconds toward zero. A UTC date is converted as it is;
    // any other is a wall-clock time of the device's time zone.
    static std::int64_t ConvertDateTimeToUnixTime(const DateTime& date);
    // The local date and time of Unix seconds in the device's time zone; std::out_of_range
    // outside the calendar.
    static DateTime ConvertUnixTimeToDateTime(std::int64_t seconds);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on; two digits are the minimum width.
    static std::string TimeToString(int seconds);

    float Now() const { return m_Time; }
    void Update() override;

private:
    float m_Time = 0.0f;
};

} // namespace dirudu

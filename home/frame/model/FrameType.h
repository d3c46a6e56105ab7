#pragma once

namespace dirudu {

// The kind of a frame on the home wall. The names also find each kind's view template, so they
// are spelled as they stand; the configuration names a kind by the same text, matched exactly.
enum class FrameType : int {
    Unknown = 0,
    WrapAppInfo = 1,
    Recommend = 2,
    SysWeather = 3,
    SysTime = 4,
    SysMsgBox = 5,
    SysWeekDay = 6,
    SysBrightness = 7,
    SysVolume = 8,
    SysSearch = 9,
    SysPhotos = 10,
    SysDigitalPet = 11,
    // The configuration cannot name it.
    SysRecommandWindow = 12,
};

// The enumerator's name; "Unknown" for values outside the enumeration.
const char* ToString(FrameType type);

}  // namespace dirudu

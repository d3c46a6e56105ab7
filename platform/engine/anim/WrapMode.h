#pragma once

namespace engine {

// What a clip does at its end. Default defers to the clip (and a clip's Default means Once);
// Once (= Clamp) ends playback, leaving the last pose; Loop starts over; PingPong runs back and
// forth; ClampForever keeps playing the last pose.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace engine

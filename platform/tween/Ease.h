#pragma once

namespace tween {

// Shapes of a tween's progress over its duration. Every ease maps 0 to 0 and 1 to 1; Back eases
// overshoot in between. Unset stands for the library default (TweenManager::defaultEase).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    // Flashes: the value swings between start and end an odd number of times (3 by default) and
    // ends at the end value; In/Out/InOut warp the time of the swings (slow first, slow last, both).
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Overshoot of the Back eases and swing count of the Flash eases when a tween gives none.
inline constexpr float kDefaultBackOvershoot = 1.70158f;
inline constexpr int kDefaultFlashCount = 3;

// The eased progress at t in [0, 1] (t outside is clamped). parameter < 0 takes the default
// overshoot or flash count; other eases ignore it. Unset evaluates as the library default, OutQuad.
float Evaluate(Ease ease, float t, float parameter = -1.0f);

const char* EaseName(Ease ease);

}  // namespace tween

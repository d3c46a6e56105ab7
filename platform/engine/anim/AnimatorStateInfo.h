#pragma once

#include <string_view>

namespace engine {

// Where a layer of an Animator is: its state by the hash of its short name and of its full path
// ("<layer>.<state>"), and the normalised time (whole loops in the integer part; non-looping
// states keep counting past 1 while their last pose holds).
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

}  // namespace engine

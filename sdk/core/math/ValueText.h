#pragma once
// Engine values as log text, formatted only when their line is written: pass them as arguments.
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"

namespace dirudu {

// "(x, y, z)" with the given decimals.
struct Vector3Text {
    const engine::Vector3& Value;
    int Decimals = 4;
    std::string ToString() const;
};

// "(x, y, z, w)".
struct QuaternionText {
    const engine::Quaternion& Value;
    int Decimals = 4;
    std::string ToString() const;
};

// "((x, y, z), (x, y, z, w))".
struct PoseText {
    const engine::Pose& Value;
    int Decimals = 4;
    std::string ToString() const;
};

// Four rows of tab-separated entries with five decimals, one line each.
struct MatrixText {
    const engine::Matrix4x4& Value;
    std::string ToString() const;
};

}  // namespace dirudu

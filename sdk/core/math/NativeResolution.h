#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace dirudu {

// A display's or camera's size in pixels.
struct NativeResolution {
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr NativeResolution() = default;
    constexpr NativeResolution(std::int32_t w, std::int32_t h) : width(w), height(h) {}
    // Both floats truncated towards zero.
    explicit NativeResolution(const engine::Vector2& size)
        : width(static_cast<std::int32_t>(size.x)), height(static_cast<std::int32_t>(size.y)) {}

    // Each side times the factor, truncated towards zero.
    NativeResolution operator*(float aspect) const {
        return {static_cast<std::int32_t>(static_cast<float>(width) * aspect),
                static_cast<std::int32_t>(static_cast<float>(height) * aspect)};
    }
    bool operator==(const NativeResolution&) const = default;

    // "width:{0} height:{1}".
    std::string ToString() const;
};

static_assert(sizeof(NativeResolution) == 8);

}  // namespace dirudu

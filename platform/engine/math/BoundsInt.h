/*
 * Describes an integer box by its minimum corner and size and derives the opposite corner when
 * asked.
 */
#pragma once

#include "engine/math/Vector3Int.h"

namespace engine {

// An integer box from its minimum corner, in cells.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(const Vector3Int& p, const Vector3Int& s) : position(p), size(s) {}

    constexpr Vector3Int Min() const { return position; }
    // Lies one past the last cell: position 2 and size 3 cover cells 2, 3 and 4, and Max is 5.
    constexpr Vector3Int Max() const { return {position.x + size.x, position.y + size.y, position.z + size.z}; }
};

constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.size.x == b.size.x && a.size.y == b.size.y && a.size.z == b.size.z;
}

} // namespace engine

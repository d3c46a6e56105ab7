#pragma once

#include <string>

#include "engine/math/Vector2Int.h"

namespace dirudu::slot_blocks {

// "(x, y)", for the logs.
inline std::string Describe(const engine::Vector2Int& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// A block has at least one column and one row.
inline bool ValidSize(const engine::Vector2Int& size) { return size.x > 0 && size.y > 0; }

// Walks the block at pos, size.x columns by size.y rows, column by column, handing visit each slot
// find gives while visit answers true; false at the first slot outside the layout or visit's no.
template <class Find, class Visit>
bool EachSlot(const engine::Vector2Int& pos, const engine::Vector2Int& size, Find find, Visit visit) {
    for (long long dx = 0; dx < size.x; ++dx)
        for (long long dy = 0; dy < size.y; ++dy) {
            auto* slot = find(pos.x + dx, pos.y + dy);
            if (!slot || !visit(*slot)) return false;
        }
    return true;
}

}  // namespace dirudu::slot_blocks

#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "sdk/core/math/NativeVector3f.h"

namespace dirudu {

// A packed 3x3 matrix stored column by column (camera intrinsics).
struct NativeMat3f {
    NativeVector3f column0;
    NativeVector3f column1;
    NativeVector3f column2;

    constexpr NativeMat3f() = default;
    NativeMat3f(const engine::Vector3& vec0, const engine::Vector3& vec1, const engine::Vector3& vec2)
        : column0(vec0), column1(vec1), column2(vec2) {}

    // Three zero columns, not the unit matrix: its users fill every entry themselves.
    static const NativeMat3f identity;

    // Row i of column j; a column outside 0..2 reads -1, a row outside 0..2 reads as
    // NativeVector3f's indexer does (-1).
    float operator()(int row, int column) const;
    // Writes row i of column j; out-of-range rows or columns write nothing.
    void Set(int row, int column, float value);
    // Index 0..8: row index / 3 of column index % 3; std::out_of_range "Invalid matrix index!"
    // for any other.
    float operator[](int index) const;
    void Set(int index, float value);

    // "column0:{0}\ncolumn1:{1}\ncolumn2:{2}\n".
    std::string ToString() const;
};

static_assert(sizeof(NativeMat3f) == 36);

}  // namespace dirudu

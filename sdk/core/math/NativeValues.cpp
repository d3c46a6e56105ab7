// The packed value types: indexers and text forms.
#include <stdexcept>

#include "foundation/text/StringUtility.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/math/NativeResolution.h"
#include "sdk/core/math/NativeVector2f.h"
#include "sdk/core/math/NativeVector3f.h"
#include "sdk/core/math/NativeVector4f.h"
#include "sdk/core/math/ZVDistortionParams.h"

namespace dirudu {

namespace {

constexpr const char* kInvalidMatrixIndex = "Invalid matrix index!";

}  // namespace

// ------------------------------------------------------------------ vectors

std::string NativeVector2f::ToString() const { return StringUtility::Format("x:{0}, y:{1}", X, Y); }

// All zeros despite the name: neutral for adding, not for scaling.
const NativeVector3f NativeVector3f::identity{0.0f, 0.0f, 0.0f};

float NativeVector3f::operator[](int index) const {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        case 2: return Z;
        // -1 can also be a real component, so a caller can't tell a bad index from a value.
        default: return -1.0f;
    }
}

void NativeVector3f::Set(int index, float value) {
    switch (index) {
        case 0: X = value; break;
        case 1: Y = value; break;
        case 2: Z = value; break;
        default: break;
    }
}

std::string NativeVector3f::ToString() const { return StringUtility::Format("x:{0}, y:{1}, z:{2}", X, Y, Z); }

std::string NativeVector4f::ToString() const { return StringUtility::Format("{0}, {1}, {2}, {3}", {X, Y, Z, W}); }

// ------------------------------------------------------------------ 3x3

const NativeMat3f NativeMat3f::identity{};

// The column is checked here and the row by the vector's indexer: (3, 0) reads column0[3], which
// is -1.
float NativeMat3f::operator()(int row, int column) const {
    switch (column) {
        case 0: return column0[row];
        case 1: return column1[row];
        case 2: return column2[row];
        default: return -1.0f;
    }
}

void NativeMat3f::Set(int row, int column, float value) {
    switch (column) {
        case 0: column0.Set(row, value); break;
        case 1: column1.Set(row, value); break;
        case 2: column2.Set(row, value); break;
        default: break;
    }
}

float NativeMat3f::operator[](int index) const {
    // Checked before the split, as the two-argument form doesn't throw: index 9 would become row
    // 3, column 0 and quietly read -1. Index 5 gives row 1, column 2, which is column2.Y.
    if (index < 0 || index > 8) throw std::out_of_range(kInvalidMatrixIndex);
    return (*this)(index / 3, index % 3);
}

void NativeMat3f::Set(int index, float value) {
    // Throws for a bad index, where the row and column form would ignore it.
    if (index < 0 || index > 8) throw std::out_of_range(kInvalidMatrixIndex);
    Set(index / 3, index % 3, value);
}

// Each printed line is a column, so the text looks like the transpose of the matrix as written on
// paper.
std::string NativeMat3f::ToString() const {
    return StringUtility::Format("column0:{0}\ncolumn1:{1}\ncolumn2:{2}\n", column0, column1, column2);
}

// ------------------------------------------------------------------ 4x4

const NativeMat4f NativeMat4f::identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

NativeMat4f::NativeMat4f(const engine::Matrix4x4& m)
    : column0(m.GetColumn(0)), column1(m.GetColumn(1)), column2(m.GetColumn(2)), column3(m.GetColumn(3)) {}

NativeMat4f::NativeMat4f(std::span<const float> source) {
    // Longer input is accepted and the rest ignored. The test comes first because the reads below
    // rely on 16 elements being there. For a pose the translation arrives in elements 12 to 14.
    if (source.size() < 16) throw std::out_of_range("Index was outside the bounds of the array.");
    NativeVector4f* columns[] = {&column0, &column1, &column2, &column3};
    for (std::size_t k = 0; k < 4; ++k)
        *columns[k] = {source[4 * k], source[4 * k + 1], source[4 * k + 2], source[4 * k + 3]};
}

engine::Matrix4x4 NativeMat4f::ToEngineMat4f() const {
    return {column0.ToEngineVector4(), column1.ToEngineVector4(), column2.ToEngineVector4(), column3.ToEngineVector4()};
}

std::array<float, 16> NativeMat4f::ToFloats() const {
    // The order the span constructor reads, so the two undo each other.
    return {column0.X, column0.Y, column0.Z, column0.W, column1.X, column1.Y, column1.Z, column1.W,
            column2.X, column2.Y, column2.Z, column2.W, column3.X, column3.Y, column3.Z, column3.W};
}

float& NativeMat4f::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range(kInvalidMatrixIndex);
    // Numbering goes by rows, storage by columns: index 11 gives column 11 % 4 = 3 and row 11 / 4
    // = 2, so column3.Z, which ToFloats puts at 14. The row and column form can wrap: (0, 4)
    // becomes index 4, row 1 of column 0.
    NativeVector4f* columns[] = {&column0, &column1, &column2, &column3};
    NativeVector4f& column = *columns[index % 4];
    float* rows[] = {&column.X, &column.Y, &column.Z, &column.W};
    return *rows[index / 4];
}

// The cast lets a const matrix share the lookup and range check above; the reference is only read,
// and a copy is returned.
float NativeMat4f::operator[](int index) const { return const_cast<NativeMat4f&>(*this)[index]; }

std::string NativeMat4f::ToString() const {
    return StringUtility::Format("column0:{0}\ncolumn1:{1}\ncolumn2:{2}\ncolumn3:{3}\n",
                                 {column0, column1, column2, column3});
}

// ------------------------------------------------------------------ the rest

std::string NativeFov4f::ToString() const {
    // top_tan comes before bottom_tan here, the reverse of ToXRFloats.
    return StringUtility::Format("left_tan:{0}, right_tan:{1}, top_tan:{2}, bottom_tan:{3}",
                                 {left_tan, right_tan, top_tan, bottom_tan});
}

std::string NativeResolution::ToString() const {
    return StringUtility::Format("width:{0} height:{1}", width, height);
}

std::string ToString(ZVCameraModel model) {
    // FromApi copies this enum's bits from the library's record, so a value outside the two names
    // can occur; it matches no case and is printed as its number.
    switch (model) {
        case ZVCameraModel::ZV_CAMERA_MODEL_RADIAL: return "ZV_CAMERA_MODEL_RADIAL";
        case ZVCameraModel::ZV_CAMERA_MODEL_FISHEYE: return "ZV_CAMERA_MODEL_FISHEYE";
    }
    return std::to_string(static_cast<std::int32_t>(model));
}

std::string ZVDistortionParams::ToString() const {
    // Inside this member the plain name ToString finds the member and hides the free function,
    // hence the dirudu:: before the call for the camera model.
    return StringUtility::Format(
        "cameraModel:{0} distortParams1:{1} distortParams2:{2} distortParams3:{3} distortParams4:{4} "
        "distortParams5:{5} distortParams6:{6} distortParams7:{7}",
        {dirudu::ToString(cameraModel), distortParams1, distortParams2, distortParams3, distortParams4,
         distortParams5, distortParams6, distortParams7});
}

}  // namespace dirudu

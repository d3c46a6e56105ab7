/*
 * Pins down the small value types that cross between the SDK and the native library: how their
 * indexers address the stored columns, what they do with an index out of range, how they convert
 * and which text they print. The expected numbers are mostly distinct per entry, so that a swapped
 * row, column or field shows up as a wrong value.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConvertUtility.h"

namespace dirudu {
namespace {

TEST(NativeValuesTest, ThePackedValuesCrossToTheLibraryUnchanged) {
    NativeMat4f matrix;
    for (int i = 0; i < 16; ++i) matrix[i] = static_cast<float>(i);
    const ZVMat4f api = ToApi(matrix);
    // The library reads column k's X..W as floats 4k..4k+3.
    EXPECT_EQ(api.column1.X, matrix[1]);
    // An index counts along the rows, so index 4 is row 1 of column 0 and lands in that column's
    // Y, while index 1 above is row 0 of column 1. Mixing up the two orders would transpose the
    // matrix.
    EXPECT_EQ(api.column0.Y, matrix[4]);
    EXPECT_EQ(api.column3.W, matrix[15]);
    EXPECT_EQ(FromApi(api).ToFloats(), matrix.ToFloats());

    const ::ZVDistortionParams params{2, 1, 2, 3, 4, 5, 6, 7};
    // The first number of the record is the camera model, and 2 reads as fisheye; the seven
    // parameters follow it.
    EXPECT_EQ(FromApi(params).cameraModel, ZVCameraModel::ZV_CAMERA_MODEL_FISHEYE);
    EXPECT_EQ(FromApi(params).distortParams7, 7.0f);
    EXPECT_EQ(ToApi(NativeFov4f(-1, 2, 3, -4)).bottom_tan, -4.0f);
}

TEST(NativeValuesTest, TheMatrixIndexersAddressRowsOverColumnMajorStorage) {
    NativeMat4f matrix;
    matrix.column1.Y = 5;  // row 1 of column 1
    matrix.column2.X = 7;  // row 0 of column 2
    EXPECT_EQ(matrix[5], 5.0f);
    EXPECT_EQ(matrix[2], 7.0f);
    EXPECT_EQ(matrix(1, 1), 5.0f);
    // Row and column are folded into one index, row * 4 + column, so (0, 5) and (1, 1) both give
    // 5.
    EXPECT_EQ(matrix(0, 5), matrix(1, 1)) << "row and column are not checked on their own";
    for (int bad : {16, -1}) {
        try {
            (void)matrix[bad];
            FAIL() << bad;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid matrix index!");
        }
    }

    NativeMat3f intrinsic({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    // The constructor takes columns, so (2, 1) is the last entry of the second triple.
    EXPECT_EQ(intrinsic(2, 1), 6.0f);
    EXPECT_EQ(intrinsic[5], 8.0f);  // row 1 of column 2
    // The 3x3 form checks row and column separately: a bad pair reads as -1 and a write to it is
    // ignored, whereas a bad single index throws.
    EXPECT_EQ(intrinsic(0, 3), -1.0f);
    EXPECT_EQ(intrinsic(3, 0), -1.0f);
    intrinsic.Set(0, 3, 42.0f);
    intrinsic.Set(3, 0, 42.0f);
    EXPECT_EQ(intrinsic.ToString(), NativeMat3f({1, 2, 3}, {4, 5, 6}, {7, 8, 9}).ToString());
    EXPECT_THROW((void)intrinsic[9], std::out_of_range);

    for (int i = 0; i < 9; ++i) EXPECT_EQ(NativeMat3f::identity[i], 0.0f) << "all nine entries are zero";
    EXPECT_EQ(NativeMat4f::identity.ToEngineMat4f(), engine::Matrix4x4::identity);
}

TEST(NativeValuesTest, AVectorCopiesZInButNegatesItOut) {
    const engine::Vector3 v{1, 2, 3};
    const NativeVector3f native(v);
    EXPECT_EQ(native.Z, 3.0f);
    EXPECT_EQ(native.ToEngineVector3(), (engine::Vector3{1, 2, -3}));
    EXPECT_EQ(native[3], -1.0f);
    EXPECT_EQ(NativeVector3f::identity.ToString(), "x:0, y:0, z:0");
}

TEST(NativeValuesTest, ConversionsTruncateAndReorder) {
    // The fraction is cut off, not rounded: 1080.7 becomes 1080.
    EXPECT_EQ(NativeResolution(engine::Vector2(1919.9f, 1080.7f)), NativeResolution(1919, 1080));
    EXPECT_EQ(NativeResolution(1920, 1080) * 0.5f, NativeResolution(960, 540));
    // The record holds top before bottom, and the XR order wants bottom before top, so the last
    // two values change places.
    EXPECT_EQ(NativeFov4f(1, 2, 3, 4).ToXRFloats(), (std::array<float, 4>{1, 2, 4, 3}));

    // Two floats more than a matrix needs: the surplus is ignored, while a source one float short
    // throws.
    std::vector<float> source(18);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<float>(i) + 0.5f;
    const std::array<float, 16> floats = NativeMat4f(source).ToFloats();
    EXPECT_TRUE(std::equal(floats.begin(), floats.end(), source.begin()));
    EXPECT_THROW(NativeMat4f(std::span<const float>(source.data(), 15)), std::out_of_range);
}

TEST(NativeValuesTest, TextForms) {
    EXPECT_EQ(NativeResolution(1920, 1080).ToString(), "width:1920 height:1080");
    EXPECT_EQ(NativeFov4f(-0.5f, 0.5f, 0.25f, -0.25f).ToString(),
              "left_tan:-0.5, right_tan:0.5, top_tan:0.25, bottom_tan:-0.25");
    EXPECT_EQ(NativeMat4f::identity.ToString(),
              "column0:1, 0, 0, 0\ncolumn1:0, 1, 0, 0\ncolumn2:0, 0, 1, 0\ncolumn3:0, 0, 0, 1\n");
    ZVDistortionParams params;
    params.cameraModel = ZVCameraModel::ZV_CAMERA_MODEL_RADIAL;
    params.distortParams1 = 0.25f;
    EXPECT_EQ(params.ToString(),
              "cameraModel:ZV_CAMERA_MODEL_RADIAL distortParams1:0.25 distortParams2:0 distortParams3:0 "
              "distortParams4:0 distortParams5:0 distortParams6:0 distortParams7:0");
    EXPECT_EQ(NativeVector2f(1.5f, -2).ToString(), "x:1.5, y:-2");

    const float floats[] = {1, 2};
    EXPECT_EQ(ConvertUtility::ToString(floats), "1 2 ");
    EXPECT_EQ(ConvertUtility::ToString({}), "");
    const std::int32_t nanWithPayload = 0x7FC01234;
    // The bits are compared because a NaN is unequal even to itself. The pattern must come back
    // whole, including the low bits that a conversion by value could lose.
    EXPECT_EQ(ConvertUtility::FloatToRawIntBits(ConvertUtility::IntBitsToFloat(nanWithPayload)), nanWithPayload);
}

}  // namespace
}  // namespace dirudu

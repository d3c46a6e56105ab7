/*
 * Gives each packed SDK value a ToApi and each matching library record a FromApi, overloads chosen
 * by argument type that copy the bits. The macro proves size, alignment and copyability at compile
 * time, and the offset checks after it catch reordered fields that sizes can't show.
 */
#pragma once
// The SDK's packed values are the native library's records byte for byte; these pass them across.
#include <bit>
#include <cstddef>
#include <type_traits>

#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/math/NativeResolution.h"
#include "sdk/core/math/NativeVector2f.h"
#include "sdk/core/math/NativeVector3f.h"
#include "sdk/core/math/NativeVector4f.h"
#include "sdk/core/math/ZVDistortionParams.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// std::bit_cast needs equal sizes and trivially copyable types, and offsetof needs standard
// layout. The results are copies, so changing one leaves its source alone.
#define DIRUDU_SAME_RECORD(Ours, Theirs)                                                    \
    static_assert(sizeof(Ours) == sizeof(Theirs) && alignof(Ours) == alignof(Theirs),      \
                  #Ours " must match " #Theirs " byte for byte");                           \
    static_assert(std::is_trivially_copyable_v<Ours> && std::is_standard_layout_v<Ours>);   \
    inline Theirs ToApi(const Ours& value) { return std::bit_cast<Theirs>(value); }         \
    inline Ours FromApi(const Theirs& value) { return std::bit_cast<Ours>(value); }

DIRUDU_SAME_RECORD(NativeVector2f, ZVVector2f)
DIRUDU_SAME_RECORD(NativeVector3f, ZVVector3f)
DIRUDU_SAME_RECORD(NativeVector4f, ZVVector4f)
DIRUDU_SAME_RECORD(NativeMat3f, ZVMat3f)
DIRUDU_SAME_RECORD(NativeMat4f, ZVMat4f)
DIRUDU_SAME_RECORD(NativeFov4f, ZVFov4f)
DIRUDU_SAME_RECORD(NativeResolution, ZVResolution)
DIRUDU_SAME_RECORD(ZVDistortionParams, ::ZVDistortionParams)
#undef DIRUDU_SAME_RECORD

// The fields sit where the library's do.
static_assert(offsetof(NativeVector3f, Z) == offsetof(ZVVector3f, Z));
static_assert(offsetof(NativeVector4f, W) == offsetof(ZVVector4f, W));
// Two columns of three floats come first, so column2 starts at byte 24 in both.
static_assert(offsetof(NativeMat3f, column2) == offsetof(ZVMat3f, column2));
static_assert(offsetof(NativeMat4f, column3) == offsetof(ZVMat4f, column3));
// All four tangents are floats, so swapped top and bottom fields would pass the size check and
// turn the frustum upside down.
static_assert(offsetof(NativeFov4f, top_tan) == offsetof(ZVFov4f, top_tan));
static_assert(offsetof(NativeFov4f, bottom_tan) == offsetof(ZVFov4f, bottom_tan));
static_assert(offsetof(NativeResolution, height) == offsetof(ZVResolution, height));
static_assert(offsetof(ZVDistortionParams, distortParams7) == offsetof(::ZVDistortionParams, distortParams7));

}  // namespace dirudu

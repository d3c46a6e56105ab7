/*
 * Builds named UI objects for tests and compares rectangles and vectors within a tolerance. The
 * comparison helpers check one component at a time with non-fatal expectations, so a single call
 * can report several wrong components and the test still goes on.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// Without arguments beyond the name, the object gets a null parent and a size delta of 100 by 100.
inline Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent = nullptr,
                                   Vector2 size = Vector2(100.0f, 100.0f))
{
    Ref<SceneObject> obj = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = obj->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// At the default tolerance a width of 100.0005 matches 100, while 100.002 does not.
inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

inline void ExpectVec(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace engine::uitest

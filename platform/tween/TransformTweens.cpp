/*
 * Builds tweens that move, turn and scale a transform by pairing a getter with a setter and
 * handing both to the Make functions in tween::detail. Single-axis calls share three helpers,
 * while whole-vector and quaternion calls build their own lambdas. An empty handle ends in
 * MissingTarget at once, and a transform destroyed later is caught by the test inside each lambda.
 * The transform is also passed on as the tween's target.
 */
#include "tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/ValueCore.h"

namespace tween {

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Getters and setters hold the handle, so a destroyed transform is never touched.
Tween WorldAxis(const Ref<Transform>& t, int axis, float to, float duration, bool snapping, const char* what) {
    if (!t) return detail::MissingTarget(what);
    return detail::MakeFloat(
        [t, axis] { return t ? t->position()[axis] : 0.0f; },
        [t, axis](float v) {
            if (!t) return;
            // The whole position is read again at each write and one axis replaced, so MoveX and
            // MoveY can run together on one transform: writing 5 to axis 0 of (1, 2, 3) gives (5,
            // 2, 3). A position kept from the start would undo the other tween's work.
            Vector3 p = t->position();
            p[axis] = v;
            t->SetPosition(p);
        },
        to, duration, snapping, t, what);
}

// Works as WorldAxis does but on the local position, so the goal is relative to the parent and the
// transform still follows a parent that moves.
Tween LocalAxis(const Ref<Transform>& t, int axis, float to, float duration, bool snapping, const char* what) {
    if (!t) return detail::MissingTarget(what);
    return detail::MakeFloat(
        [t, axis] { return t ? t->localPosition()[axis] : 0.0f; },
        [t, axis](float v) {
            if (!t) return;
            Vector3 p = t->localPosition();
            p[axis] = v;
            t->SetLocalPosition(p);
        },
        to, duration, snapping, t, what);
}

// Has no snapping parameter and passes false in its place. As with positions, the other two axes
// are read back and written unchanged.
Tween ScaleAxis(const Ref<Transform>& t, int axis, float to, float duration, const char* what) {
    if (!t) return detail::MissingTarget(what);
    return detail::MakeFloat(
        [t, axis] { return t ? t->localScale()[axis] : 0.0f; },
        [t, axis](float v) {
            if (!t) return;
            Vector3 s = t->localScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        to, duration, false, t, what);
}

}  // namespace

// Writes all three axes at each step. Run beside a MoveX on the same transform, the two do not
// blend: the one that writes last decides x.
Tween Move(const Ref<Transform>& t, const Vector3& to, float duration, bool snapping) {
    if (!t) return detail::MissingTarget("Move");
    return detail::MakeVector3(
        [t] { return t ? t->position() : Vector3(); },
        [t](const Vector3& v) {
            if (t) t->SetPosition(v);
        },
        to, duration, snapping, t, "Move");
}

// Axes are numbered 0 for x, 1 for y and 2 for z. The name goes along so that MissingTarget is
// given the call that was really made, not the helper.
Tween MoveX(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return WorldAxis(t, 0, to, duration, snapping, "MoveX");
}
Tween MoveY(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return WorldAxis(t, 1, to, duration, snapping, "MoveY");
}
Tween MoveZ(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return WorldAxis(t, 2, to, duration, snapping, "MoveZ");
}

Tween LocalMove(const Ref<Transform>& t, const Vector3& to, float duration, bool snapping) {
    if (!t) return detail::MissingTarget("LocalMove");
    return detail::MakeVector3(
        [t] { return t ? t->localPosition() : Vector3(); },
        [t](const Vector3& v) {
            if (t) t->SetLocalPosition(v);
        },
        to, duration, snapping, t, "LocalMove");
}

Tween LocalMoveX(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return LocalAxis(t, 0, to, duration, snapping, "LocalMoveX");
}
Tween LocalMoveY(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return LocalAxis(t, 1, to, duration, snapping, "LocalMoveY");
}
Tween LocalMoveZ(const Ref<Transform>& t, float to, float duration, bool snapping) {
    return LocalAxis(t, 2, to, duration, snapping, "LocalMoveZ");
}

Tween Rotate(const Ref<Transform>& t, const Vector3& eulerTo, float duration) {
    // RotateQuaternion makes the same test, but would pass its own name to MissingTarget instead
    // of this one.
    if (!t) return detail::MissingTarget("Rotate");
    // Only the orientation survives the conversion, not the angles: 370 degrees about one axis is
    // the same goal as 10, so whole turns are not played.
    return RotateQuaternion(t, Quaternion::Euler(eulerTo), duration);
}

Tween RotateQuaternion(const Ref<Transform>& t, const Quaternion& to, float duration) {
    if (!t) return detail::MissingTarget("RotateQuaternion");
    return detail::MakeQuaternion(
        [t] { return t ? t->rotation() : Quaternion(); },
        [t](const Quaternion& q) {
            if (t) t->SetRotation(q);
        },
        to, duration, t, "RotateQuaternion");
}

Tween LocalRotate(const Ref<Transform>& t, const Vector3& eulerTo, float duration) {
    if (!t) return detail::MissingTarget("LocalRotate");
    // The angles become a goal orientation as in Rotate, here relative to the parent.
    return LocalRotateQuaternion(t, Quaternion::Euler(eulerTo), duration);
}

Tween LocalRotateQuaternion(const Ref<Transform>& t, const Quaternion& to, float duration) {
    if (!t) return detail::MissingTarget("LocalRotateQuaternion");
    return detail::MakeQuaternion(
        [t] { return t ? t->localRotation() : Quaternion(); },
        [t](const Quaternion& q) {
            if (t) t->SetLocalRotation(q);
        },
        to, duration, t, "LocalRotateQuaternion");
}

Tween Scale(const Ref<Transform>& t, const Vector3& to, float duration) {
    if (!t) return detail::MissingTarget("Scale");
    return detail::MakeVector3(
        [t] { return t ? t->localScale() : Vector3(); },
        [t](const Vector3& v) {
            if (t) t->SetLocalScale(v);
        },
        to, duration, false, t, "Scale");
}

Tween Scale(const Ref<Transform>& t, float uniformTo, float duration) {
    // Needs no test of its own, since the overload makes it and reports the same name. A uniformTo
    // of 2 becomes (2, 2, 2), so a transform with uneven scale ends up even.
    return Scale(t, Vector3(uniformTo, uniformTo, uniformTo), duration);
}

// The three touch different axes, so they can run at once on one transform with separate durations
// and eases.
Tween ScaleX(const Ref<Transform>& t, float to, float duration) { return ScaleAxis(t, 0, to, duration, "ScaleX"); }
Tween ScaleY(const Ref<Transform>& t, float to, float duration) { return ScaleAxis(t, 1, to, duration, "ScaleY"); }
Tween ScaleZ(const Ref<Transform>& t, float to, float duration) { return ScaleAxis(t, 2, to, duration, "ScaleZ"); }

}  // namespace tween

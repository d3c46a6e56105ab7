/*
 * Holds the pose of a node and its place in the hierarchy. The local position, rotation and scale
 * are the source values; the world matrix, world rotation and inverse matrix are caches derived
 * from them. Setters write local values and call MarkDirty, which flags the whole subtree, and
 * readers call EnsureWorld, which rebuilds what is stale from the nearest clean ancestor down.
 * World-space setters convert into the parent's space and then use the local setters. Parent and
 * sibling changes go through the world.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// ---------------------------------------------------------------- hierarchy

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    detail::World* world = detail::World::Require("Transform::SetParent");
    if (!world) return;
    Transform* newParent = parent.Get();
    if (newParent == m_Parent) return;
    // The world pose must be read before Reparent, since afterwards it would be worked out from
    // the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // Kept as a Ref so that OnParentChanged gets null if the old parent is destroyed along the
    // way.
    const Ref<Transform> previousParent(m_Parent);
    // A refused move leaves the local pose as it was and sends no OnParentChanged.
    if (!world->Reparent(this, newParent)) return;
    if (worldPositionStays) {
        if (m_Parent) {
            m_LocalPosition = m_Parent->InverseTransformPoint(worldPosition);
            m_LocalRotation = Quaternion::Inverse(m_Parent->rotation()) * worldRotation;
            // The scale that, under the parent's rotation and scale, gives back the world scale.
            const Matrix4x4 localRS = m_Parent->worldToLocalMatrix() * Matrix4x4::Rotate(worldRotation) *
                                      Matrix4x4::Scale(worldScale);
            // With the local rotation removed, the scale is on the diagonal: world scale 1 under
            // an unrotated parent of scale 2 gives 0.5. Shear, which a rotated child of an
            // unevenly scaled parent can have, does not fit in a local scale and is dropped.
            const Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(m_LocalRotation)) * localRS;
            m_LocalScale = {unrotated.m00, unrotated.m11, unrotated.m22};
        } else {
            m_LocalPosition = worldPosition;
            m_LocalRotation = worldRotation;
            m_LocalScale = worldScale;
        }
        // The local fields were written directly, without the setters, so the caches have to be
        // invalidated here.
        MarkDirty();
    }
    OnParentChanged(previousParent.Get(), worldPositionStays);
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child index " + std::to_string(index) + " out of bounds on '" + name() + "'");
        return {};
    }
    return Ref<Transform>(m_Children[static_cast<std::size_t>(index)]);
}

int Transform::GetSiblingIndex() const {
    detail::World* world = detail::World::Current();
    return world ? world->SiblingIndex(this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (detail::World* world = detail::World::Require("Transform::SetSiblingIndex")) world->SetSiblingIndex(this, index);
}

// The index is meant to lie past any real sibling count, so World::SetSiblingIndex has to accept
// values beyond the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Walks down one name per step, inactive children included. Empty parts are skipped, so "A//B/"
// equals "A/B", and an empty path gives this transform. The first child with a matching name is
// taken without backtracking: if two children are called "A" and only the second has a "B", "A/B"
// finds nothing.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : node->m_Children) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return {};
        node = next;
    }
    return Ref<Transform>(const_cast<Transform*>(node));
}

// A transform counts as a child of itself; a null parent gives false.
bool Transform::IsChildOf(const Ref<Transform>& parent) const {
    const Transform* target = parent.Get();
    if (!target) return false;
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == target) return true;
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy because SetParent changes m_Children during the loop. The copy holds Refs,
    // so a child destroyed meanwhile is skipped.
    std::vector<Ref<Transform>> children(m_Children.begin(), m_Children.end());
    for (auto& child : children)
        if (child) child->SetParent(nullptr, true);
}

// ---------------------------------------------------------------- pose

void Transform::MarkDirty() {
    // This shortcut relies on no clean node sitting below a dirty one, which EnsureWorld upholds
    // by cleaning the parents first.
    if (m_WorldDirty) return;  // the subtree is dirty already
    m_WorldDirty = true;
    m_InverseDirty = true;
    for (Transform* child : m_Children) child->MarkDirty();
}

void Transform::EnsureWorld() const {
    if (!m_WorldDirty) return;
    const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) {
        m_Parent->EnsureWorld();
        // The parent goes on the left, so a point passes through the local matrix first. With the
        // parent at x = 10 and scale 2, a local x of 1 ends up at 10 + 2 * 1 = 12.
        m_LocalToWorld = m_Parent->m_LocalToWorld * local;
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    } else {
        m_LocalToWorld = local;
        m_WorldRotation = m_LocalRotation;
    }
    m_WorldDirty = false;
    // The inverse is only flagged here and computed when worldToLocalMatrix is called, so forward
    // reads do not pay for it.
    m_InverseDirty = true;
}

void Transform::SetLocalPosition(const Vector3& value) {
    m_LocalPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalizing keeps rounding errors from building up when Rotate multiplies onto the stored
    // rotation again and again.
    m_LocalRotation = Quaternion::Normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    m_LocalScale = value;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    m_LocalPosition = position;
    m_LocalRotation = Quaternion::Normalize(rotation);
    MarkDirty();
}

Vector3 Transform::position() const {
    EnsureWorld();
    return m_LocalToWorld.GetPosition();
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    EnsureWorld();
    return m_WorldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent * local, so the local one is the parent's inverse times the world
    // value, in that order.
    SetLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (m_Parent)
        SetLocalPositionAndRotation(m_Parent->InverseTransformPoint(position),
                                    Quaternion::Inverse(m_Parent->rotation()) * rotation);
    else
        SetLocalPositionAndRotation(position, rotation);
}

Vector3 Transform::lossyScale() const {
    EnsureWorld();
    // Scale is what remains of the world matrix once the world rotation is taken out.
    const Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(m_WorldRotation)) * m_LocalToWorld;
    // Reads only the diagonal, so the result is approximate when the world matrix contains shear.
    return {unrotated.m00, unrotated.m11, unrotated.m22};
}

// Returns a reference to the cache, whose contents change when it is rebuilt after a pose change;
// copy it to keep the old value.
const Matrix4x4& Transform::localToWorldMatrix() const {
    EnsureWorld();
    return m_LocalToWorld;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    EnsureWorld();
    // Tested after EnsureWorld, which may itself have just marked the inverse stale.
    if (m_InverseDirty) {
        m_WorldToLocal = m_LocalToWorld.Inverse();
        m_InverseDirty = false;
    }
    return m_WorldToLocal;
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Applies rotation only, so length is kept; TransformVector also applies scale, and neither
// applies position.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    // Multiplying the delta on the right turns about the object's own axes, on the left about the
    // world axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // The offset from the pivot is turned and added back: at x = 3 around x = 1, half a turn about
    // y maps offset 2 to -2, giving x = -1.
    const Vector3 offset = position() - point;
    SetPositionAndRotation(point + delta * offset, delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays
    // unchanged.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, const Vector3& worldUp) {
    if (const Transform* t = target.Get()) LookAt(t->position(), worldUp);
}

}  // namespace engine

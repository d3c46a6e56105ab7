#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object, and its place in the hierarchy.
// World values are cached: a change marks the node and its subtree dirty, and the first read
// afterwards recomputes the chain once; later reads use the cache.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // Hierarchy.
    Ref<Transform> parent() const { return Ref<Transform>(m_Parent); }
    Transform* parentPtr() const { return m_Parent; }
    // worldPositionStays keeps the world pose (adjusting the local one); false keeps the local pose.
    // A parent inside this transform's own subtree is refused.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names, "Canvas/Content".
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Ref<Transform>& parent) const;
    void DetachChildren();

    // Local pose.
    const Vector3& localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& localScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }
    void SetUp(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::up, value)); }
    void SetRight(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::right, value)); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Ref<Transform>& target, const Vector3& worldUp = Vector3::up);

protected:
    // Called after SetParent moved this transform (and, with worldPositionStays, adjusted the
    // local pose); subclasses that derive placement from the parent update it here.
    virtual void OnParentChanged(Transform* /*previousParent*/, bool /*worldPositionStays*/) {}
    // Called once this transform has replaced the object's previous one (AddComponent of a
    // Transform subclass), after the local pose and the hierarchy were carried over.
    virtual void OnReplacedTransform() {}
    // Called when a child was added, removed or moved to another sibling index.
    virtual void OnChildrenChanged() {}

private:
    friend class detail::World;
    friend class SceneObject;

    void MarkDirty();
    void EnsureWorld() const;

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};

    mutable Matrix4x4 m_LocalToWorld = Matrix4x4::identity;
    mutable Matrix4x4 m_WorldToLocal = Matrix4x4::identity;
    mutable Quaternion m_WorldRotation;
    mutable bool m_WorldDirty = false;
    mutable bool m_InverseDirty = false;
};

}  // namespace engine

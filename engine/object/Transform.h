#pragma once
// Placement of a game object relative to its parent, and access to the hierarchy. Local values are
// plain fields; world values are computed through the parent chain.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    // Hierarchy.
    Transform* parent() const;
    // Moves the object under `newParent` (null: a root of its own scene), as the last child. With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are. Refused for a parent inside
    // this object's own subtree.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;  // null when out of range
    // A child by name, or by path of names separated by "/"; inactive children included.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;  // true also for itself
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // World placement.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;
    void Rotate(Vector3 eulers) { localRotation = localRotation * Quaternion::Euler(eulers); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) { LookAt(target->position(), worldUp); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

    // Where this object's local origin lies in its parent's space (rect transforms add their
    // anchor point).
    virtual Vector3 LocalOrigin() const { return localPosition; }
};

}  // namespace engine

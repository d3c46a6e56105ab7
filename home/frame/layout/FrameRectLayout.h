/*
 * Answers the whole IFrameLayout interface with constants and keeps no state, so calls may come in
 * any order and repeat without effect. Output references are left as the caller passed them: a
 * true result here does not mean that a pose or position was written.
 */
#pragma once

#include "home/frame/layout/IFrameLayout.h"

namespace dirudu {

// The layout that places nothing: every query succeeds without producing a pose or slot, slot
// attachment and growth fail, and no boundary is ever reported.
class FrameRectLayout : public IFrameLayout {
public:
    void CreateLayout(const engine::Ref<engine::Transform>&) override {}
    bool SetSlotIdle(const engine::Vector2Int&, bool) override { return true; }
    bool SetSlotIdle(const engine::Vector2Int&, const engine::Vector2Int&, bool) override { return true; }
    bool GetSlotIdle(const engine::Vector2Int&) const override { return true; }
    bool GetSlotIdle(const engine::Vector2Int&, const engine::Vector2Int&) const override { return true; }
    // A caller that passes a pos of (3, 1) gets true and still holds (3, 1), whatever block size
    // it asked for.
    bool FindIdleSlot(const engine::Vector2Int&, engine::Vector2Int&) const override { return true; }
    bool GetSlotPose(const engine::Vector2Int&, engine::Pose&) const override { return true; }
    bool GetCompositSlotPose(const engine::Vector2Int&, const engine::Vector2Int&, engine::Pose&) const override {
        return true;
    }
    bool Raycast(const engine::Ray&, float, bool, engine::Pose&) const override { return true; }
    unsigned RaycastBoundary(const engine::Ray&, float) const override { return 0; }
    void MoveVisibleRegion(float) override {}
    bool GetNearestSlot(const engine::Ray&, float, engine::Vector2Int&) const override { return true; }
    // The reference is empty, so callers have to test it before use.
    engine::Ref<engine::Transform> GetRootTransform() const override { return {}; }
    // True reads as "no border reached", so LayoutRotation keeps its drag speed and runs its
    // coasting after the release although nothing turns.
    bool HorizontalRotate(float, bool) override { return true; }
    void SpringBack() override {}
    void UpdateTransform(const engine::Vector3&, const engine::Quaternion&) override {}
    void AttachChild(const engine::Ref<engine::Transform>&, const engine::Pose&, bool) override {}
    // The child is neither moved nor remembered; the false result tells the caller that it has no
    // slot.
    bool AttachChild(const engine::Ref<engine::Transform>&, const engine::Vector2Int&,
                     const engine::Vector2Int&) override {
        return false;
    }
    void RemoveChild(const engine::Ref<engine::Transform>&) override {}
    void ShowPlaceHolders(bool) override {}
    bool HorizontalExpand(int) override { return false; }
    void SetHorizontalExtend(int, int) override {}
    void KeepBestLayout() override {}
    void Recenter() override {}
    bool CheckVisiable(const engine::Ray&, float) const override { return true; }
};

}  // namespace dirudu

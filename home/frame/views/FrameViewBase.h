#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "home/frame/model/FrameInfo.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Tween.h"

namespace dirudu {

class FrameMediator;
class IFrameLayout;
class LayoutRotation;

// The base of every frame view on the home wall: it shows one frame record, stands on its block
// of the slot layout, turns pointer input into clicks and long presses (refused once the finger
// slides on the touch pad), is carried along the wall by the laser and dropped on a free block, and
// shakes while the wall is in edit mode. Its record is the frame proxy's own, so the positions it
// writes are the ones saved. Main thread.
class FrameViewBase : public ARInteractiveItem {
public:
    // Touch-pad movement beyond which a press is no longer a click or a long press.
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.03f;
    static constexpr float LASER_DISTANCE = 10.0f;
    // How far in front of the wall a carried frame floats.
    static constexpr float DRAG_LIFT = 0.05f;
    // Columns scrolled per second while a carried frame is held past an edge.
    static constexpr float EDGE_SCROLL_SPEED = 10.0f;
    static constexpr float SHAKE_ANGLE = 3.0f;
    static constexpr float SHAKE_STEP_SECONDS = 0.08f;
    static constexpr const char* MOTION_ANCHOR = "MotionAnchor";
    static constexpr const char* HOVER_SOUND = "APP_hover_sound.wav";
    static constexpr const char* DRAG_EVENT = "vezaruvuzer_home_app_drag";

    const std::shared_ptr<FrameInfo>& frameInfo() const { return m_FrameInfo; }
    engine::Vector2Int Position() const;
    engine::Vector2Int Size() const;
    bool IsPickedUp() const { return m_IsPickedUp; }
    void SetIsPickedUp(bool value) { m_IsPickedUp = value; }
    const std::shared_ptr<IFrameLayout>& FrameLayout() const { return m_FrameLayout; }

    // The record, its placement, then the two hooks; the mediator feeds every view so.
    void FeedData(std::shared_ptr<FrameInfo> frameInfo);
    void AttachToLayout(std::shared_ptr<IFrameLayout> layout);
    // Onto the record's own block when it is idle, else the first free block (growing the wall
    // once), which becomes the record's position; the block is marked busy.
    void Reposition();
    // False, with nothing changed, when the laser misses the wall.
    bool PickUpFrame();
    void UpdatePoseByController();
    // Onto the free block under the laser, else back to the old block; never moves another frame.
    void DropFrame(bool goBack);
    void MoveTo(const engine::Vector2Int& position);
    // Asks the frame mediator to pick this view up.
    void StartCustomLayout();
    void SetIconShakingEnabled(bool enabled);
    void CreateMotionAnchor();
    void CreateShakeTween();
    void PlayHoverSound();

    engine::Ref<engine::SceneObject> MotionAnchor() const { return m_MotionAnchor; }
    const tween::Tween& ShakeTween() const { return m_ShakeTween; }

    void Update() override;
    bool Hover() override;
    bool Out() override;
    bool Click() override;
    bool Up() override;
    bool Down() override;
    void LongPress() override;
    void CheckLongPress() override;

    // A view reads its new record here.
    virtual void OnFeedData() {}
    virtual void OnRefresh() {}
    // Frees the block and destroys the view's object.
    virtual void Remove();
    virtual void SetInteractable(bool interactable);
    virtual void OnEnterEditorMode();
    virtual void OnExitEditorMode();

    void Start() override;

protected:
    // The registered frame mediator, or none.
    static std::shared_ptr<FrameMediator> Mediator();
    // The current pointer's ray; false without a raycaster.
    static bool LaserRay(engine::Ray& ray);
    // From the layout root to the root-local point, in world space.
    engine::Vector3 DirectionTo(const engine::Vector3& localPoint) const;

    std::shared_ptr<FrameInfo> m_FrameInfo;
    std::shared_ptr<IFrameLayout> m_FrameLayout;
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    engine::Ref<LayoutRotation> m_LayoutRotation;
    engine::Quaternion m_DragPointToCenterRotation = engine::Quaternion::identity;
    engine::Quaternion m_DragPointToLeftBottomRotation = engine::Quaternion::identity;
    engine::Vector2 m_PressDownTouch;
    engine::Ref<engine::SceneObject> m_MotionAnchor;
    tween::Tween m_ShakeTween;

private:
    bool m_IsPickedUp = false;
};

}  // namespace dirudu

/*
 * Picks the current pointer from three entries, one per anchor, by raycast mode and hand. The
 * entries and the scroll flag share one static state. Queries first run Initialize(), which also
 * subscribes OnInputUpdated() to the states event of ZVInput, so scrolls are followed only from
 * the first query on. Reset() undoes both.
 */
#include "sdk/input/ZVEventCenter.h"

#include <array>

#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

namespace {

// The position of an anchor here is also its slot in CenterState::entries, so both arrays must
// keep the same length.
constexpr std::array<ControllerAnchorEnum, 3> k_PointerAnchors = {
    ControllerAnchorEnum::GazePoseTrackerAnchor, ControllerAnchorEnum::RightLaserAnchor,
    ControllerAnchorEnum::LeftLaserAnchor};

struct PointerEntry {
    engine::Ref<ZVPointerRaycaster> raycaster;
    // Read once, when the raycaster is found, so that a later block does not overwrite the
    // distance to restore.
    float farDistance = 0.0f;
};

struct CenterState {
    bool inited = false;
    std::array<PointerEntry, 3> entries;
    engine::Vector2 pressDownPos;
    bool isTouchScrolling = false;
};

CenterState& State() {
    static CenterState s_State;
    return s_State;
}

int SlotOf(ControllerAnchorEnum anchor) {
    for (std::size_t i = 0; i < k_PointerAnchors.size(); ++i)
        if (k_PointerAnchors[i] == anchor) return static_cast<int>(i);
    return -1;
}

// The entry of an anchor, looked for below it while missing.
PointerEntry* EntryOf(ControllerAnchorEnum anchor) {
    // Null means an anchor outside the table or one with no raycaster yet; callers have to check
    // for it.
    const int slot = SlotOf(anchor);
    if (slot < 0) return nullptr;
    PointerEntry& entry = State().entries[static_cast<std::size_t>(slot)];
    if (!entry.raycaster) {
        engine::Ref<ControllerAnchorsHelper> helper = ZVInput::AnchorsHelper();
        engine::Ref<engine::Transform> transform = helper ? helper->GetAnchor(anchor) : engine::Ref<engine::Transform>();
        if (transform) entry.raycaster = transform->GetComponentInChildren<ZVPointerRaycaster>(true);
        if (entry.raycaster) entry.farDistance = entry.raycaster->FarDistance();
    }
    return entry.raycaster ? &entry : nullptr;
}

}  // namespace

void ZVEventCenter::Initialize() {
    CenterState& state = State();
    if (state.inited) return;
    for (ControllerAnchorEnum anchor : k_PointerAnchors) EntryOf(anchor);
    ZVInput::OnControllerStatesUpdated += &ZVEventCenter::OnInputUpdated;
    state.inited = true;
}

void ZVEventCenter::Reset() {
    // The flag tells whether there is a subscription to remove, so it is read before the state is
    // overwritten.
    if (State().inited) ZVInput::OnControllerStatesUpdated -= &ZVEventCenter::OnInputUpdated;
    State() = CenterState();
}

engine::Ref<ZVPointerRaycaster> ZVEventCenter::GetRaycaster() { return GetRaycaster(ZVInput::DomainHand()); }

engine::Ref<ZVPointerRaycaster> ZVEventCenter::GetRaycaster(ControllerHandEnum hand) {
    Initialize();
    ControllerAnchorEnum anchor = ControllerAnchorEnum::GazePoseTrackerAnchor;
    if (ZVInput::RaycastMode() == RaycastModeEnum::Laser)
        anchor = hand == ControllerHandEnum::Left ? ControllerAnchorEnum::LeftLaserAnchor
                                                  : ControllerAnchorEnum::RightLaserAnchor;
    PointerEntry* entry = EntryOf(anchor);
    return entry ? entry->raycaster : engine::Ref<ZVPointerRaycaster>();
}

engine::RaycastResult ZVEventCenter::GetCurrentRaycastHit() {
    engine::Ref<ZVPointerRaycaster> raycaster = GetRaycaster();
    return raycaster ? raycaster->FirstRaycastResult() : engine::RaycastResult();
}

engine::Ref<engine::SceneObject> ZVEventCenter::GetCurrentRaycastTarget() {
    const engine::RaycastResult hit = GetCurrentRaycastHit();
    return hit.isValid() ? hit.gameObject : engine::Ref<engine::SceneObject>();
}

void ZVEventCenter::SetRaycasterTempBlockEnabled(bool blockRaycast) {
    for (ControllerAnchorEnum anchor : k_PointerAnchors) SetRaycasterTempBlockEnabled(anchor, blockRaycast);
}

void ZVEventCenter::SetRaycasterTempBlockEnabled(ControllerAnchorEnum controllerAnchor, bool blockRaycast) {
    Initialize();
    PointerEntry* entry = EntryOf(controllerAnchor);
    if (entry == nullptr) return;
    // With a near distance of 0.1 a block sets the far distance to 0.101. Blocking twice is
    // harmless, since the distance to restore comes from the entry and not from the raycaster.
    entry->raycaster->SetFarDistance(blockRaycast ? entry->raycaster->NearDistance() + 0.001f : entry->farDistance);
}

bool ZVEventCenter::IsTouchScrolling() {
    Initialize();
    return State().isTouchScrolling;
}

void ZVEventCenter::OnInputUpdated() {
    CenterState& state = State();
    const ControllerHandEnum hand = ZVInput::DomainHand();
    // The frame of the trigger's release does not clear the flag even if the finger has left the
    // pad too, so code handling the release can still tell a scroll from a click.
    if (!ZVInput::IsTouching(hand) && !ZVInput::GetButtonUp(hand, ControllerButton::TRIGGER)) {
        state.isTouchScrolling = false;
    } else if (ZVInput::GetButtonDown(hand, ControllerButton::TRIGGER)) {
        state.pressDownPos = ZVInput::GetTouch(hand);
    } else if (ZVInput::GetButton(hand, ControllerButton::TRIGGER)) {
        // Measured from where the press began, not from the last frame: a press at (0.10, 0.50)
        // that reaches (0.10, 0.60) has moved 0.10, more than 0.08, and counts as a scroll. Moving
        // back does not undo it.
        if (engine::Vector2::Distance(state.pressDownPos, ZVInput::GetTouch(hand)) > JUDGE_TOUCH_SCROLL_DISTANCE)
            state.isTouchScrolling = true;
    }
}

}  // namespace dirudu

/*
 * Gives media windows their shared placement: a first pose on opening, a slot pose in a layout, a
 * scale when theatre mode ends, and the return to the window root. SetPosAndSize either parents
 * the window to a slot or, on the exit path, stores the target pose and hands over to
 * ResetPosAndRot. SetUnParent takes the window out of its slot again.
 */
#include "apps/media/windows/LiveWindowViewBase.h"

#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace dirudu {

void LiveWindowViewBase::PlaceBy(const engine::Ref<engine::Transform>& trans, CreateLivingWindow creatLiving, float distance,
                                 float scale) {
    const engine::Ref<engine::Transform> own = transform();
    own->SetRotation(trans->rotation());
    if (creatLiving == CreateLivingWindow::ProgramView) {
        const float along = trans->localScale().x;
        own->SetLocalScale(engine::Vector3(along, along, along));
        own->SetPosition(trans->position());
    } else {
        own->SetPosition(trans->position() + trans->forward() * distance);
        own->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void LiveWindowViewBase::SetPosAndSize(const engine::Ref<engine::Transform>& trans, int index, LayoutType layout,
                                       bool isRot, int count, bool isExitTheather) {
    (void)layout;
    engine::Ref<engine::Transform> own = transform();
    if (!trans || !own) return;
    // A laid-out window must not fall or drift.
    if (engine::Ref<engine::Rigidbody> body = sceneObject()->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    // On this path the window is neither moved nor parented here: the target pose goes into the
    // two reset fields, m_IsReset is raised, and just the scale changes.
    if (isExitTheather) {
        m_LiveResetQuaternion = trans->rotation();
        m_LiveResetPos = trans->position();
        m_IsReset = true;
        ResetPosAndRot(index, count);
        return;
    }
    own->SetPositionAndRotation(trans->position(), trans->rotation());
    own->SetParent(trans, true);
    // Set after SetParent because a local scale is relative to the parent. A slot with local scale
    // 0.005 gives the window 0.005 × 200 = 1.
    own->SetLocalScale(trans->localScale() * SlotScale);
    m_IsReset = false;
    // Index 0 does not raise the flag, and a false condition leaves an earlier value standing;
    // SetUnParent is what clears it.
    if (index != 0 && isRot) m_IsSmartLayout = true;
    m_Index = index;
}

// Changes the scale and nothing else. With five windows index 0 gets 1.1 and the others 0.5; a
// count without a case, such as 1 or 4, gives 0.8.
void LiveWindowViewBase::ResetPosAndRot(int index, int count) {
    float scale = 0.8f;
    switch (count) {
    case 2: scale = 1.0f; break;
    case 3: scale = index == 0 ? 0.8f : 0.7f; break;
    case 5: scale = index == 0 ? 1.1f : 0.5f; break;
    default: break;
    }
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void LiveWindowViewBase::SetUnParent() {
    m_IsSmartLayout = false;
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    // Both objects must be active for the move; otherwise the window keeps its parent, though the
    // smart layout flag is already cleared.
    if (sceneObject()->activeInHierarchy() && root && root->activeInHierarchy())
        transform()->SetParent(root->transform(), true);
}

engine::Ref<engine::Transform> LiveWindowViewBase::GetTrans() { return transform(); }

}  // namespace dirudu

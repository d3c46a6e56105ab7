/*
 * Places a pop-up before the wearer's head and destroys it by a timer. At most one timer is
 * pending: m_DelayId holds its id, or -1 for none, and ChangeLiveTime, the timer's action and
 * OnDestroy keep it so.
 */
#include "apps/share/home/MessagePopUpBaseUI.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

void MessagePopUpBaseUI::Init(const std::vector<std::string>&) {
    engine::Vector3 head(0.0f, 0.0f, 0.0f);
    engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    if (const engine::Ref<engine::Transform> center = CacheTransform::headCenter()) {
        head = center->position();
        forward = center->forward();
    }
    // Height is left out to stay level with the head: forward (0, -0.6, 0.8) gives the offset (0,
    // 0, 1.6).
    const engine::Vector3 offset(forward.x * 2.0f, 0.0f, forward.z * 2.0f);
    const engine::Ref<engine::Transform> self = transform();
    self->SetPosition(head + offset);
    // Looking straight up or down leaves no horizontal direction to normalise, so the rotation is
    // kept.
    if (offset.Magnitude() > 1e-5f) self->SetForward(offset.Normalized());
}

void MessagePopUpBaseUI::DestroyPopUpUI() { ChangeLiveTime(liveTime); }

void MessagePopUpBaseUI::ChangeLiveTime(float seconds) {
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    // Left running, the earlier timer would end the pop-up at its old time.
    if (m_DelayId != -1) timers->RemoveDelayEvent(m_DelayId);
    engine::Ref<MessagePopUpBaseUI> self(this);
    m_DelayId = timers->AddDelayEvent(
        [self] {
            if (!self) return;
            // This timer has fired, so its id is cleared before OnDestroy could try to remove it.
            self->m_DelayId = -1;
            self->DestroyMe();
        },
        seconds);
}

void MessagePopUpBaseUI::DestroyMe() { engine::Object::Destroy(sceneObject()); }

void MessagePopUpBaseUI::OnDestroy() {
    if (m_DelayId == -1) return;
    if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_DelayId);
    m_DelayId = -1;
}

}  // namespace dirudu

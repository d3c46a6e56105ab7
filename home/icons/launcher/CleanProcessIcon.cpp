#include "home/icons/launcher/CleanProcessIcon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void CleanProcessIcon::Start() {
    m_Interactive = GetComponent<ARInteractiveItem>();
    if (!m_Interactive) return;
    m_Tokens.push_back(m_Interactive->OnClick.Subscribe([this] { OnClick(); }));
    m_Tokens.push_back(m_Interactive->OnHover.Subscribe([this] { OnHover(); }));
    m_Tokens.push_back(m_Interactive->OnOut.Subscribe([this] { OnOut(); }));
}

void CleanProcessIcon::OnDestroy() {
    if (m_Interactive && m_Tokens.size() == 3) {
        m_Interactive->OnClick.Unsubscribe(m_Tokens[0]);
        m_Interactive->OnHover.Unsubscribe(m_Tokens[1]);
        m_Interactive->OnOut.Unsubscribe(m_Tokens[2]);
    }
    m_Tokens.clear();
}

void CleanProcessIcon::OnHover() {
    if (Hover) {
        tween::Scale(Hover->transform(), engine::Vector3(0.8f, 0.8f, 0.0f), 0.1f);
        Hover->SetActive(true);
    }
    if (Icon) tween::Scale(Icon->transform(), engine::Vector3(0.8f, 0.8f, 0.0f), 0.1f);
    if (HoverSound) HoverSound->Play();
}

void CleanProcessIcon::OnOut() {
    if (Hover) {
        tween::Scale(Hover->transform(), engine::Vector3(0.6f, 0.6f, 0.0f), 0.1f);
        Hover->SetActive(false);
    }
    if (Icon) tween::Scale(Icon->transform(), engine::Vector3::one, 0.1f);
}

void CleanProcessIcon::OnClick() {
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(CLICK);
    if (ClickSound) ClickSound->Play();
}

}  // namespace dirudu

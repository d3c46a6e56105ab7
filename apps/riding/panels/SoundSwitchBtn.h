#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// The ride's sound toggle: mutes and unmutes the route video's player, showing its state.
class SoundSwitchBtn : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> m_SoundRawImage;
    engine::Ref<engine::Sprite> m_OnSprite, m_OffSprite;
    engine::Ref<engine::Text> m_RemindText;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void ChangeSprite(bool bMute);

protected:
    void OnEnable() override;
};

}  // namespace dirudu

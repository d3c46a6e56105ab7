#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Keeps its rectangle as wide as its text plus a margin, within minWidth and MaxWidth; the height
// stays. It takes pointer clicks so that they stop here.
class ContentSizeForText : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    float minWidth = 100.0f;
    float MaxWidth = 300.0f;
    float offsetWidth = 20.0f;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

}  // namespace dirudu

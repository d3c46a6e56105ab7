#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/RaycastResult.h"

namespace dirudu {

// A button of the phone's on-screen controller: reports presses, releases and hovers of the
// phone's touch to its callback and shows its hover picture while pressed.
class ZVButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Hover = "Hover";
    static constexpr const char* Exit = "Exit";

    using Trigger =
        std::function<void(const std::string& what, const engine::Ref<engine::SceneObject>& button,
                           const engine::RaycastResult& raycast)>;

    engine::Ref<engine::Sprite> ImageNormal;
    engine::Ref<engine::Sprite> ImageHover;
    Trigger TriggerEvent;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The phone's touch is over the button.
    void OnHover(const engine::RaycastResult& raycastResult);

private:
    engine::Ref<engine::Image> m_ButtonImage;
};

}  // namespace dirudu

/*
 * Wires window input into the scene when the behaviour starts. It creates one gaze raycaster under
 * the head and one handler per laser anchor, both handlers sharing that raycaster, and then
 * forwards the system keyboard's show and hide events to the keyboard tip. The event tokens are
 * kept so that destruction can undo the subscriptions.
 */
#include "sdk/input/interaction/NativeAppInput.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SystemSettings.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/IInputKeyboardStateTip.h"
#include "sdk/input/interaction/NativeAppRaycastHandler.h"
#include "sdk/input/pointer/GazeHitTestRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void NativeAppInput::Start() {
    // Stays empty when there is no camera centre; the handlers then report no hit while the
    // pointer is not casting.
    engine::Ref<GazeHitTestRaycaster> gaze;
    if (engine::Ref<engine::Transform> head = ZVInput::CameraCenter())
        gaze = engine::SceneObject::Create("GazeHitTestRaycaster", head)->AddComponent<GazeHitTestRaycaster>();
    if (engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper()) {
        const std::pair<ControllerAnchorEnum, ControllerHandEnum> lasers[] = {
            {ControllerAnchorEnum::RightLaserAnchor, ControllerHandEnum::Right},
            {ControllerAnchorEnum::LeftLaserAnchor, ControllerHandEnum::Left}};
        for (const auto& [anchor, hand] : lasers)
            if (engine::Ref<engine::Transform> transform = anchors->GetAnchor(anchor)) {
                engine::Ref<NativeAppRaycastHandler> handler = transform->sceneObject()->AddComponent<NativeAppRaycastHandler>();
                handler->handEnum = hand;
                handler->m_GazeHitTest = gaze;
            }
    }
    // The design setting is read at each event, not at subscription, so a later change of it takes
    // effect.
    m_ShowToken = SystemSettings::OnInputKeyboardShowEvent().Subscribe([] {
        if (AppSettings::UseCommonDesign()) InputKeyboardStateTips::Show();
    });
    m_HideToken = SystemSettings::OnInputKeyboardHideEvent().Subscribe([] {
        if (AppSettings::UseCommonDesign()) InputKeyboardStateTips::Hide();
    });
    m_Subscribed = true;
}

void NativeAppInput::OnDestroy() {
    // Destruction may come before Start has run, when the tokens do not yet stand for
    // subscriptions.
    if (!m_Subscribed) return;
    SystemSettings::OnInputKeyboardShowEvent().Unsubscribe(m_ShowToken);
    SystemSettings::OnInputKeyboardHideEvent().Unsubscribe(m_HideToken);
    m_Subscribed = false;
}

}  // namespace dirudu

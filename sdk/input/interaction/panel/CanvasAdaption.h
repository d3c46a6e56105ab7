#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Fits the engine-drawn phone canvas to the phone's screen shape (its scaler matches width on a
// tall screen, height otherwise) and covers the controls with a notice while the screen is too
// square (a folded-open phone) or, on LG's swivel phones, while the screen is swivelled. A size
// change is adapted to 0.2 s after the last one. The swivel reports come on the phone's thread
// and are handled on the main thread. Objects are set in the scene before the component awakes.
class CanvasAdaption : public engine::Behaviour {
public:
    static constexpr float FOLD_2_MAIN_SCREEN_RATIO = 1.2488688f;
    static constexpr float AdaptDelay = 0.2f;
    static constexpr const char* NoticeKey = "dialog_message_phone_enter_unfold_state";
    static constexpr const char* FoldEnterEvent = "Event_OnFoldStateEnter";
    static constexpr const char* FoldExitEvent = "Event_OnFoldStateExit";

    engine::Ref<engine::CanvasScaler> m_CanvasScalar;
    engine::Ref<engine::SceneObject> m_DialogContainer;
    engine::Ref<engine::SceneObject> m_Mask;
    engine::Ref<engine::Image> m_TriggerButonImage;

    bool IsInSwivelState() const { return m_IsInSwivelState; }
    int DialogID() const { return m_DialogID; }

    // Adapts the canvas to the engine screen's shape (the given size is logged).
    void Adapt(int actualWidth, int actualHeight);
    // The phone's swivel listener; any thread.
    void OnSwivelStateChanged(int state);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Anchor {
        CanvasAdaption* self;
    };

    void OnDisplayScreenChanged(int width, int height);
    engine::Routine AdaptLater(int width, int height);
    static void PostSwivelState(const std::weak_ptr<Anchor>& anchor, int state);
    void HandleSwivelState(int state);
    bool NoticeShown() const;
    void ShowNotice(bool landscape);
    void HideNotice();

    int m_DialogID = -1;
    bool m_IsInSwivelState = false;
    bool m_HasMultiScreen = false;
    int m_SwivelToken = 0;
    engine::RoutineHandle m_AdaptRoutine;
    // Reached by the swivel reports through a weak pointer; gone with the component.
    std::shared_ptr<Anchor> m_Anchor;
};

}  // namespace dirudu

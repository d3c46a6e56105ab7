#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/session/IGlassesErrorTip.h"

namespace dirudu {

// The panel a failed session shows: the error's tip and a confirm button. It confirms once, on
// the click or by itself 5 seconds after Init, whichever comes first. When it appears it removes
// the pointer input module, so that nothing reacts to pointing any more. Main thread.
class ZVGlassesInitErrorTip : public engine::Behaviour, public IGlassesErrorTip {
public:
    static constexpr const char* TemplatePath = "ZVErrorTips";
    static constexpr float AutoConfirmSeconds = 5.0f;

    // Raised when a tip appears; the application adds its handler at start-up.
    static ZVEvent<> OnPreComfirm;

    // The pointer input module ranks above the SDK core: the input layer registers how to find
    // its scene object (null when there is none). Nothing registered: no module to remove.
    using PointerModuleLookup = std::function<engine::Ref<engine::SceneObject>()>;
    static void RegisterPointerModuleLookup(PointerModuleLookup lookup);

    // Registers the SDK's own tip at TemplatePath where none is registered.
    static void RegisterTemplate();

    // Set in the template.
    engine::Ref<engine::Button> m_ConfirmBtn;
    engine::Ref<engine::Text> m_Tips;

    void Init(std::string msg, std::function<void()> confirm) override;
    // Confirms unless the tip confirmed already.
    void AutoConfirm();
    bool confirmed() const { return m_Confirmed; }

    void Start() override;

private:
    std::vector<std::function<void()>> m_OnConfirm;
    bool m_Confirmed = false;
    bool m_ButtonWired = false;
};

}  // namespace dirudu

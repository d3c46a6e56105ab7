#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

// The button of the media centre's online-video tab: it hides the centre's main window and opens
// the online-video main view 3 m along the button's forward. Main thread.
class YoutubeHandle : public engine::Behaviour {
public:
    engine::Ref<MXTweenButton> m_LoginBtn;

    void OnLogin();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscriptions m_Subscriptions;
};

// Shows its tip while its item is pointed at.
class YoutubeBtnTip : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<engine::SceneObject> m_TipTextObj;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu

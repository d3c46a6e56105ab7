#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The alternative button panel: its clicks are raised as events, each with the response callback
// that flips the panel between in and out of a channel. Main thread.
class FPSShareView : public engine::Behaviour {
public:
    using OnButtonClick = std::function<void(std::function<void(bool)> response)>;

    engine::Ref<engine::Button> mShareBtn;
    engine::Ref<engine::Button> mJoinBtn;
    engine::Ref<engine::Button> mQuitBtn;
    engine::Ref<engine::Transform> mPanelRoot;

    OnButtonClick OnShareBtnClicked;
    OnButtonClick OnJoinBtnClicked;
    OnButtonClick OnQuitBtnClicked;

    void ShowPanel();
    void HidePanel();
    // True flips the channel state; false changes nothing.
    void OnButtonResponse(bool result);
    bool InRoom() const { return inRoom; }

    void Start() override;

private:
    void Raise(const OnButtonClick& event);

    bool inRoom = false;
};

}  // namespace dirudu

#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The share prototype's button panel: share (join as broadcaster), join (as audience), quit and
// the encoder resolution, with the prototype's status. Share and join show outside a channel,
// quit and resolution inside one. Main thread.
class FPSShareEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mTxt;
    engine::Ref<engine::Button> mShareBtn;
    engine::Ref<engine::Button> mJoinBtn;
    engine::Ref<engine::Button> mQuitBtn;
    engine::Ref<engine::Button> mRslBtn;

    void Init();
    void UpdateButtons(bool inRoom);
    void OnJoin();
    void OnShare();
    void OnQuit();
    void OnResolution();

    void Start() override { Init(); }
    void Update() override;
    void OnDestroy() override;

private:
    bool mIsInitialized = false;
    std::array<engine::EventToken, 4> m_Tokens{};
};

}  // namespace dirudu

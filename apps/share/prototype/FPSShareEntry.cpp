/*
 * Connects four buttons to the running ScreenShareDemo and mirrors its state each frame. Clicks go
 * straight to the demo, and the panel keeps no channel state of its own: Update asks the demo
 * whether it is in a room and sets the text and buttons from that.
 */
#include "apps/share/prototype/FPSShareEntry.h"

#include "apps/share/prototype/ScreenShareDemo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

// Can be called before Start, which calls it again; the flag keeps a click from being handled
// twice.
void FPSShareEntry::Init() {
    if (mIsInitialized) return;
    mIsInitialized = true;
    if (mShareBtn) m_Tokens[0] = mShareBtn->onClick().AddListener([this] { OnShare(); });
    if (mJoinBtn) m_Tokens[1] = mJoinBtn->onClick().AddListener([this] { OnJoin(); });
    if (mQuitBtn) m_Tokens[2] = mQuitBtn->onClick().AddListener([this] { OnQuit(); });
    if (mRslBtn) m_Tokens[3] = mRslBtn->onClick().AddListener([this] { OnResolution(); });
}

// Each token's index must match the one Init used for that button.
void FPSShareEntry::OnDestroy() {
    if (mShareBtn) mShareBtn->onClick().RemoveListener(m_Tokens[0]);
    if (mJoinBtn) mJoinBtn->onClick().RemoveListener(m_Tokens[1]);
    if (mQuitBtn) mQuitBtn->onClick().RemoveListener(m_Tokens[2]);
    if (mRslBtn) mRslBtn->onClick().RemoveListener(m_Tokens[3]);
}

// Polling means a button changes only once the demo reports the room joined or left, not on the
// click. Without a demo the panel stays as it is.
void FPSShareEntry::Update() {
    if (ScreenShareDemo::instance) UpdateButtons(ScreenShareDemo::instance->InRoom());
}

void FPSShareEntry::UpdateButtons(bool inRoom) {
    if (mTxt && ScreenShareDemo::instance) mTxt->SetText(ScreenShareDemo::instance->Status());
    if (mShareBtn) mShareBtn->sceneObject()->SetActive(!inRoom);
    if (mJoinBtn) mJoinBtn->sceneObject()->SetActive(!inRoom);
    if (mQuitBtn) mQuitBtn->sceneObject()->SetActive(inRoom);
    if (mRslBtn) mRslBtn->sceneObject()->SetActive(inRoom);
}

void FPSShareEntry::OnShare() {
    if (ScreenShareDemo::instance) ScreenShareDemo::instance->JoinChannel(vendor::RtcClientRole::Broadcaster);
}

void FPSShareEntry::OnJoin() {
    if (ScreenShareDemo::instance) ScreenShareDemo::instance->JoinChannel(vendor::RtcClientRole::Audience);
}

void FPSShareEntry::OnQuit() {
    if (ScreenShareDemo::instance) ScreenShareDemo::instance->LeaveChannel();
}

void FPSShareEntry::OnResolution() {
    if (ScreenShareDemo::instance) ScreenShareDemo::instance->ChangeResolution();
}

}  // namespace dirudu

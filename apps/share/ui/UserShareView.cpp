/*
 * Shows the channel owner's video on this object and writes the owner's uid in the text. Awake
 * subscribes to the engine's join event, a join flagged as master passes its uid to FeedData, and
 * OnDestroy takes the subscription back.
 */
#include "apps/share/ui/UserShareView.h"

#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "vendor/rtc/VideoSurface.h"

namespace dirudu {

namespace {
using JoinHandler = ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler;
}

void UserShareView::Awake() {
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += JoinHandler(this, &UserShareView::OnChannelUserJoinEventHandle);
        m_Subscribed = true;
    }
}

void UserShareView::OnDestroy() {
    // Without an engine in Awake nothing was subscribed, so there is nothing to remove.
    if (!m_Subscribed) return;
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        share->OnChannelUserJoinEvent -= JoinHandler(this, &UserShareView::OnChannelUserJoinEventHandle);
}

void UserShareView::OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr, bool isMaster, bool) {
    ZVDebugger::Info("[share] uid={0} show video? isMaster={1}", uid, isMaster ? "True" : "False");
    if (isMaster) FeedData(uid);
}

void UserShareView::FeedData(std::uint32_t uid) {
    mUId = uid;
    // A later call finds the surface kept from the first and only rebinds it, so no second
    // component is added.
    if (!mAgoraSurf) mAgoraSurf = GetComponent<vendor::VideoSurface>();
    if (!mAgoraSurf) mAgoraSurf = sceneObject()->AddComponent<vendor::VideoSurface>();
    // The engine is looked up at each call of the source, not captured, so the surface gets null
    // while there is no instance.
    mAgoraSurf->SetEngineSource([]() -> vendor::RtcEngine* {
        const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
        return share ? share->RtcEngine() : nullptr;
    });
    mAgoraSurf->SetForUser(uid);
    mAgoraSurf->SetEnable(true);
    mAgoraSurf->SetGameFps(kFps);
    const std::string owner = StringUtility::Format("Screen shared by: {0}", uid);
    ZVDebugger::Info("[share] " + owner);
    if (txt) txt->SetText(owner);
}

}  // namespace dirudu

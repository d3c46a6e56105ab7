#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace vendor {
class VideoSurface;
}

namespace dirudu {

// The owner's shared picture in a guest's share window: the channel's video of the owner's uid,
// and whose screen it is.
class UserShareView : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "UserShareScreen";
    static constexpr int kFps = 30;

    engine::Ref<engine::Text> txt;

    // Binds the picture to the channel user uid.
    void FeedData(std::uint32_t uid);

    std::uint32_t Uid() const { return mUId; }
    const engine::Ref<vendor::VideoSurface>& Surface() const { return mAgoraSurf; }

    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster, bool isSelf);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<vendor::VideoSurface> mAgoraSurf;
    std::uint32_t mUId = 0;
    bool m_Subscribed = false;
};

}  // namespace dirudu

#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The screen share's feature module, loaded by the home module: its root holds the share engine,
// which goes with the module, and its facade holds the share state, the signals, the share and
// web-share mediators and the commands of the channel messages.
class ScreenShareModule : public Module {
public:
    static constexpr const char* NAME = "ScreenShareModule";
    struct Topic {
        static constexpr const char* IM_WEB_CHANNEL_MSG = "IM_WEB_CHANNEL_MSG";
        static constexpr const char* IM_BICYCLE_CHANNEL_MSG = "IM_BICYCLE_CHANNEL_MSG";
        static constexpr const char* IM_THIRD_CHANNEL_MSG = "IM_THIRD_CHANNEL_MSG";
    };

    // "vezaruvuzer_share_url" with the channel's name and url while this device owns the share
    // channel it is in; otherwise nothing.
    static void DataAnalysis(const std::string& url);

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    // "RootScreenShare": holds the share engine when the module placed it.
    engine::Ref<engine::SceneObject> root;
};

}  // namespace dirudu

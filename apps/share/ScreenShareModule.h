#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

class AgoraEngine;

// The screen share's feature module, loaded by the home module: it places the share engine, which
// goes with the module, and its facade holds the share state, the signals and the share and
// web-share mediators.
class ScreenShareModule : public Module {
public:
    static constexpr const char* NAME = "ScreenShareModule";

    // "vezaruvuzer_share_url" with the channel's name and url while this device owns the share
    // channel it is in; otherwise nothing.
    static void DataAnalysis(const std::string& url);

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<AgoraEngine> m_Engine;
};

}  // namespace dirudu

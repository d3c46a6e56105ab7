#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/events/EventCenter.h"
#include "mvc/Proxy.h"

namespace dirudu {

class AndroidIntentCallbackProxy;

// Follows installs and removals of phone packages: on a package broadcast, and when the home
// resumes, every package changed since the last full listing is looked at again; an installed one
// without a frame gets one (with the configuration's jump options for it), a removed one loses its
// frame. Intent callbacks arrive on the main thread.
class FrameNativeAppProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "FrameNativeAppProxy";

    FrameNativeAppProxy();
    ~FrameNativeAppProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    void OnIntent(const std::string& name, const std::string& data);
    void RefreshChangedApps();

    std::shared_ptr<AndroidIntentCallbackProxy> intentProxy;

private:
    void OnAppPaused(const std::any& sender, const EventCenter::Args& args);

    engine::EventToken m_IntentToken = 0;
    bool m_Listening = false;
};

}  // namespace dirudu

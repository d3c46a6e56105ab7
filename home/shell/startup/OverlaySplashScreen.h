#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class OverlayVideoPlayer;

// The opening video's object that the start-up creates and listens to: it raises ready once the
// video is loaded and end once it has played (then its object goes at the end of the frame). A
// video that cannot be played raises the error event instead of end, and its object goes too.
class OverlaySplashScreen : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "OverlaySplashScreen";

    // Set in the template.
    engine::Ref<dirudu::OverlayVideoPlayer> m_OverlayVideoPlayer;

    engine::Event<> OnSplashScreenEnd;
    engine::Event<> OnSplashScreenReady;
    engine::Event<const std::string&> OnSplashScreenError;

    // Builds the template and loads url (relative to the streaming assets); with followcam the
    // overlay hangs under the head-following root view. Null when the template cannot be built.
    static engine::Ref<OverlaySplashScreen> Create(const std::string& url, bool followcam);

    engine::Ref<dirudu::OverlayVideoPlayer> OverlayVideoPlayer() const { return m_OverlayVideoPlayer; }
    // The error of a video that could not be played, also when it came before anyone listened.
    const std::optional<std::string>& Error() const { return m_Error; }

    void Awake() override;

private:
    std::optional<std::string> m_Error;
};

}  // namespace dirudu

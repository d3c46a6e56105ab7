#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class SplashVideoPlayer;

// A splash that plays one video of the streaming assets and removes itself when it ends.
class SplashScreen : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "SplashScreen";

    engine::Ref<SplashVideoPlayer> m_SplashVideoPlayer;
    engine::Event<> OnSplashScreenEnd;
    engine::Event<> OnSplashScreenReady;

    const engine::Ref<SplashVideoPlayer>& GetSplashVideoPlayer() const { return m_SplashVideoPlayer; }

    // A new splash loading the video; under the camera-following root view when followcam is set.
    static engine::Ref<SplashScreen> Create(const std::string& url, bool followcam);
    // The object of a splash screen in the loaded scenes, or null.
    static engine::Ref<engine::SceneObject> FindObject();
    // Makes "SplashScreen" available to Create.
    static void RegisterTemplate();

    void Awake() override;
};

}  // namespace dirudu

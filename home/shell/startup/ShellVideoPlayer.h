#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A video player as the home shell drives it: the application's player of the capture tools
// implements it over the engine's video component and registers its factory at start-up.
// Main thread.
class ShellVideoPlayer {
public:
    using Factory = std::function<std::shared_ptr<ShellVideoPlayer>(const engine::Ref<engine::Behaviour>& component)>;

    virtual ~ShellVideoPlayer() = default;

    virtual void Load(const std::string& uri) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // The picture shown, or null before the first one.
    virtual engine::Ref<engine::Texture> GetVideoTexture() const = 0;

    // Loaded and ready to play; the first picture of a playback is shown; the end was reached;
    // the media could not be opened or decoded.
    engine::Event<> OnVideoReady;
    engine::Event<> OnFirstFrameReady;
    engine::Event<> OnVideoCompleted;
    engine::Event<const std::string&> OnError;

    // Replaces the registered factory; nullptr removes it.
    static void RegisterFactory(Factory factory);
    // The registered factory's player for the component; null (logged) without a factory or
    // for a component it does not wrap.
    static std::shared_ptr<ShellVideoPlayer> Create(const engine::Ref<engine::Behaviour>& component);
};

}  // namespace dirudu

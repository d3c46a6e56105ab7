#pragma once

#include <functional>
#include <string>

namespace dirudu {

// Replaces the music playing by new music (a path under the music folder) with a fade-out, a
// fade-in, both in turn or a cross-fade. Stateless: the continuations live in the players' fade
// callbacks. Every callback runs at most once per switch. Main thread only; nothing happens
// without a music manager.
class BGMSwitcher {
public:
    using Callback = std::function<void()>;

    // Fades the music out, then plays the new music. Paused music cannot fade, so it counts as
    // ended: with only paused music the new music starts at once.
    static void FadeOut(const std::string& audioPath, float fadeOutDuration, float volumeRate = 1.0f, float delay = 0.0f,
                        float pitch = 1.0f, bool isLoop = true, Callback callback = {});
    // Stops the music and fades the new music in once its clip has loaded; the callback runs when
    // the fade ends.
    static void FadeIn(const std::string& audioPath, float fadeInDuration, float volumeRate = 1.0f, float delay = 0.0f,
                       float pitch = 1.0f, bool isLoop = true, Callback callback = {});
    static void FadeOutAndFadeIn(const std::string& audioPath, float fadeOutDuration, float fadeInDuration,
                                 float volumeRate = 1.0f, float delay = 0.0f, float pitch = 1.0f, bool isLoop = true,
                                 Callback callback = {});
    // Fades every current clip out while the new music fades in next to it. With every player
    // busy the new music cuts off the next player in turn (warned).
    static void CrossFade(const std::string& audioPath, float fadeDuration, float volumeRate = 1.0f, float delay = 0.0f,
                          float pitch = 1.0f, bool isLoop = true, Callback callback = {});
};

}  // namespace dirudu

/*
 * Passes the clip and the component's settings to the shared SEManager, with both overloads ending
 * in the one that takes a callback.
 */
#include "ui/music/SEAssistant.h"

#include <utility>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

void SEAssistant::Play() { Play(nullptr); }

void SEAssistant::Play(std::function<void()> callback) {
    if (!_audioClip) {
        engine::Debug::LogWarning(sceneObject()->name() + "のSEAssistantにAudioClipが設定されていません");
        if (callback) callback();
        return;
    }
    const engine::Ref<SEManager> effects = SEManager::Instance();
    if (!effects) return;
    effects->Play(_audioClip, _volumeRate, _delay, _pitch, _isLoop, std::move(callback));
    // Comes after Play because the fade finds its sound by clip name.
    if (_fadeInDuration > 0.0f) effects->FadeIn(_audioClip->name(), _fadeInDuration);
}

}  // namespace dirudu

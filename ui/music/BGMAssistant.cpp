/*
 * Sends the component's clip and settings to the shared BGMManager and, with auto stop, leaves
 * behind a listener for the next scene unload. The listener owns a shared token and a copy of the
 * fade time and never touches the component.
 */
#include "ui/music/BGMAssistant.h"

#include <memory>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/audio/BGMManager.h"

namespace dirudu {

void BGMAssistant::Start() {
    AudioAssistant::Start();
    if (!_isAutoStop) return;
    // The listener holds what it needs itself: the scene being unloaded may be this one.
    auto token = std::make_shared<engine::EventToken>(0);
    const float fadeOutDuration = _fadeOutDuration;
    *token = engine::SceneManager::sceneUnloaded().Subscribe([token, fadeOutDuration](engine::Scene) {
        engine::SceneManager::sceneUnloaded().Unsubscribe(*token);
        const engine::Ref<BGMManager> music = BGMManager::Instance();
        // The listener has already unsubscribed, so without a manager it ends here and does not
        // wait for another unload.
        if (!music) return;
        if (fadeOutDuration > 0.0f)
            music->FadeOut(fadeOutDuration);
        else
            music->Stop();
    });
}

void BGMAssistant::Play() {
    if (!_audioClip) {
        engine::Debug::LogWarning(sceneObject()->name() + "のBGMAssistantにAudioClipが設定されていません");
        return;
    }
    const engine::Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    const bool fadesIn = _fadeInDuration > 0.0f;
    music->Play(_audioClip, _volumeRate, _delay, _pitch, _isLoop, fadesIn);
    // The fade is addressed by clip name, so Play has to come first.
    if (fadesIn) music->FadeIn(_audioClip->name(), _fadeInDuration);
}

}  // namespace dirudu

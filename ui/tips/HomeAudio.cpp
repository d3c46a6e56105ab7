/*
 * Keeps one table of clips by type for the whole process, which Awake fills from each instance's
 * list and the static Play reads without needing an instance.
 */
#include "ui/tips/HomeAudio.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioSourceHelper.h"

namespace dirudu {

namespace {
std::map<HomeAudioType, engine::Ref<engine::AudioClip>>& ClipDict() {
    static std::map<HomeAudioType, engine::Ref<engine::AudioClip>> s_AudioClipDict;
    return s_AudioClipDict;
}
}  // namespace

void HomeAudio::Awake() {
    for (const HomeAudioInfo& info : homeAudioInfoArr) {
        // operator[] adds an empty Ref for a new type, and the reference lets the next line fill
        // that slot in place.
        engine::Ref<engine::AudioClip>& registered = ClipDict()[info.type];
        if (!registered) registered = info.clip;
    }
}

void HomeAudio::Play(HomeAudioType clipType, const engine::Vector3& position, float volume) {
    const auto it = ClipDict().find(clipType);
    if (it != ClipDict().end() && it->second) AudioSourceHelper::PlayAtPoint(it->second, position, volume);
}

}  // namespace dirudu

/*
 * Chains BGMManager calls into music switches, where each next step starts from a fade callback or
 * a finished clip load. FadeOut and FadeOutAndFadeIn first check whether a player can fade and go
 * straight on if none can; the latter then continues in FadeIn. FadeIn and CrossFade load the clip
 * before playing it, because their fade needs the clip's name and its player. Every continuation
 * asks for the manager again, since it may run long after the call.
 */
#include "ui/music/BGMSwitcher.h"

#include <memory>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "ui/audio/BGMManager.h"

namespace dirudu {

namespace {

// A callback that runs only the first time, however many faded players call it.
BGMSwitcher::Callback Once(BGMSwitcher::Callback callback) {
    // The flag is shared because copying a std::function copies its captures: three fading players
    // holding three copies still see one flag.
    auto done = std::make_shared<bool>(false);
    return [done, callback = std::move(callback)] {
        if (*done) return;
        *done = true;
        if (callback) callback();
    };
}

// A player whose fade will end and call back: one waiting out its delay, playing or fading.
bool HasFadablePlayer(const BGMManager& music) {
    // One such player is enough; the others may be idle or paused.
    for (const auto& player : music.audioPlayers()) {
        const AudioPlayer::State state = player->CurrentState();
        if (state == AudioPlayer::State::Delay || state == AudioPlayer::State::Playing ||
            state == AudioPlayer::State::Fading)
            return true;
    }
    return false;
}

// Loads the new music's clip, then hands it over; the fade that follows must see the player that
// plays it, so nothing is played before the clip is there.
void WithClip(BGMManager& music, const std::string& audioPath, std::function<void(const engine::Ref<engine::AudioClip>&)> then) {
    music.StartCoroutine(music.GetAudioClipCorutine(std::string("BGM/") + audioPath, std::move(then)));
}

}  // namespace

void BGMSwitcher::FadeOut(const std::string& audioPath, float fadeOutDuration, float volumeRate, float delay, float pitch,
                          bool isLoop, Callback callback) {
    const engine::Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    // Captures by value, as the caller's arguments are gone when the fade ends.
    Callback playNext = Once([audioPath, volumeRate, delay, pitch, isLoop, callback = std::move(callback)] {
        if (const engine::Ref<BGMManager> manager = BGMManager::Instance())
            manager->Play(audioPath, volumeRate, delay, pitch, isLoop, false);
        if (callback) callback();
    });
    // With nothing to fade, no callback would come and the new music would never start.
    if (HasFadablePlayer(*music))
        music->FadeOut(fadeOutDuration, playNext);
    else
        playNext();
}

void BGMSwitcher::FadeIn(const std::string& audioPath, float fadeInDuration, float volumeRate, float delay, float pitch,
                         bool isLoop, Callback callback) {
    const engine::Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    music->Stop();
    Callback done = Once(std::move(callback));
    WithClip(*music, audioPath, [=](const engine::Ref<engine::AudioClip>& clip) {
        const engine::Ref<BGMManager> manager = BGMManager::Instance();
        // Without a clip nothing plays, and the callback is not run.
        if (!manager || !clip) return;
        manager->Play(clip, volumeRate, delay, pitch, isLoop, false);
        manager->FadeIn(clip->name(), fadeInDuration, done);
    });
}

void BGMSwitcher::FadeOutAndFadeIn(const std::string& audioPath, float fadeOutDuration, float fadeInDuration,
                                   float volumeRate, float delay, float pitch, bool isLoop, Callback callback) {
    const engine::Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    // FadeIn begins by stopping the music, so the first fade to end also cuts off players still
    // fading.
    Callback fadeInNext = Once([=] { FadeIn(audioPath, fadeInDuration, volumeRate, delay, pitch, isLoop, callback); });
    if (HasFadablePlayer(*music))
        music->FadeOut(fadeOutDuration, fadeInNext);
    else
        fadeInNext();
}

void BGMSwitcher::CrossFade(const std::string& audioPath, float fadeDuration, float volumeRate, float delay, float pitch,
                            bool isLoop, Callback callback) {
    const engine::Ref<BGMManager> music = BGMManager::Instance();
    if (!music) return;
    const std::vector<std::string> current = music->GetCurrentAudioNames();
    // With two players, one current clip leaves room for the new one and two do not; the switch
    // goes on either way.
    if (static_cast<int>(current.size()) >= music->AudioPlayerNum())
        engine::Debug::LogWarning("クロスフェードするにはAudio Player Numが足りません");
    // The names were taken before the new clip plays, so these fades act on the old music. They
    // start before the load, and a slow load shortens the overlap.
    for (const std::string& name : current) music->FadeOut(name, fadeDuration);
    Callback done = Once(std::move(callback));
    WithClip(*music, audioPath, [=](const engine::Ref<engine::AudioClip>& clip) {
        const engine::Ref<BGMManager> manager = BGMManager::Instance();
        if (!manager || !clip) return;
        // The last argument, true here, lets the new clip start next to the fading music instead
        // of in its place.
        manager->Play(clip, volumeRate, delay, pitch, isLoop, true);
        manager->FadeIn(clip->name(), fadeDuration, done);
    });
}

}  // namespace dirudu

#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The music switch sample's buttons: plays, stops and switches the music between two tracks with
// 1 s fades. Main thread.
class BGMSwitchSampleButton : public engine::Behaviour {
public:
    static constexpr const char* TRACK_A = "BGM/fantasy14.ogg";
    static constexpr const char* TRACK_B = "BGM/Battle/battle27.ogg";
    static constexpr const char* TRACK_C = "BGM/heartbeat01.ogg";
    static constexpr float FADE_SECONDS = 1.0f;

    void PlayBGM1() { PlayBGM(TRACK_A, 1.0f, false); }
    void PlayBGM2() { PlayBGM(TRACK_B, 1.0f, false); }
    void PlayDuplicateBGM() { PlayBGM(TRACK_C, 0.5f, true); }
    void StopBGM();
    // Track B while track A plays, else track A.
    static std::string GetNextBGMPath();
    void SwitchByFadeOut();
    void SwitchByFadeIn();
    void SwitchByFadeOutAndFadeIn();
    void SwitchByCrossFade();

protected:
    virtual void PlayBGM(const std::string& bgmPath, float volumeRate, bool allowsDuplicate);
};

}  // namespace dirudu

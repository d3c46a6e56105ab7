#pragma once

#include <string>

#include "devtools/sdk_samples/audio/BGMSwitchSampleButton.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The basic audio sample's buttons: music and sound effects played with the start delays typed
// in the scene's two delay fields, stopped, paused, resumed and faded. Main thread.
class BasicSampleButton : public BGMSwitchSampleButton {
public:
    static constexpr const char* SE_1 = "SE/system20.wav";
    static constexpr const char* SE_2 = "SE/Jingle/jingle10.wav";
    static constexpr const char* BGM_DELAY_FIELD = "BGMDelayInputField";
    static constexpr const char* SE_DELAY_FIELD = "SEDelayInputField";

    engine::Ref<engine::InputField> _bgmDelayInputField;
    engine::Ref<engine::InputField> _seDelayInputField;

    void Awake() override;

    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    void FadeOutBGM();
    void FadeInBGM();
    void PlaySE1() { PlaySE(SE_1); }
    void PlaySE2() { PlaySE(SE_2); }
    void PlaySE(const std::string& sePath);
    void StopSE();
    void PauseSE();
    void ResumeSE();

    // The seconds a field holds; 0 for a text that is not a number.
    static float Delay(const engine::Ref<engine::InputField>& field);

protected:
    void PlayBGM(const std::string& bgmPath, float volumeRate, bool allowsDuplicate) override;
};

}  // namespace dirudu

#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/system/IElementState.h"

namespace dirudu {

class TouchSlider;

// The volume frame's bar over the phone's music stream: the wearer's drags set the stream's
// volume, and the phone's volume keys (from any thread) re-read it on the main thread.
class VolumeElment : public engine::Behaviour, public IElementState {
public:
    static constexpr const char* VOLUME_SOUND = "StatusBar_Volume.wav";
    // At or below this a value set from the phone shows the mute icon.
    static constexpr float MUTE_LIMIT = 0.1f;

    engine::Ref<TouchSlider> volumeSlider;
    engine::Ref<engine::Image> volumeIcon;
    engine::Ref<engine::Sprite> normalSprite;
    engine::Ref<engine::Sprite> muteSprite;
    // Nothing sets it; the mapping assumes 0.
    int m_MinVolume = 0;

    int MaxVolume() const { return m_MaxVolume; }
    int Volume() const { return m_Volume; }
    float NormalizeVolume(int volume) const;
    int DenormalizeVolume(float value) const;

    void OnTouchVolumeChange(float volume);
    void OnVolumeKeyEvent();
    void SetValue(float value, bool doPlaySound);
    void PlaySoundEffect(bool control);

    void EnalbeInput() override;
    void DisabelInput() override;
    bool IsProcessInput() override;
    void ProcessLayoutInput(engine::Ref<LayoutRotation> layoutRotation) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon(bool normal);
    void ApplyKeyVolume();

    int m_MaxVolume = 15;
    int m_Volume = 0;
    engine::EventToken m_UpKey = 0;
    engine::EventToken m_DownKey = 0;
};

}  // namespace dirudu

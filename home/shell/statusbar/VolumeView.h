#pragma once

#include "engine/Forward.h"
#include "home/shell/statusbar/StatusBarAdjustView.h"

namespace dirudu {

// The status bar's volume control: the shared slider behaviour, an icon that shows whether any
// volume is left, and the volume sound on touch up and on a value shown with sound.
class VolumeView : public StatusBarAdjustView {
public:
    static constexpr const char* VOLUME_SOUND = "StatusBar_Volume.wav";

    engine::Ref<engine::Image> m_IconImage;
    engine::Ref<engine::Sprite> m_IconVolume;
    engine::Ref<engine::Sprite> m_IconNoVolume;

    // Sets the slider without its event and updates the icon; with doPlaySound plays the volume
    // sound.
    void SetValue(float value, bool doPlaySound);

protected:
    void PlayTouchUpSound() override;
    void OnSliderMoved(float value) override;

private:
    void UpdateIcon();
};

}  // namespace dirudu

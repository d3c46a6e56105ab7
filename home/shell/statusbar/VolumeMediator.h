#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class VolumeView;

// Drives the volume control from the phone's music stream: the slider sets the stream's volume,
// and each hardware volume key re-reads the phone, shows a changed volume with sound and raises
// the volume tip's event. Main thread; the keys are handled a frame after they arrive.
class VolumeMediator : public engine::Behaviour {
public:
    static constexpr const char* ANALYTICS_VOLUME = "vezaruvuzer_status_volume";

    engine::Ref<VolumeView> m_View;

    int MaxVolume() const { return m_MaxVolume; }
    int Volume() const { return m_Volume; }
    // Slider value → device volume: value × maximum to the nearest whole number (halves to even),
    // within 0..maximum.
    static int SliderToVolume(float value, int maxVolume);
    static float VolumeToSlider(int volume, int maxVolume);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVolumeKey();
    void OnSliderMoved(float value);
    void OnEndEdit();

    int m_MaxVolume = 15;
    int m_Volume = 0;
    engine::EventToken m_UpKey = 0;
    engine::EventToken m_DownKey = 0;
    engine::EventToken m_ViewValue = 0;
    engine::EventToken m_ViewEndEdit = 0;
};

}  // namespace dirudu

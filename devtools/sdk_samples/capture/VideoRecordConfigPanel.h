#pragma once

#include <string>
#include <vector>

#include "devtools/sdk_samples/capture/VideoCapture2LocalExample.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"

namespace dirudu {

// The recording sample's settings: resolution level, blend mode and sound as drop-downs, the green
// background as a toggle. They take effect with the next recording.
class VideoRecordConfigPanel : public engine::Behaviour {
public:
    engine::Ref<VideoCapture2LocalExample> m_VideoCapture2LocalExample;
    engine::Ref<engine::Dropdown> m_QualityDropDown;
    engine::Ref<engine::Dropdown> m_RenderModeDropDown;
    engine::Ref<engine::Dropdown> m_AudioStateDropDown;
    engine::Ref<engine::Toggle> m_UseGreenBGToggle;

    // WidescreenBlend and None are not offered.
    const std::vector<std::string> _ResolutionOptions{"High", "Middle", "Low"};
    const std::vector<std::string> _RendermodeOptions{"Blend", "RGBOnly", "VirtualOnly"};
    const std::vector<std::string> _AudioStateOptions{"MicAudio", "ApplicationAudio", "ApplicationAndMicAudio"};

    void InitConfigPanel();

protected:
    void Start() override;
};

}  // namespace dirudu

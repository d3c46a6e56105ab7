/*
 * Fills the drop-downs and the green toggle from the sample's current fields, then adds listeners
 * that write each later choice straight back into those fields. A choice travels as text: the
 * selected index gives the option's name, and the name gives the enumerator that prints the same.
 * The option texts must therefore match the names from ToString and AudioName exactly, while their
 * order is free.
 */
#include "devtools/sdk_samples/capture/VideoRecordConfigPanel.h"

#include <optional>

namespace dirudu {

namespace {

const char* AudioName(AudioState state) {
    switch (state) {
    case AudioState::MicAudio: return "MicAudio";
    case AudioState::ApplicationAudio: return "ApplicationAudio";
    case AudioState::ApplicationAndMicAudio: return "ApplicationAndMicAudio";
    case AudioState::None: return "None";
    }
    return "None";
}

// The enumerator named by the text, among the first count values.
template <class E, class Name>
std::optional<E> Parse(const std::string& text, int count, Name name) {
    // Relies on enumerators numbered from 0 without gaps, so count has to grow with the enum. With
    // count 3, "Low" fails at 0 and 1 and returns at 2; an unknown text gives nullopt, which the
    // listeners ignore.
    for (int i = 0; i < count; ++i)
        if (text == name(static_cast<E>(i))) return static_cast<E>(i);
    return std::nullopt;
}

// The last option equal to the name, else 0.
int IndexOf(const std::vector<std::string>& options, const std::string& name) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (options[static_cast<std::size_t>(i)] == name) index = i;
    return index;
}

std::string SelectedText(const engine::Dropdown& dropdown, int index) {
    const auto& options = dropdown.options();
    // An index outside the options gives an empty text instead of a read past the end.
    if (index < 0 || index >= static_cast<int>(options.size())) return {};
    return options[static_cast<std::size_t>(index)].text;
}

}  // namespace

void VideoRecordConfigPanel::Start() { InitConfigPanel(); }

// Meant to run once: listeners are added and not removed here, so a second call would connect each
// control twice. Each control may be absent without affecting the others.
void VideoRecordConfigPanel::InitConfigPanel() {
    const engine::Ref<VideoCapture2LocalExample> sample = m_VideoCapture2LocalExample;
    if (!sample) return;
    const auto fill = [](const engine::Ref<engine::Dropdown>& dropdown, const std::vector<std::string>& options,
                         const std::string& current) {
        // Old options go first, since IndexOf counts positions in the new list alone. The value is
        // set without notifying, so showing the current setting does not write it back.
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        dropdown->SetValueWithoutNotify(IndexOf(options, current));
    };
    if (const engine::Ref<engine::Dropdown> quality = m_QualityDropDown) {
        fill(quality, _ResolutionOptions, ToString(sample->resolutionLevel));
        quality->onValueChanged().AddListener([sample, quality](int index) {
            const auto level = Parse<VideoCapture2LocalExample::ResolutionLevel>(
                SelectedText(*quality, index), 3, [](auto value) { return std::string(ToString(value)); });
            if (sample && level) sample->resolutionLevel = *level;
        });
    }
    if (const engine::Ref<engine::Dropdown> render = m_RenderModeDropDown) {
        fill(render, _RendermodeOptions, ToString(sample->blendMode));
        render->onValueChanged().AddListener([sample, render](int index) {
            const auto mode =
                Parse<BlendMode>(SelectedText(*render, index), 4, [](auto value) { return std::string(ToString(value)); });
            if (sample && mode) sample->blendMode = *mode;
        });
    }
    if (const engine::Ref<engine::Dropdown> audio = m_AudioStateDropDown) {
        fill(audio, _AudioStateOptions, AudioName(sample->audioState));
        audio->onValueChanged().AddListener([sample, audio](int index) {
            // Four is the number of states AudioName knows, None included, though the list offers
            // three.
            const auto state =
                Parse<AudioState>(SelectedText(*audio, index), 4, [](auto value) { return std::string(AudioName(value)); });
            if (sample && state) sample->audioState = *state;
        });
    }
    if (const engine::Ref<engine::Toggle> green = m_UseGreenBGToggle) {
        green->SetIsOnWithoutNotify(sample->useGreenBackGround);
        green->onValueChanged().AddListener([sample](bool on) {
            if (sample) sample->useGreenBackGround = on;
        });
    }
}

}  // namespace dirudu

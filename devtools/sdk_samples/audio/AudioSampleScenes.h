#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The audio, language and theme samples' scenes, each with its buttons on the immediate-mode GUI:
// the music switch, the basic music and sound-effect sample with its two delay fields, the
// language cycle (the controller's HOME button), the themes and the two assistant scenes.
class AudioSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* BGM_SWITCH_SCENE = "BGMSwitchSample";
    static constexpr const char* BASIC_SCENE = "BasicSample";
    static constexpr const char* LANGUAGE_SCENE = "LanguageSwitchTest";
    static constexpr const char* THEME_SCENE = "ThemeSample";

    static const std::vector<Scene>& Scenes();
};

}  // namespace dirudu

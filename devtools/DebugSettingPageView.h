#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace dirudu {

// The developer settings page: a small page that lists the debug settings of this run, made from
// the template "DebugSettingPageView". Main thread.
class DebugSettingPageView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "DebugSettingPageView";

    engine::Ref<engine::Text> m_SettingsText;

    // One line per setting, "name: value".
    static std::string ListSettings();
    static void RegisterTemplate();

    void OnEnable() override;
};

}  // namespace dirudu

#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/settings/SettingChangedEventArgs.h"

namespace dirudu {

// On the home centre's object: applies the theme, follow-mode and language changes made in the
// companion application while the home runs. Follow-mode changes the home centre made itself
// (marked 1001) are not applied again. Main thread.
class SettingsChangeListenMediator : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnPropertyChanged(const SettingChangedEventArgs& change);

private:
    std::uint64_t m_Token = 0;
};

}  // namespace dirudu

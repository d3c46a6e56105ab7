#pragma once

namespace dirudu {

// Told when the phone's system settings change.
class ISettingsChangeListener {
public:
    virtual ~ISettingsChangeListener() = default;
    virtual void OnChange() = 0;
};

}  // namespace dirudu

#pragma once

namespace dirudu {

// Hears that a phone setting changed; called on the main thread.
class ISettingsChangeListener {
public:
    virtual ~ISettingsChangeListener() = default;
    virtual void OnChange() = 0;
};

}  // namespace dirudu

#pragma once

namespace dirudu {

// A drop target told by the icon-group editing while a carried icon's laser rests on it.
class IAppIconHoveringReceiver {
public:
    virtual ~IAppIconHoveringReceiver() = default;
    virtual bool IsHoveringByAppIcon() const = 0;
    virtual void SetIsHoveringByAppIcon(bool value) = 0;
};

}  // namespace dirudu

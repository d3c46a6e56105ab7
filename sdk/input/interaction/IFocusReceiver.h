#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class FocusTrigger;

// Something that acts on the touch pad while its focus trigger has the focus.
class IFocusReceiver {
public:
    virtual ~IFocusReceiver() = default;
    virtual engine::Ref<FocusTrigger> GetFocusTrigger() const = 0;
};

}  // namespace dirudu

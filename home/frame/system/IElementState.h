#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class LayoutRotation;

// What every element inside a system frame offers its frame: input on and off, whether it holds
// the pointer now, and its hook into the wall's rotation. Main thread.
class IElementState {
public:
    virtual ~IElementState() = default;
    virtual void EnalbeInput() = 0;
    virtual void DisabelInput() = 0;
    virtual bool IsProcessInput() = 0;
    virtual void ProcessLayoutInput(engine::Ref<LayoutRotation> layoutRotation) = 0;
};

}  // namespace dirudu

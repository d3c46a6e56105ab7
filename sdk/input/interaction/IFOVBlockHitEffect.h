#pragma once

namespace dirudu {

// A short effect on a field-of-view wall that something hit.
class IFOVBlockHitEffect {
public:
    virtual ~IFOVBlockHitEffect() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace dirudu

#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu::audio {

// A component whose one-time set-up runs on first need rather than at a fixed lifecycle step.
class InitializableComponent : public engine::Behaviour {
public:
    // Runs Init the first time only.
    void InitIfNeeded() {
        if (_isInitialized) return;
        _isInitialized = true;
        Init();
    }
    bool isInitialized() const { return _isInitialized; }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

}  // namespace dirudu::audio

#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The one holder of the canvas the share panels stand on; a newer holder replaces the older.
class ShareParent : public engine::Behaviour {
public:
    static constexpr float kDisposeSeconds = 0.1f;

    static inline ShareParent* s_Instance = nullptr;

    engine::Ref<engine::Transform> canvas;

    // Becomes the holder (as it does when it wakes), the older one going.
    void MakeCurrent();
    // Stops being the holder at once and goes a moment later.
    void Dispose();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace dirudu

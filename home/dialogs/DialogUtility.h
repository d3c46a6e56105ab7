#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The fades of the dialogs' enter and exit steps. Both run on real time and are dropped with the
// object; the action runs when the fade is over.
class DialogUtility {
public:
    static constexpr float FADE_SECONDS = 0.15f;

    // The graphics active under the object come from transparent over 0.15 s; the action runs
    // after 0.15 s.
    static void FadeIn(const engine::Ref<engine::SceneObject>& object, std::function<void()> action);
    // After 0.15 s the graphics go transparent over 0.15 s; the action runs 0.15 s later.
    static void FadeOut(const engine::Ref<engine::SceneObject>& object, std::function<void()> action);
};

}  // namespace dirudu

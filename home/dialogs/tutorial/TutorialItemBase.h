#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// A scene item a focus node can frame: it registers under its key when created (with
// FocusCompnentNode's registry) and leaves the registry when destroyed.
class TutorialItemBase : public engine::Behaviour {
public:
    std::string key;
    // Width and height of the area to frame, in the object's local units.
    engine::Vector2 region;

    void Regist(const std::string& newKey);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace dirudu

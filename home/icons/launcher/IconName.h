#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A launcher tile's name label. The first label made chooses the transform the names face: the
// head when the scene has no "ARCameras" object and a head exists, else the first camera found.
// Main thread.
class IconName : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> NameText;

    static const engine::Ref<engine::Transform>& target() { return s_Target; }

    void SetName(const std::string& name);

    void Awake() override;

private:
    static engine::Ref<engine::Transform> s_Target;
};

}  // namespace dirudu

#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The hover preview of an application icon that plays a short video on a quad: the file is looked
// for in the developer folder, then the resources folder, then the packed assets. It plays while
// enabled and pauses while disabled. Main thread.
class AppIconVideoPreview : public engine::Behaviour {
public:
    // Template settings.
    engine::Ref<engine::VideoPlayer> m_Player;
    engine::Ref<engine::MeshRenderer> m_PlayerRenderer;

    // The full path of the relative video path in the first folder that holds it; "" when none does.
    static std::string GetAbsoluteVideoPath(const std::string& videoPath);
    void Init(const std::string& videoPath);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace dirudu

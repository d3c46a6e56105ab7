#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The photos frame's slide show: one picture plane a page, a new page sliding up every 3 seconds,
// and a dot a page with the current one marked.
class ImageLoopElement : public engine::Behaviour {
public:
    static constexpr float SLIDE_SECONDS = 1.5f;
    static constexpr float SLIDE_HEIGHT = 0.43f;

    std::vector<engine::Ref<engine::SceneObject>> m_ViewObjects;
    std::vector<engine::Ref<engine::Texture2D>> m_Textures;
    engine::Ref<engine::Transform> m_IndexMarker;
    int m_Index = 0;
    int pageCount = 4;
    float m_LoopInterval = 3.0f;
    float m_Timer = 0.0f;
    bool m_BeginLoop = false;
    bool m_DefaultTex = false;

    void AddTexture(const engine::Ref<engine::Texture2D>& texture, bool isDefault);
    void BeginLoop();
    void MoveNextPhoto();
    void UpdateIndexMarker(bool state);

    void Update() override;
    void OnDestroy() override;

private:
    std::vector<bool> m_Owned;
};

}  // namespace dirudu

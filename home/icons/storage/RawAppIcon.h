#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class AppInfo;
class ARInteractiveItem;

// A hidden application in the drawer: its label and Android icon on a button under a root that
// shakes while shown; a click (classic design) or a held press (common design) takes the
// application out to be carried. In the common design the root leans towards the laser while
// hovered. Main thread.
class RawAppIcon : public engine::Behaviour {
public:
    static constexpr float HoveringDistanceRatio = 0.2f;
    static constexpr float HoveringOffsetZ = -8.0f;
    static constexpr float HoveringScale = 1.1f;
    static constexpr float LerpSpeed = 15.0f;
    static constexpr float LerpLowSpeed = 10.0f;
    static constexpr float SHAKE_ANGLE = 1.0f;
    static constexpr float SHAKE_STEP_SECONDS = 0.08f;

    std::shared_ptr<AppInfo> appInfo;
    // Template settings.
    engine::Ref<engine::Text> iconLabel;
    engine::Ref<engine::Button> iconBtn;

    const engine::Ref<engine::Transform>& IconRoot() const { return m_IconRoot; }
    const engine::Ref<ARInteractiveItem>& InteractiveItem() const { return m_InteractiveItem; }
    const tween::Tween& ShakeTween() const { return m_ShakeTween; }

    // Shows the entry: its label in the current language and its icon; nothing for none.
    void Refresh(const std::shared_ptr<AppInfo>& info);
    void SetIconTexture();
    void OnDown();
    void OnPickUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShaking(bool enabled);

    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    tween::Tween m_ShakeTween;
    engine::Ref<engine::Transform> m_IconRoot;
    engine::Vector3 m_TargetPos;
};

}  // namespace dirudu

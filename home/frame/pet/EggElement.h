#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "home/frame/system/IElementState.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// The digital pet's egg: counts down the three days from laying, wobbles when tapped, and once
// ready hatches after ten taps each within a second of the previous one, bursting into falling
// fragments. It turns toward the laser every frame. Main thread.
class EggElement : public engine::Behaviour, public IElementState {
public:
    static constexpr int k_AwakeDay = 3;
    static constexpr int kWobbleCount = 12;
    static constexpr float kStencilRef = 10.0f;
    static constexpr float kModelScale = 360.0f;
    static constexpr float kRayLength = 100.0f;

    bool m_CanInteract = false;
    bool m_IsHover = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SceneObject> m_Pet;
    engine::Ref<ARInteractiveItem> petARItem;
    bool m_ReadyAwake = false;
    float m_UpdateInterval = 60.0f;
    float m_Timer = 0.0f;
    int m_ComboNumber = 0;
    float m_ComboInverval = 1.0f;
    bool m_IsComboing = false;
    float m_ComboTimer = 0.0f;
    std::int64_t m_BeginTime = 0;

    // Template settings.
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> spawnPlace;
    engine::Ref<engine::Text> stateTipTxt;
    engine::Ref<engine::Text> aWakeTimeTxt;
    engine::Ref<engine::Image> aWakeProcessImg;
    engine::Ref<engine::RawImage> combImg;
    std::vector<std::string> eggPrefabs;
    std::vector<engine::Ref<engine::Texture>> combImgs;

    std::function<void()> ReadyAwake;
    std::function<void()> SuccessAwake;

    void LoadEgg(int v, std::int64_t beginTime);
    void UpdateAwakeTime();
    void OnEggClick();
    void BeginComboAwake();
    void EndComboAwake();
    void HoverRayCast();

    void EnalbeInput() override {}
    void DisabelInput() override {}
    bool IsProcessInput() override { return false; }
    void ProcessLayoutInput(engine::Ref<LayoutRotation>) override {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Shake(float duration, float strength, int vibrato);

    engine::EventToken m_ClickToken = 0;
    // One trigger press counts once, even when it both clicks the item and meets "Collider".
    int m_LastTapFrame = -1;
    tween::Tween m_ShakeTween;
    engine::Vector3 m_ShakeRest;
};

}  // namespace dirudu

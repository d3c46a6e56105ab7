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

// The hatched dragon: lives in the pet frame behind its window's stencil mask, follows the laser
// while it points at it, plays a random animation and sound when clicked, shows its name and age,
// and can walk out into the room (drawn unmasked) and be called back. Main thread.
class DragonElement : public engine::Behaviour, public IElementState {
public:
    static constexpr float kStencilRef = 10.0f;
    static constexpr float kRayLength = 100.0f;
    static constexpr float kStopFollowDistance = 0.22f;
    static inline const engine::Vector3 kRestPosition{0.0f, 0.0f, -100.0f};

    bool m_CanInteract = false;
    bool m_CanFollow = true;
    bool m_WalkingPet = false;
    tween::Tween m_ResetTween;
    bool m_IsHover = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::SceneObject> m_Pet;
    engine::Ref<ARInteractiveItem> petARItem;
    float m_UpdateInterval = 60.0f;
    float m_Timer = 0.0f;
    std::int64_t m_BeginTime = 0;
    std::string m_Name;
    float m_ScaleFactor = 150.0f;
    std::vector<std::string> m_AnimStateName;

    // Template settings.
    engine::Ref<engine::Transform> spawnPlace;
    engine::Ref<engine::Transform> m_Area;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<ARInteractiveItem> walkTheDragonBtn;
    engine::Ref<ARInteractiveItem> callbackDragonBtn;
    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::Text> growUpTimeTxt;
    float factor = 0.3f;
    std::vector<std::string> petPrefabs;
    engine::Ref<engine::Shader> bodyStencilShader, faceStencilShader, bodyNormalShader, faceNormalShader;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;

    std::function<void(const std::string&)> OnRenamed;

    void BirthLoad(int v, std::int64_t beginTime, const std::string& name);
    void LoadDragon(int v, std::int64_t beginTime, const std::string& name);
    void ShowView(const std::string& name);
    void UpdateGorwupTime();
    void OnRenameDragon(const std::string& name);
    void UpdateShader(bool stencil);
    void UpdateSenticlValue(float value);
    void OnDragonClick();
    void OnClickEvent();
    void HoverStep();
    void OnPetFollowRay(const engine::Vector3& pos);
    void OnPetStopFollowRay();
    void WalkThePet();
    void CallbackThePet();
    void OnBackComplete();

    void EnalbeInput() override {}
    void DisabelInput() override {}
    bool IsProcessInput() override { return true; }
    void ProcessLayoutInput(engine::Ref<LayoutRotation>) override {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Places the model of the kind under spawnPlace; false when there is none.
    bool SetUpModel(int v, std::int64_t beginTime, const std::string& name);
    void ShowName(bool shown);
    void StopMoves();

    std::vector<std::pair<engine::Ref<ARInteractiveItem>, engine::EventToken>> m_Clicks;
    engine::EventToken m_EndEditToken = 0;
    engine::EventToken m_ChangeToken = 0;
    // The hover routine's pause after the laser came too close; it waits a frame for a model first.
    float m_FollowPause = 0.0f;
    bool m_FollowPaused = false;
    tween::Tween m_BackTween;
    engine::Vector3 m_BackTarget;
};

}  // namespace dirudu

/*
 * Runs the pet's egg from its placement to its bursting. LoadEgg puts a model under spawnPlace and
 * restarts the countdown; Update then refreshes the day display, lets a broken tap streak lapse,
 * tests the laser and turns the model. Taps arrive by two ways, the item's click event and the
 * trigger test in HoverRayCast, and both end in OnEggClick, which chooses a wobble or a combo step
 * by m_ReadyAwake. The tenth combo step calls SuccessAwake and then breaks the shell.
 */
#include "home/frame/pet/EggElement.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Fracture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/frame/pet/PetInfo.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "tween/ValueTweens.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

void Pulse() { ZVInput::TriggerHapticVibration(0.01f, 200.0f, 0.8f); }

// The laser's ray, when there is a laser.
bool LaserRay(engine::Ray& ray) {
    const engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    // On false the ray is left as it was, so callers must test the result before using it.
    if (!raycaster) return false;
    ray = engine::Ray(raycaster->transform()->position(), raycaster->transform()->forward());
    return true;
}

}  // namespace

// Hidden until LoadEgg has an egg to show.
void EggElement::Awake() { sceneObject()->SetActive(false); }

void EggElement::OnDestroy() {
    if (petARItem && m_ClickToken) petARItem->OnClick.Unsubscribe(m_ClickToken);
    m_ClickToken = 0;
}

// The index is checked before anything changes, so one outside eggPrefabs leaves the present egg,
// its subscription and its countdown alone. beginTime is the moment that UpdateAwakeTime counts
// days from.
void EggElement::LoadEgg(int v, std::int64_t beginTime) {
    if (v < 0 || v >= static_cast<int>(eggPrefabs.size())) return;
    sceneObject()->SetActive(true);
    // A second answer replaces the egg it brought before.
    if (petARItem && m_ClickToken) petARItem->OnClick.Unsubscribe(m_ClickToken);
    // Zero stands for no subscription. The token has to be given back while petARItem still points
    // at the old item, so the pointer is cleared only afterwards.
    m_ClickToken = 0;
    petARItem = nullptr;
    if (m_Pet) engine::Object::Destroy(m_Pet);
    m_Pet = engine::Templates::Instantiate(eggPrefabs[static_cast<std::size_t>(v)], spawnPlace);
    if (!m_Pet) return;
    m_Pet->transform()->SetLocalPosition(engine::Vector3::zero);
    m_Pet->transform()->SetLocalScale(engine::Vector3::one * kModelScale);
    m_Animator = m_Pet->GetComponent<engine::Animator>();
    if (!m_Animator) m_Animator = m_Pet->GetComponentInChildren<engine::Animator>();
    // The click item goes on the mesh collider's own object, because EndComboAwake finds that
    // collider again through petARItem. A model without a mesh collider gets no click event, which
    // leaves its taps to HoverRayCast.
    if (engine::Ref<engine::MeshCollider> collider = m_Pet->GetComponentInChildren<engine::MeshCollider>()) {
        petARItem = collider->sceneObject()->GetComponent<ARInteractiveItem>();
        if (!petARItem) petARItem = collider->sceneObject()->AddComponent<ARInteractiveItem>();
        const engine::Ref<EggElement> self(this);
        m_ClickToken = petARItem->OnClick.Subscribe([self] {
            if (self) self->OnEggClick();
        });
    }
    if (aWakeTimeTxt) aWakeTimeTxt->sceneObject()->SetActive(true);
    if (aWakeProcessImg && aWakeProcessImg->transform()->parent())
        aWakeProcessImg->transform()->parent()->sceneObject()->SetActive(true);
    if (combImg) combImg->sceneObject()->SetActive(false);
    m_BeginTime = beginTime;
    // Must be cleared before UpdateAwakeTime, which returns at once while it is set; a new egg
    // would otherwise keep the texts of a ready one.
    m_ReadyAwake = false;
    m_IsComboing = false;
    m_ComboNumber = 0;
    UpdateAwakeTime();
    if (engine::Ref<engine::MeshRenderer> renderer = m_Pet->GetComponentInChildren<engine::MeshRenderer>())
        if (engine::Ref<engine::Material> material = renderer->material()) material->SetFloat("_StencilRef", kStencilRef);
    if (boxCollider) boxCollider->SetEnabled(true);
}

// With k_AwakeDay at 3, day count 0 shows "Day 3" and a full bar, 1 shows "Day 2" and two thirds,
// 2 shows "Day 1" and one third, and 3 or more makes the egg ready with an empty bar.
void EggElement::UpdateAwakeTime() {
    if (m_ReadyAwake) return;
    const int days = PetTime::DayCount(m_BeginTime);
    if (days > k_AwakeDay - 1) {
        m_ReadyAwake = true;
        if (aWakeTimeTxt) aWakeTimeTxt->SetText(Localization::GetText("widget_pet_ready_to_born"));
        if (stateTipTxt) stateTipTxt->SetText(Localization::GetText("widget_pet_click_to_born"));
        if (aWakeProcessImg) aWakeProcessImg->SetFillAmount(0.0f);
        return;
    }
    if (aWakeTimeTxt) aWakeTimeTxt->SetText("Day " + std::to_string(k_AwakeDay - days));
    if (stateTipTxt) stateTipTxt->SetText(Localization::GetText("widget_pet_egg"));
    if (aWakeProcessImg) aWakeProcessImg->SetFillAmount(1.0f - static_cast<float>(days) / static_cast<float>(k_AwakeDay));
}

void EggElement::Update() {
    const float delta = engine::Time::deltaTime();
    m_Timer += delta;
    // The count changes by whole days, so it is recomputed just once per interval; with the
    // default 60 seconds the display can lag a new day by about a minute.
    if (m_Timer > m_UpdateInterval) {
        UpdateAwakeTime();
        m_Timer = 0.0f;
    }
    if (m_ReadyAwake && m_IsComboing) {
        m_ComboTimer += delta;
        // BeginComboAwake zeroes this timer at each tap, so it measures the gap since the last
        // one. With the default of 1 second, seven taps and then a gap of 1.1 seconds drop the
        // count to 0, and the next tap starts a new streak.
        if (m_ComboTimer > m_ComboInverval) {
            m_ComboNumber = 0;
            m_IsComboing = false;
        }
    }
    HoverRayCast();
    engine::Ray ray;
    // The egg faces a point one unit in front of the laser's origin, so it follows both the
    // position and the aim of the laser.
    if (m_Pet && LaserRay(ray)) m_Pet->transform()->LookAt(ray.origin + ray.direction * 1.0f, engine::Vector3::up);
}

// Casts twice: the first ray tests boxCollider alone and sets the hover flag, the second looks
// through the whole scene, and only on the frame the trigger goes down over the box.
void EggElement::HoverRayCast() {
    engine::Ray ray;
    if (!boxCollider || !LaserRay(ray)) return;
    engine::RaycastHit hit;
    if (!boxCollider->Raycast(ray, hit, kRayLength)) {
        m_IsHover = false;
        return;
    }
    m_IsHover = true;
    if (!ZVInput::GetButtonDown(ControllerButton::TRIGGER)) return;
    std::vector<engine::RaycastResult> results;
    // The raycaster is known to exist here, since LaserRay has just succeeded with it.
    ZVEventCenter::GetRaycaster()->PhysicsRaycast(ray, kRayLength, results);
    for (const engine::RaycastResult& result : results) {
        if (result.gameObject && result.gameObject->name() == "Collider") {
            OnEggClick();
            break;
        }
    }
}

// An unready egg wobbles; a ready one shakes and moves the streak on by one. The frame check comes
// first so that the two tap paths cannot advance the streak twice for one press.
void EggElement::OnEggClick() {
    const int frame = engine::Time::frameCount();
    if (frame == m_LastTapFrame) return;
    m_LastTapFrame = frame;
    ZVDebugger::Info("[EggElement] OnEggClick ready={0}, combo={1}", m_ReadyAwake ? "True" : "False", m_ComboNumber);
    if (!m_ReadyAwake) {
        const int wobble = engine::Random::Range(0, kWobbleCount);
        // The animator's triggers are named by plain numbers, so a draw of 7 fires the trigger
        // "7".
        if (m_Animator) m_Animator->SetTrigger(std::to_string(wobble));
        Pulse();
        return;
    }
    Shake(2.0f, 10.0f, 10);
    Pulse();
    // Called on every tap of a ready egg, not just the first, and on the tenth tap it still comes
    // before SuccessAwake.
    if (ReadyAwake) ReadyAwake();
    BeginComboAwake();
}

// Moves the model by strength * (1 - t) along the direction of the current step. With strength 10
// and vibrato 10, t = 0.25 uses direction 2 at a length of 7.5, and t = 1 gives no offset at all.
void EggElement::Shake(float duration, float strength, int vibrato) {
    if (!m_Pet) return;
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    // A running shake has the model off its place. It is put back before the rest position is
    // read, or quick taps would make the egg drift.
    if (m_ShakeTween.IsActive()) {
        m_ShakeTween.Kill();
        model->SetLocalPosition(m_ShakeRest);
    }
    m_ShakeRest = model->localPosition();
    // A new random direction for each of the vibrato steps, fading out toward the end.
    const auto offsets = std::make_shared<std::vector<engine::Vector3>>();
    const auto unit = [] { return engine::Random::Range(-1.0f, 1.0f); };
    for (int i = 0; i <= vibrato; ++i) {
        // Drawn in x, y, z order.
        const float x = unit(), y = unit(), z = unit();
        offsets->push_back(engine::Vector3(x, y, z).Normalized());
    }
    const engine::Vector3 rest = m_ShakeRest;
    // The tween drives this number and the setter turns it into a position. It is shared, like the
    // directions, because the callbacks outlive this call.
    const auto progress = std::make_shared<float>(0.0f);
    m_ShakeTween = tween::ToFloat([progress] { return *progress; },
                                  [model, offsets, rest, strength, vibrato, progress](float t) {
                                      *progress = t;
                                      // LoadEgg can destroy the model while its shake is still
                                      // running.
                                      if (!model) return;
                                      // There are vibrato + 1 directions, so the step vibrato,
                                      // reached at t = 1, is still a valid index.
                                      const int step = std::min(vibrato, static_cast<int>(t * static_cast<float>(vibrato)));
                                      model->SetLocalPosition(rest + (*offsets)[static_cast<std::size_t>(step)] *
                                                                         (strength * (1.0f - t)));
                                  },
                                  1.0f, duration)
                       .SetTarget(model)
                       .OnComplete([model, rest] {
                           if (model) model->SetLocalPosition(rest);
                       });
}

void EggElement::BeginComboAwake() {
    m_IsComboing = true;
    m_ComboTimer = 0.0f;
    if (combImg) {
        combImg->sceneObject()->SetActive(true);
        // The count is still the one before this tap, so the first tap shows combImgs[0]. Past the
        // end of the list the earlier picture stays.
        if (m_ComboNumber >= 0 && m_ComboNumber < static_cast<int>(combImgs.size()))
            combImg->SetTexture(combImgs[static_cast<std::size_t>(m_ComboNumber)]);
        // A copy rises and fades while the counter itself hides again.
        const engine::Ref<engine::RectTransform> source = combImg->rectTransform();
        // Made after the texture is set, so that it takes this tap's picture, and placed beside
        // the counter rather than under it, so that hiding the counter leaves the copy visible.
        engine::Ref<engine::SceneObject> copy = engine::SceneObject::Create("CombImgCopy", source->parent());
        engine::Ref<engine::RectTransform> rect = copy->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition3D(source->anchoredPosition3D());
        rect->SetSizeDelta(source->sizeDelta());
        rect->SetLocalScale(source->localScale());
        engine::Ref<engine::RawImage> image = copy->AddComponent<engine::RawImage>();
        image->SetTexture(combImg->texture());
        image->SetColor(combImg->color());
        image->SetRaycastTarget(false);
        tween::Tween fade = tween::ColorTo(image, engine::Color(1, 1, 1, 0), 0.5f);
        // Held until the rise starts, so that both half-second tweens run together.
        fade.Pause();
        tween::LocalMoveY(rect, rect->localPosition().y + 100.0f, 0.5f)
            .OnStart([fade]() mutable { fade.Play(); })
            .OnComplete([copy] {
                if (copy) engine::Object::Destroy(copy);
            });
        combImg->sceneObject()->SetActive(false);
    }
    ++m_ComboNumber;
    // The count now includes this tap, so the tenth one passes.
    if (m_ComboNumber <= 9) return;
    // The streak is closed before SuccessAwake runs, so a tap arriving from then on is taken as
    // one on an unready egg.
    m_ReadyAwake = false;
    m_IsComboing = false;
    m_ComboNumber = 0;
    if (SuccessAwake) SuccessAwake();
    EndComboAwake();
    if (audioSource && audioSource->clip())
        if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(audioSource->clip(), 1.0f, 0.0f, 1.0f, false);
}

void EggElement::EndComboAwake() {
    if (!m_Pet) return;
    // The shell stops animating and taking hits before it is broken up.
    if (m_Animator) m_Animator->SetEnabled(false);
    if (petARItem)
        if (engine::Ref<engine::MeshCollider> collider = petARItem->sceneObject()->GetComponent<engine::MeshCollider>())
            collider->SetEnabled(false);
    engine::Ref<engine::Fracture> fracture = m_Pet->GetComponent<engine::Fracture>();
    if (!fracture) fracture = m_Pet->GetComponentInChildren<engine::Fracture>(true);
    if (!fracture) return;
    const engine::Vector3 centre = fracture->transform()->position();
    constexpr float kForce = 30.0f, kRadius = 1.0f;
    for (const engine::Ref<engine::SceneObject>& fragment : fracture->FractureObject()) {
        // Pushed from the centre outward, less the farther a fragment's middle lies, as explosions push.
        const engine::Ref<engine::MeshFilter> filter = fragment->GetComponent<engine::MeshFilter>();
        const engine::Vector3 middle = filter && filter->sharedMesh()
                                           ? fragment->transform()->TransformPoint(filter->sharedMesh()->bounds().center)
                                           : fragment->transform()->position();
        const engine::Vector3 away = middle - centre;
        const float distance = away.Magnitude();
        if (engine::Ref<engine::Rigidbody> body = fragment->GetComponent<engine::Rigidbody>(); body && distance < kRadius) {
            // A fragment centred exactly on the fracture point has no direction of its own; it
            // goes up, which also avoids dividing by zero.
            const engine::Vector3 direction = distance > 1e-6f ? away / distance : engine::Vector3::up;
            // The push falls off evenly with distance: 30 at the centre, 22.5 at 0.25, and none
            // from 1 unit on.
            body->AddForce(direction * (kForce * (1.0f - distance / kRadius)));
        }
        // Removed a second later, whether or not the fragment was pushed.
        engine::Object::Destroy(fragment, 1.0f);
    }
}

}  // namespace dirudu

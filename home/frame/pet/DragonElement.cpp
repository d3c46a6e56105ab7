/*
 * Runs the pet in its frame and on its walks through the room. Loading builds a model under
 * spawnPlace and sets up the controls around it; from then on Update handles clicks and the day
 * label, while LateUpdate lets the pet follow the laser inside the box collider. WalkThePet takes
 * the pet out of the frame and CallbackThePet flies it home, where OnBackComplete restores the
 * framed state. m_WalkingPet decides what a click means, and the stencil shaders are used while
 * the pet is in the frame, the normal ones outside. Tweens that move the pet are stopped before a
 * new walk or return begins.
 */
#include "home/frame/pet/DragonElement.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/pet/PetInfo.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/ValueTweens.h"

namespace dirudu {

namespace {

// Leaves ray unchanged and returns false when there is no raycaster, so callers must check the
// result before reading it.
bool LaserRay(engine::Ray& ray) {
    const engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster) return false;
    ray = engine::Ray(raycaster->transform()->position(), raycaster->transform()->forward());
    return true;
}

void SetShown(const engine::Ref<engine::Component>& component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

// Searches inactive children too and returns the first match, or null when the model or the name
// is absent.
engine::Ref<engine::MeshRenderer> RendererNamed(const engine::Ref<engine::SceneObject>& model, const char* name) {
    if (!model) return nullptr;
    for (const engine::Ref<engine::MeshRenderer>& renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->sceneObject()->name() == name) return renderer;
    return nullptr;
}

// The field's enclosing rectangle: its parent's, else its own.
void RebuildAround(const engine::Ref<engine::InputField>& field) {
    if (!field) return;
    const engine::Ref<engine::Transform> parent = field->transform()->parent();
    engine::Ref<engine::RectTransform> rect = parent ? parent->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) rect = field->sceneObject()->GetComponent<engine::RectTransform>();
    if (rect) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace

// The object starts hidden and without a hover area; SetUpModel activates it once there is a pet
// to show.
void DragonElement::Awake() {
    sceneObject()->SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    const engine::Ref<DragonElement> self(this);
    if (walkTheDragonBtn)
        m_Clicks.emplace_back(walkTheDragonBtn, walkTheDragonBtn->OnClick.Subscribe([self] {
            if (self) self->WalkThePet();
        }));
    if (callbackDragonBtn)
        m_Clicks.emplace_back(callbackDragonBtn, callbackDragonBtn->OnClick.Subscribe([self] {
            if (self) self->CallbackThePet();
        }));
    if (nameInputField) {
        m_EndEditToken = nameInputField->onEndEdit().AddListener([self](const std::string& name) {
            if (self) self->OnRenameDragon(name);
        });
        // Typing changes the text's width, so the surrounding layout is marked for rebuild at each
        // change and not just at the end of the edit.
        m_ChangeToken = nameInputField->onValueChanged().AddListener([self](const std::string&) {
            if (self) RebuildAround(self->nameInputField);
        });
    }
    // Each entry serves as animator trigger and as part of a clip name: OnDragonClick puts
    // "dragon" before it, so "Eat" plays "dragonEat".
    m_AnimStateName = {"Yes", "Roar", "Eat", "Jump", "Die"};
}

// The tokens kept by Awake are needed here to detach exactly the handlers it added.
void DragonElement::OnDestroy() {
    for (auto& [item, token] : m_Clicks)
        if (item) item->OnClick.Unsubscribe(token);
    m_Clicks.clear();
    if (nameInputField) {
        nameInputField->onEndEdit().RemoveListener(m_EndEditToken);
        nameInputField->onValueChanged().RemoveListener(m_ChangeToken);
    }
}

void DragonElement::OnEnable() {
    // The hover routine starts again.
    m_FollowPaused = false;
    m_FollowPause = 0.0f;
}

// An index outside petPrefabs is refused before anything changes. After that the old pet is
// destroyed first, so a failed instantiation returns false with no pet at all, and both loaders
// stop there.
bool DragonElement::SetUpModel(int v, std::int64_t beginTime, const std::string& name) {
    if (v < 0 || v >= static_cast<int>(petPrefabs.size())) return false;
    sceneObject()->SetActive(true);
    if (m_Pet) engine::Object::Destroy(m_Pet);
    m_Pet = engine::Templates::Instantiate(petPrefabs[static_cast<std::size_t>(v)], spawnPlace);
    if (!m_Pet) return false;
    m_Pet->transform()->SetLocalPosition(kRestPosition);
    m_Pet->transform()->SetLocalRotation(engine::Quaternion::identity);
    m_Pet->transform()->SetLocalScale(engine::Vector3::one * m_ScaleFactor);
    m_Animator = m_Pet->GetComponent<engine::Animator>();
    // The animator may sit on the model's root or on a child. If neither has one, clicks still
    // play sounds but trigger no animation.
    if (!m_Animator) m_Animator = m_Pet->GetComponentInChildren<engine::Animator>();
    m_AudioSource = m_Pet->GetComponent<engine::AudioSource>();
    if (!m_AudioSource) m_AudioSource = m_Pet->AddComponent<engine::AudioSource>();
    m_AudioSource->SetPlayOnAwake(false);
    m_AudioSource->SetLoop(false);
    m_BeginTime = beginTime;
    m_Name = name;
    // The shader goes first, so the stencil reference is written to a material that already uses
    // the stencil version.
    UpdateShader(true);
    UpdateSenticlValue(kStencilRef);
    return true;
}

void DragonElement::ShowName(bool shown) {
    if (nameInputField && nameInputField->transform()->parent())
        nameInputField->transform()->parent()->sceneObject()->SetActive(shown);
}

// Shows the model alone: buttons, name and age stay hidden and the hover area is off until
// ShowView or LoadDragon brings them in.
void DragonElement::BirthLoad(int v, std::int64_t beginTime, const std::string& name) {
    if (!SetUpModel(v, beginTime, name)) return;
    if (boxCollider) boxCollider->SetEnabled(false);
    SetShown(walkTheDragonBtn, false);
    SetShown(callbackDragonBtn, false);
    ShowName(false);
    SetShown(growUpTimeTxt, false);
    if (nameInputField) nameInputField->SetTextWithoutNotify(name);
}

void DragonElement::LoadDragon(int v, std::int64_t beginTime, const std::string& name) {
    if (!SetUpModel(v, beginTime, name)) return;
    if (boxCollider) boxCollider->SetEnabled(true);
    SetShown(walkTheDragonBtn, true);
    SetShown(callbackDragonBtn, false);
    ShowName(true);
    if (nameInputField) nameInputField->SetTextWithoutNotify(name);
    SetShown(growUpTimeTxt, true);
    UpdateGorwupTime();
}

// Completes the view around the model that is already there, without rebuilding it. The age is
// counted from the begin time stored by SetUpModel, so a load must have come before.
void DragonElement::ShowView(const std::string& name) {
    SetShown(walkTheDragonBtn, true);
    SetShown(callbackDragonBtn, false);
    ShowName(true);
    SetShown(growUpTimeTxt, true);
    m_Name = name;
    if (nameInputField) nameInputField->SetTextWithoutNotify(name);
    UpdateGorwupTime();
    if (boxCollider) boxCollider->SetEnabled(true);
}

void DragonElement::UpdateGorwupTime() {
    const int days = PetTime::DayCount(m_BeginTime);
    // A count of 0 is shown as 1, so counts of 0 and 1 both read "Day 1" and a count of 2 reads
    // "Day 2".
    if (growUpTimeTxt) growUpTimeTxt->SetText("Day " + std::to_string(days == 0 ? 1 : days));
}

// m_Name holds the last accepted name. An empty edit puts that name back in the field and does not
// call OnRenamed.
void DragonElement::OnRenameDragon(const std::string& name) {
    if (name.empty()) {
        if (nameInputField) nameInputField->SetTextWithoutNotify(m_Name);
        return;
    }
    m_Name = name;
    if (OnRenamed) OnRenamed(name);
    RebuildAround(nameInputField);
}

void DragonElement::UpdateShader(bool stencil) {
    // A missing renderer, material or replacement shader skips that part and leaves its current
    // shader in place. Body and face are handled separately, so one can change without the other.
    if (engine::Ref<engine::MeshRenderer> body = RendererNamed(m_Pet, "Dragon_body"))
        if (engine::Ref<engine::Material> material = body->sharedMaterial())
            if (const auto& shader = stencil ? bodyStencilShader : bodyNormalShader) material->SetShader(shader);
    if (engine::Ref<engine::MeshRenderer> face = RendererNamed(m_Pet, "Face"))
        if (engine::Ref<engine::Material> material = face->sharedMaterial())
            if (const auto& shader = stencil ? faceStencilShader : faceNormalShader) material->SetShader(shader);
}

void DragonElement::UpdateSenticlValue(float value) {
    for (const char* name : {"Dragon_body", "Face"})
        if (engine::Ref<engine::MeshRenderer> renderer = RendererNamed(m_Pet, name))
            if (engine::Ref<engine::Material> material = renderer->sharedMaterial()) material->SetFloat("_StencilRef", value);
}

void DragonElement::OnDragonClick() {
    if (m_AnimStateName.empty()) return;
    const std::string trigger =
        m_AnimStateName[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_AnimStateName.size())))];
    if (m_Animator) m_Animator->SetTrigger(trigger);
    std::string clipName = "dragon" + trigger;
    // The index draw above relies on an exclusive upper bound, so this draw gives 1 to 3 and the
    // clip is "dragonRoar1", "dragonRoar2" or "dragonRoar3". The other triggers have one clip
    // each.
    if (trigger == "Roar") clipName += std::to_string(engine::Random::Range(1, 4));
    const auto clip = std::find_if(audioClips.begin(), audioClips.end(),
                                   [&clipName](const engine::Ref<engine::AudioClip>& c) { return c && c->name() == clipName; });
    // The animation has already been triggered, so a missing clip just makes the reaction silent.
    if (clip == audioClips.end() || !m_AudioSource) return;
    m_AudioSource->SetClip(*clip);
    m_AudioSource->Play();
}

void DragonElement::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) OnClickEvent();
    m_Timer += engine::Time::deltaTime();
    // The label is refreshed at intervals, so the day can advance while the view stays open.
    if (m_Timer > m_UpdateInterval) {
        UpdateGorwupTime();
        m_Timer = 0.0f;
    }
}

void DragonElement::OnClickEvent() {
    engine::Ray ray;
    // In the frame, a click counts if the last hover step found the laser on the box; on a walk,
    // the laser itself is tested below.
    if (!m_WalkingPet) {
        if (m_IsHover) OnDragonClick();
        return;
    }
    if (!m_Pet || !LaserRay(ray)) return;
    // Pointing at nothing sends the pet there; if the ray hits some collider, the pet stays on its
    // present course.
    if (!engine::Physics::Raycast(ray)) {
        // Sent along the laser, as far from the wearer as it is now.
        const engine::Ref<engine::Transform> model = m_Pet->transform();
        const float distance = (model->position() - ray.origin).Magnitude();
        const engine::Vector3 target = ray.origin + ray.direction * distance;
        UpdateShader(false);
        // Earlier tweens have to end before the new ones start, or two of them would write the
        // same transform.
        StopMoves();
        const float travel = (target - model->position()).Magnitude();
        // Two seconds per unit keeps the pace constant: 1.5 units take 3 seconds.
        tween::Move(model, target, 2.0f * travel).OnComplete([model] {
            if (model) tween::LocalRotate(model, engine::Vector3(0.0f, 180.0f, 0.0f), 0.5f);
        });
        const engine::Vector3 facing = target - model->position();
        // A target closer than 0.0001 units gives no usable direction, so the pet keeps its
        // facing.
        if (facing.SqrMagnitude() > 1e-8f)
            tween::RotateQuaternion(model, engine::Quaternion::LookRotation(facing), 0.5f);
    }
    std::vector<engine::RaycastResult> results;
    ZVEventCenter::GetRaycaster()->PhysicsRaycast(ray, kRayLength, results);
    for (const engine::RaycastResult& result : results) {
        // Stops at the first matching collider, so one press causes one reaction even if the ray
        // lists several.
        if (result.gameObject && result.gameObject->name() == "DragonCollider") {
            OnDragonClick();
            break;
        }
    }
}

void DragonElement::LateUpdate() {
    if (!m_Pet) return;
    // Stands in for a 0.3 second wait, as long as the turn started by HoverStep. While it runs, no
    // hover test is made; when it ends, following is allowed again in the same frame.
    if (m_FollowPaused) {
        m_FollowPause -= engine::Time::deltaTime();
        if (m_FollowPause > 0.0f) return;
        m_FollowPaused = false;
        m_CanFollow = true;
    }
    HoverStep();
}

void DragonElement::HoverStep() {
    engine::Ray ray;
    engine::RaycastHit hit;
    // The order matters: LaserRay fills the ray that the collider test then reads, and without a
    // raycaster that test is not reached.
    const bool hitBox = boxCollider && LaserRay(ray) && boxCollider->Raycast(ray, hit, kRayLength);
    if (!hitBox) {
        // The return to rest starts once, on the step where the laser leaves, and not on each step
        // spent outside.
        if (m_IsHover) {
            m_IsHover = false;
            OnPetStopFollowRay();
        }
        return;
    }
    m_IsHover = true;
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    // Close enough to the laser point, the pet stops and straightens up, which keeps it from
    // turning about a point almost at its own position.
    if ((hit.point - model->position()).Magnitude() < kStopFollowDistance) {
        m_CanFollow = false;
        tween::LocalRotateQuaternion(model, engine::Quaternion::identity, 0.3f);
        m_FollowPaused = true;
        m_FollowPause = 0.3f;
        return;
    }
    if (!m_CanFollow) return;
    // The return to rest would otherwise go on pulling the pet back while it follows.
    m_ResetTween.Kill();
    OnPetFollowRay(hit.point);
}

void DragonElement::OnPetFollowRay(const engine::Vector3& pos) {
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    const float share = std::clamp(factor, 0.0f, 1.0f);
    // Covers a share of the remaining gap per step, so the pet slows as it arrives: with a factor
    // of 0.25, a gap of 1 unit becomes 0.75, then about 0.56. The clamp prevents overshooting.
    model->SetPosition(model->position() + (pos - model->position()) * share);
    engine::Vector3 local = model->localPosition();
    // Clearing z after the world-space move holds the pet in its parent's local plane; LookAt
    // comes last so that it aims from the corrected position.
    local.z = 0.0f;
    model->SetLocalPosition(local);
    model->LookAt(pos, engine::Vector3::up);
}

void DragonElement::OnPetStopFollowRay() {
    if (!m_Pet) return;
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    // The handle is kept so that a new hover or StopMoves can cancel this move.
    m_ResetTween = tween::LocalMove(model, kRestPosition, 1.0f);
    tween::LocalRotateQuaternion(model, engine::Quaternion::identity, 0.3f);
}

void DragonElement::StopMoves() {
    if (m_Pet) tween::TweenManager::Kill(m_Pet->transform());
    m_ResetTween.Kill();
    m_BackTween.Kill();
}

void DragonElement::WalkThePet() {
    if (!m_Pet) return;
    if (boxCollider) boxCollider->SetEnabled(false);
    // Cleared by hand, so LateUpdate does not see the hover end and start the move back to rest.
    m_IsHover = false;
    m_WalkingPet = true;
    SetShown(walkTheDragonBtn, false);
    SetShown(callbackDragonBtn, true);
    UpdateShader(false);
    StopMoves();
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    engine::Vector3 room = engine::Vector3::zero;
    if (engine::Ref<CacheTransform> cache = CacheTransform::Instance()) room = cache->transform()->position();
    // Halfway between the cached transform and the pet, then 0.5 lower. With the former at the
    // origin and the pet at (0, 1, 2), the target is (0, 0, 1). Without a cache instance the
    // origin is used.
    const engine::Vector3 target = (room + model->position()) * 0.5f - engine::Vector3(0.0f, 0.5f, 0.0f);
    tween::Move(model, target, 2.0f).OnStart([model] {
        // Out of the frame, it stays in the room when the wall turns.
        if (model) model->SetParent(nullptr, true);
    });
}

void DragonElement::CallbackThePet() {
    if (!m_Pet || !spawnPlace) return;
    // Clicks no longer send the pet through the room from here on, though the hover area stays off
    // until it has arrived.
    m_WalkingPet = false;
    const engine::Ref<engine::Transform> model = m_Pet->transform();
    const engine::Ref<engine::Transform> home = spawnPlace;
    StopMoves();
    // Remembers which home position the tween was aimed at, so that the update step can tell when
    // the frame has moved.
    m_BackTarget = home->position();
    const float distance = (m_BackTarget - model->position()).Magnitude();
    const engine::Ref<DragonElement> self(this);
    m_BackTween = tween::Move(model, m_BackTarget, 2.0f * distance)
                      .SetAutoKill(true)
                      .OnStart([model, home] {
                          if (model && home) model->SetParent(home, true);
                      })
                      .OnUpdate([self, model, home] {
                          if (!self || !model || !home) return;
                          model->LookAt(home, engine::Vector3::up);
                          // The wall turned: aim at where the frame is now, from where the dragon is.
                          if ((home->position() - self->m_BackTarget).SqrMagnitude() > 1e-10f) {
                              self->m_BackTarget = home->position();
                              // The duration is worked out again from the distance left, which
                              // keeps two seconds per unit: with 1.5 units to go it becomes 3
                              // seconds.
                              tween::ChangeEndValue(self->m_BackTween, self->m_BackTarget,
                                                    2.0f * (self->m_BackTarget - model->position()).Magnitude(), true);
                          }
                      })
                      .OnComplete([self] {
                          if (self) self->OnBackComplete();
                      });
}

// Undoes what WalkThePet changed: buttons, hover area and stencil shaders. The turn to identity is
// needed because LookAt left the pet facing along its flight path.
void DragonElement::OnBackComplete() {
    SetShown(walkTheDragonBtn, true);
    SetShown(callbackDragonBtn, false);
    if (m_Pet) tween::LocalRotateQuaternion(m_Pet->transform(), engine::Quaternion::identity, 0.3f);
    if (boxCollider) boxCollider->SetEnabled(true);
    UpdateShader(true);
    UpdateSenticlValue(kStencilRef);
}

}  // namespace dirudu

/*
 * Moves up to three parts of an icon by re-aiming nine kept tweens instead of setting transforms
 * directly. Start records every part's rest pose, builds the tweens and subscribes to the pointer
 * events, which only set flags. Update reads those flags each frame and picks one of three
 * courses: hover, press or back to rest. All targets are computed from the recorded rest pose,
 * never from the current one, so offsets do not add up from frame to frame.
 */
#include "ui/components/LayeredIconMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ZVEventCenter.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/ValueTweens.h"

namespace dirudu {

namespace {

engine::Vector3 Times(const engine::Vector3& v, float factor) { return v * factor; }

// A kept tween aimed at a new end from where its value stands.
void Aim(tween::Tween& tween, const engine::Vector3& value, float seconds) {
    // Play is needed each time, because a kept tween starts out paused and PressStep or PauseAll
    // may have stopped it since.
    tween::ChangeEndValue(tween, value, seconds, true).Play();
}

void AimRotation(tween::Tween& tween, const engine::Vector3& euler, float seconds) {
    // The rotation tweens run on quaternions, so the Euler angles are converted to match.
    tween::ChangeEndValue(tween, engine::Quaternion::Euler(euler), seconds, true).Play();
}

}  // namespace

void LayeredIconMotion::Start() {
    m_Main.transform = transform();
    // The rest pose has to be read before any tween moves the part, since every later target
    // builds on it.
    startScale = m_Main.transform->localScale();
    startPos = m_Main.transform->localPosition();
    startRoa = m_Main.transform->localEulerAngles();
    if (Icon_Front) {
        m_Front.transform = Icon_Front->transform();
        startFrontScale = m_Front.transform->localScale();
        startFrontPos = m_Front.transform->localPosition();
        startFrontRoa = m_Front.transform->localEulerAngles();
    }
    if (Icon_Bg) {
        m_Bg.transform = Icon_Bg->transform();
        startBgScale = m_Bg.transform->localScale();
        startBgPos = m_Bg.transform->localPosition();
        startBgRoa = m_Bg.transform->localEulerAngles();
    }
    // A part without an object has a null transform and gets no tweens. PauseAll and OnDestroy
    // still go over its empty tweens, so Pause and Kill must accept those.
    MakeTweens(m_Main, startScale, startPos, startRoa);
    MakeTweens(m_Front, startFrontScale, startFrontPos, startFrontRoa);
    MakeTweens(m_Bg, startBgScale, startBgPos, startBgRoa);
    Subscribe();
    // Set last, so that Update cannot aim tweens before they exist.
    m_Started = true;
}

void LayeredIconMotion::OnDestroy() {
    // Called without a look at m_Started, so a subclass's Unsubscribe has to cope with a Subscribe
    // that never ran.
    Unsubscribe();
    for (Part* part : {&m_Main, &m_Front, &m_Bg})
        for (tween::Tween* tween : {&part->scale, &part->position, &part->rotation}) tween->Kill(false);
}

void LayeredIconMotion::MakeTweens(Part& part, const engine::Vector3& scale, const engine::Vector3& position,
                                     const engine::Vector3& rotation) {
    if (!part.transform) return;
    // Kept paused at their start; Aim points them anew. They die with the effect's object.
    auto keep = [this](tween::Tween tween) {
        return tween.SetEase(tween::Ease::OutExpo).SetAutoKill(false).SetLink(sceneObject()).Pause();
    };
    part.scale = keep(tween::Scale(part.transform, scale, FOLLOW_SECONDS));
    part.position = keep(tween::LocalMove(part.transform, position, FOLLOW_SECONDS));
    part.rotation = keep(tween::LocalRotateQuaternion(part.transform, engine::Quaternion::Euler(rotation), FOLLOW_SECONDS));
}

void LayeredIconMotion::PauseAll() {
    for (Part* part : {&m_Main, &m_Front, &m_Bg})
        for (tween::Tween* tween : {&part->scale, &part->position, &part->rotation}) tween->Pause();
}

void LayeredIconMotion::Update() {
    if (!m_Started) return;
    // Tested before everything else, so a carried icon goes to rest even while it is hovered or
    // HoldsStill returns true.
    if (IsCarried()) {
        ChangeToIdle();
        return;
    }
    if (HoldsStill()) return;
    // A press counts only during a hover: once the laser leaves, the parts go to rest even if the
    // press flag is still set.
    if (!m_IsHovering) {
        ChangeToIdle();
        return;
    }
    if (m_IsPressing)
        PressStep();
    else
        HoverStep();
}

void LayeredIconMotion::HoverStep() {
    // Cleared before the hit test, so ChangeToIdle will work again after this. Without a valid hit
    // the tweens run on toward their last targets.
    m_IsIdle = false;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid()) return;
    const engine::Vector3 centre = transform()->position();
    const float dx = hit.worldPosition.x - centre.x;
    const float dy = hit.worldPosition.y - centre.y;
    struct Target {
        Part& part;
        const engine::Vector3& scale;
        const engine::Vector3& position;
        const engine::Vector3& rotation;
        float ratio, move, forward;
    };
    const Target targets[] = {
        {m_Main, startScale, startPos, startRoa, ratio_main, Move_ratio_main, Zforward_main},
        {m_Front, startFrontScale, startFrontPos, startFrontRoa, ratio_front, Move_ratio_front, Zforward_front},
        {m_Bg, startBgScale, startBgPos, startBgRoa, ratio_bg, Move_ratio_bg, Zforward_bg},
    };
    for (const Target& t : targets) {
        if (!t.part.transform) continue;
        Aim(t.part.scale, Times(t.scale, t.ratio), FOLLOW_SECONDS);
        // The negative move ratio sends the back part against the laser, which spreads the layers.
        // With dx = 0.2 and the default settings, the main part shifts by 0.2 * 1.25 * 0.01 =
        // 0.0025, the front by 0.027 and the back by -0.011.
        Aim(t.part.position,
            engine::Vector3(t.position.x + dx * t.ratio * t.move, t.position.y + dy * t.ratio * t.move,
                            t.position.z + t.forward),
            FOLLOW_SECONDS);
        // A vertical offset turns the part about x and a horizontal one about y with the opposite
        // sign; z keeps its rest angle.
        AimRotation(t.part.rotation,
                    engine::Vector3(t.rotation.x + dy * t.ratio * Move_sensitivity,
                                    t.rotation.y - dx * t.ratio * Move_sensitivity, t.rotation.z),
                    FOLLOW_SECONDS);
    }
}

void LayeredIconMotion::PressStep() {
    m_IsIdle = false;
    // The back part keeps its scale and every part its tilt while pressed.
    m_Bg.scale.Pause();
    // A tween last aimed by HoverStep would otherwise run on to its target during the press.
    for (Part* part : {&m_Main, &m_Front, &m_Bg}) part->rotation.Pause();
    if (m_Main.transform) {
        // With the defaults the main part shrinks to 1.25 * 0.8 = 1.0 times its rest scale and the
        // front to 1.35 * 0.8 = 1.08 times.
        Aim(m_Main.scale, Times(startScale, ratio_main * clickdown_ratio), PRESS_SCALE_SECONDS);
        // Pressing re-centres x and y and mirrors the hover depth: z goes from -0.0003 to +0.0003
        // off rest. The front part below keeps half its hover depth, -0.015.
        Aim(m_Main.position, engine::Vector3(startPos.x, startPos.y, startPos.z - Zforward_main), FOLLOW_SECONDS);
    }
    if (m_Front.transform) {
        Aim(m_Front.scale, Times(startFrontScale, ratio_front * clickdown_ratio), PRESS_SCALE_SECONDS);
        Aim(m_Front.position, engine::Vector3(startFrontPos.x, startFrontPos.y, startFrontPos.z + 0.5f * Zforward_front),
            FOLLOW_SECONDS);
    }
    if (m_Bg.transform)
        Aim(m_Bg.position, engine::Vector3(startBgPos.x, startBgPos.y, startBgPos.z - Zforward_bg), FOLLOW_SECONDS);
}

void LayeredIconMotion::ChangeToIdle() {
    // Update calls this on every resting frame. Without the guard each call would restart the
    // one-second tweens and the parts would keep trailing. The flag means that the way back has
    // begun, not that it is finished.
    if (m_IsIdle) return;
    m_IsIdle = true;
    PauseAll();
    const struct {
        Part& part;
        const engine::Vector3& scale;
        const engine::Vector3& position;
        const engine::Vector3& rotation;
    } rests[] = {{m_Main, startScale, startPos, startRoa},
                 {m_Front, startFrontScale, startFrontPos, startFrontRoa},
                 {m_Bg, startBgScale, startBgPos, startBgRoa}};
    for (const auto& rest : rests) {
        if (!rest.part.transform) continue;
        Aim(rest.part.scale, rest.scale, IDLE_SECONDS);
        Aim(rest.part.position, rest.position, IDLE_SECONDS);
        AimRotation(rest.part.rotation, rest.rotation, IDLE_SECONDS);
    }
}

}  // namespace dirudu

/*
 * Animates the detail panel in and out with two sequences that work on the same parts. Either
 * direction first kills both sequences, so they don't pull on a part at the same time. The start
 * poses are read from the scene once and serve as the beginning of the hover-in and the end of the
 * hover-out. The hover flag decides whether a finished hover-out may hide the panel.
 */
#include "apps/media/online/YoutubeItemTweenHandle.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

namespace {

// One row of the hover-in's table. The pointers lead into the handle's own pose fields, so a row
// must not outlive the handle.
struct Part {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 *startPos, *startScale, *targetPos, *targetScale;
};

}  // namespace

void YoutubeItemTweenHandle::Start() { TakeStart(); }

void YoutubeItemTweenHandle::OnDestroy() {
    m_HoverTween.Kill();
    m_OutTween.Kill();
}

void YoutubeItemTweenHandle::TakeStart() {
    // A second reading could record poses in the middle of a tween as start poses. The parts must
    // therefore be assigned before the first call, since one added later is not read.
    if (m_Started) return;
    m_Started = true;
    const auto take = [](const engine::Ref<engine::Transform>& part, engine::Vector3& pos, engine::Vector3& scale) {
        if (!part) return;
        pos = part->localPosition();
        scale = part->localScale();
    };
    take(Profile ? Profile->transform() : nullptr, StartPos_Profile, StartScale_Profile);
    take(Num ? Num->transform() : nullptr, StartPos_Num, StartScale_Num);
    take(Title ? Title->transform() : nullptr, StartPos_Title, StartScale_Title);
    take(SubTitle ? SubTitle->transform() : nullptr, StartPos_SubTitle, StartScale_SubTitle);
    take(Time ? Time->transform() : nullptr, StartPos_Time, StartScale_Time);
    for (const engine::Ref<engine::CanvasGroup>& group : {CanvasGroup_Time, CanvasGroup_Num, CanvasGroup_Profile})
        if (group) group->SetAlpha(0.0f);
}

void YoutubeItemTweenHandle::OnHover() {
    // A hover may come before Start has run, so the poses are secured here before anything moves.
    TakeStart();
    m_OutTween.Kill();
    m_HoverTween.Kill();
    m_IsHover = true;
    const engine::Ref<engine::Transform> panel = transform();
    sceneObject()->SetActive(true);
    panel->SetLocalScale(engine::Vector3::one);
    panel->SetLocalRotation(engine::Quaternion::identity);
    panel->SetLocalPosition(OriginLocalPos);
    const std::vector<Part> parts = {
        {Profile ? Profile->transform() : nullptr, &StartPos_Profile, &StartScale_Profile, &TargetPos_Profile, &TargetScale_Profile},
        {Num ? Num->transform() : nullptr, &StartPos_Num, &StartScale_Num, &TargetPos_Num, &TargetScale_Num},
        {Title ? Title->transform() : nullptr, &StartPos_Title, &StartScale_Title, &TargetPos_Title, &TargetScale_Title},
        {SubTitle ? SubTitle->transform() : nullptr, &StartPos_SubTitle, &StartScale_SubTitle, &TargetPos_SubTitle,
         &TargetScale_SubTitle},
        {Time ? Time->transform() : nullptr, &StartPos_Time, &StartScale_Time, &TargetPos_Time, &TargetScale_Time},
    };
    // The texts start as transparent black, so colour and opacity rise together: halfway in value
    // the title is at (0.5, 0.5, 0.5, 0.5) on its way to opaque white.
    const engine::Color clear(0, 0, 0, 0);
    if (Title) Title->SetColor(clear);
    if (SubTitle) SubTitle->SetColor(clear);
    for (const engine::Ref<engine::CanvasGroup>& group : {CanvasGroup_Time, CanvasGroup_Num, CanvasGroup_Profile})
        if (group) group->SetAlpha(0.0f);
    m_HoverTween = tween::Sequence::Create();
    for (const Part& part : parts) {
        if (!part.transform) continue;
        // Each part jumps to its start pose, so a hover that interrupts a hover-out plays from the
        // beginning and not from where the parts were.
        part.transform->SetLocalPosition(*part.startPos);
        part.transform->SetLocalScale(*part.startScale);
        m_HoverTween.Join(tween::LocalMove(part.transform, *part.targetPos, kSeconds));
        m_HoverTween.Join(tween::Scale(part.transform, *part.targetScale, kSeconds));
    }
    if (Title) m_HoverTween.Join(tween::ColorTo(Title, engine::Color(1, 1, 1, 1), kSeconds));
    if (SubTitle) m_HoverTween.Join(tween::ColorTo(SubTitle, engine::Color(0.5f, 0.5f, 0.5f, 1), kSeconds));
    for (const engine::Ref<engine::CanvasGroup>& group : {CanvasGroup_Profile, CanvasGroup_Num, CanvasGroup_Time})
        if (group) m_HoverTween.Join(tween::Fade(group, 1.0f, kSeconds));
    m_HoverTween.SetEase(tween::Ease::OutExpo).SetAutoKill(false).SetLink(sceneObject()).Play();
}

void YoutubeItemTweenHandle::OnExit() {
    TakeStart();
    m_IsHover = false;
    m_HoverTween.Kill();
    m_OutTween.Kill();
    // Unlike the hover-in, nothing is repositioned first: the parts return from wherever they are,
    // so leaving halfway through a hover-in causes no jump.
    const auto back = [this](const engine::Ref<engine::SceneObject>& object, const engine::Vector3& pos, const engine::Vector3& scale) {
        if (!object) return;
        m_OutTween.Join(tween::LocalMove(object->transform(), pos, kSeconds));
        m_OutTween.Join(tween::Scale(object->transform(), scale, kSeconds));
    };
    m_OutTween = tween::Sequence::Create();
    back(Profile, StartPos_Profile, StartScale_Profile);
    back(Num, StartPos_Num, StartScale_Num);
    back(Title ? Title->sceneObject() : nullptr, StartPos_Title, StartScale_Title);
    back(SubTitle ? SubTitle->sceneObject() : nullptr, StartPos_SubTitle, StartScale_SubTitle);
    back(Time, StartPos_Time, StartScale_Time);
    // The fade changes only the alpha, so the title stays white and the subtitle grey while they
    // vanish. The next hover-in sets them back to transparent black.
    if (Title) m_OutTween.Join(tween::Fade(engine::Ref<engine::Graphic>(Title.Get()), 0.0f, kSeconds));
    if (SubTitle) m_OutTween.Join(tween::Fade(engine::Ref<engine::Graphic>(SubTitle.Get()), 0.0f, kSeconds));
    for (const engine::Ref<engine::CanvasGroup>& group : {CanvasGroup_Profile, CanvasGroup_Num, CanvasGroup_Time})
        if (group) m_OutTween.Join(tween::Fade(group, 0.0f, kSeconds));
    engine::Ref<YoutubeItemTweenHandle> self(this);
    m_OutTween.SetEase(tween::Ease::OutExpo).SetAutoKill(false).SetLink(sceneObject()).OnComplete([self] {
        // A completion that arrives after the pointer came back must not hide the panel. Otherwise
        // the panel is deactivated and the finished sequence, which doesn't kill itself, is killed
        // and replaced by an empty one.
        if (!self || self->m_IsHover) return;
        self->sceneObject()->SetActive(false);
        self->m_OutTween.Kill();
        self->m_OutTween = tween::Sequence();
    });
    m_OutTween.Play();
}

}  // namespace dirudu

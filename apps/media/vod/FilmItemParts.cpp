/*
 * Tells clicks from drags, grows hovered film views and opens a film's window. Nothing is stored
 * here. The caller owns the touch point, flag and tween and passes the same ones each time.
 */
#include "apps/media/vod/FilmItemParts.h"

#include "apps/media/LiveWindowViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"

namespace dirudu::film_items {

void TrackTouch(engine::Vector2& downPos, bool& moved, float distance) {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        moved = false;
        downPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER) && !moved && engine::Vector2::Distance(ZVInput::GetTouch(), downPos) > distance)
        moved = true;
}

void GrowOnHover(tween::Tween& tween, engine::Behaviour& view, float factor, float seconds) {
    // Built once, because a tween made from an already grown view would multiply again: factor
    // 1.02 twice gives 1.0404. Without auto-kill it outlives its end, so the caller can play it
    // backwards on leave.
    if (!tween.IsActive()) {
        tween = tween::Scale(view.transform(), view.transform()->localScale() * factor, seconds);
        tween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(view.sceneObject()).Pause();
    }
    tween.PlayForward();
}

void OpenFilm(const engine::Ref<engine::Transform>& from, const VodInfoItem& item) {
    VodViewManager::CreateVodWindowView(from, item);
    if (const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView()) mainView->SetObjState(false, nullptr);
}

}  // namespace dirudu::film_items

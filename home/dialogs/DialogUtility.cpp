/*
 * Fades the graphics under an object and runs an action from a delayed call tied to that object.
 * If the object is null, or destroyed before the call is due, the action isn't run.
 */
#include "home/dialogs/DialogUtility.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/UITweens.h"

namespace dirudu {

namespace {

void After(const engine::Ref<engine::SceneObject>& object, std::function<void()> action) {
    tween::DelayedCall(DialogUtility::FADE_SECONDS, std::move(action)).SetUpdate(true).SetLink(object);
}

}  // namespace

void DialogUtility::FadeIn(const engine::Ref<engine::SceneObject>& object, std::function<void()> action) {
    if (!object) return;
    for (const engine::Ref<engine::Graphic>& graphic : object->GetComponentsInChildren<engine::Graphic>()) {
        // Taken before the graphic is cleared, because it is the colour the tween has to end at.
        const engine::Color colour = graphic->color();
        graphic->SetColor(engine::Color(0, 0, 0, 0));
        tween::ColorTo(graphic, colour, FADE_SECONDS).SetEase(tween::Ease::InBack);
    }
    After(object, [action = std::move(action)] {
        if (action) action();
    });
}

void DialogUtility::FadeOut(const engine::Ref<engine::SceneObject>& object, std::function<void()> action) {
    if (!object) return;
    // The graphics are gathered only after the wait. mutable lets the action be moved on into the
    // second call, due 0.15 + 0.15 = 0.3 s after FadeOut.
    After(object, [object, action = std::move(action)]() mutable {
        for (const engine::Ref<engine::Graphic>& graphic : object->GetComponentsInChildren<engine::Graphic>())
            tween::ColorTo(graphic, engine::Color(0, 0, 0, 0), FADE_SECONDS);
        After(object, [action = std::move(action)] {
            if (action) action();
        });
    });
}

}  // namespace dirudu

/*
 * Builds tweens for UI objects by handing a getter and a setter lambda to the shared value
 * factories, with the object itself as the tween's target. An empty reference is refused up front
 * through MissingTarget, which logs and returns an empty handle. The lambdas hold their own copy
 * of the reference and test it at each call, so an object destroyed midway gives a default value
 * and takes no write.
 */
#include "tween/UITweens.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/ValueCore.h"

namespace tween {

using engine::CanvasGroup;
using engine::Color;
using engine::Graphic;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

Tween Fade(const Ref<CanvasGroup>& group, float alphaTo, float duration) {
    if (!group) return detail::MissingTarget("Fade(CanvasGroup)");
    // Snapping is off, since rounding would turn an opacity of 0.4 into 0 and one of 0.6 into 1.
    return detail::MakeFloat(
        [group] { return group ? group->alpha() : 0.0f; },
        [group](float v) {
            if (group) group->SetAlpha(v);
        },
        alphaTo, duration, false, group, "Fade(CanvasGroup)");
}

Tween ColorTo(const Ref<Graphic>& graphic, const Color& to, float duration) {
    if (!graphic) return detail::MissingTarget("ColorTo(Graphic)");
    return detail::MakeColor(
        [graphic] { return graphic ? graphic->color() : Color(); },
        [graphic](const Color& c) {
            if (graphic) graphic->SetColor(c);
        },
        to, duration, graphic, "ColorTo(Graphic)");
}

Tween Fade(const Ref<Graphic>& graphic, float alphaTo, float duration) {
    if (!graphic) return detail::MissingTarget("Fade(Graphic)");
    return detail::MakeFloat(
        [graphic] { return graphic ? graphic->color().a : 0.0f; },
        [graphic](float v) {
            if (!graphic) return;
            // The colour is read anew at each step and only its alpha replaced, so changes made
            // meanwhile to red, green and blue, by a ColorTo for instance, are kept.
            Color c = graphic->color();
            c.a = v;
            graphic->SetColor(c);
        },
        alphaTo, duration, false, graphic, "Fade(Graphic)");
}

Tween AnchorPos(const Ref<RectTransform>& rect, const Vector2& to, float duration, bool snapping) {
    if (!rect) return detail::MissingTarget("AnchorPos");
    return detail::MakeVector2(
        [rect] { return rect ? rect->anchoredPosition() : Vector2(); },
        [rect](const Vector2& v) {
            if (rect) rect->SetAnchoredPosition(v);
        },
        to, duration, snapping, rect, "AnchorPos");
}

Tween SizeDelta(const Ref<RectTransform>& rect, const Vector2& to, float duration, bool snapping) {
    if (!rect) return detail::MissingTarget("SizeDelta");
    return detail::MakeVector2(
        [rect] { return rect ? rect->sizeDelta() : Vector2(); },
        [rect](const Vector2& v) {
            if (rect) rect->SetSizeDelta(v);
        },
        to, duration, snapping, rect, "SizeDelta");
}

}  // namespace tween

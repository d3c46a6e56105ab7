#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of UI state; each has its object as target and dies with it.

// A canvas group's opacity.
Tween Fade(const engine::Ref<engine::CanvasGroup>& group, float alphaTo, float duration);
// A graphic's (image, raw image, text) colour, or only its alpha.
Tween ColorTo(const engine::Ref<engine::Graphic>& graphic, const engine::Color& to, float duration);
Tween Fade(const engine::Ref<engine::Graphic>& graphic, float alphaTo, float duration);
// A rect transform's anchored position and size.
Tween AnchorPos(const engine::Ref<engine::RectTransform>& rect, const engine::Vector2& to, float duration,
                bool snapping = false);
Tween SizeDelta(const engine::Ref<engine::RectTransform>& rect, const engine::Vector2& to, float duration,
                bool snapping = false);

}  // namespace tween

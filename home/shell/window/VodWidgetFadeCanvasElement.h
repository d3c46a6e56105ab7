#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class PointableItem;

// The video window's parts: the main bar shows while its item is not hovered, the others while
// it is. The slow fade is always the one toward the main bar's resting look.
class VodWidgetFadeCanvasElement : public WidgetFadeElement {
public:
    engine::Ref<PointableItem> interactiveItem;
    bool IsMainBar = false;

protected:
    float InitialAlpha() const override { return IsMainBar ? 1.0f : 0.0f; }
    bool CanDecide() const override { return static_cast<bool>(interactiveItem); }
    bool IsVisible() const override;
    float DurationTo(bool visible) const override;
};

}  // namespace dirudu

#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class PointableItem;

// Shown while the photo is hovered and the element's own item is not.
class PhotoWidgetFadeCanvasElement : public WidgetFadeElement {
public:
    engine::Ref<PointableItem> interactiveItem;
    engine::Ref<PointableItem> PhotoInterItem;

protected:
    bool CanDecide() const override { return interactiveItem && PhotoInterItem; }
    bool IsVisible() const override;
};

}  // namespace dirudu

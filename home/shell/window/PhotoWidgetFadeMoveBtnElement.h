#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class ARInteractiveItem;
class PointableItem;

// The move button over a photo: shown while both it and the photo are hovered; it fades out at
// once when the photo is picked up.
class PhotoWidgetFadeMoveBtnElement : public WidgetFadeElement {
public:
    engine::Ref<PointableItem> interactiveItem;
    engine::Ref<ARInteractiveItem> PhotoInterItem;

    void Start() override;

protected:
    bool CanDecide() const override { return interactiveItem && PhotoInterItem; }
    bool IsVisible() const override;
};

}  // namespace dirudu

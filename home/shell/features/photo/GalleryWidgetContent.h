#pragma once

#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The 3D gallery's window: the gallery module hangs its photo wall under the window's "Offset",
// and every open makes it read the phone's photos again.
class GalleryWidgetContent : public WidgetContent {
public:
    static constexpr const char* GALLERY_MODULE = "GalleryModule";
    static constexpr const char* EVENT_REFRESH_PHOTOS = "EVENT_REFRESH_PHOTOS";

    using WidgetContent::WidgetContent;
    // The gallery goes with its window, so a new window loads a new one.
    ~GalleryWidgetContent() override;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
};

}  // namespace dirudu

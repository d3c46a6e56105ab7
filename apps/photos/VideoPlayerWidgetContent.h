#pragma once

#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The local video player's window: it hangs an "Offset" on the window and loads the player there.
class VideoPlayerWidgetContent : public WidgetContent {
public:
    static constexpr const char* NAME = "VideoPlayerWidgetContent";

    using WidgetContent::WidgetContent;

    void Init(const engine::Ref<MovableWidget>& widget) override;
};

}  // namespace dirudu

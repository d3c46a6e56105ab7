#pragma once

#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The window of the recorded-video player: a 16:9 picture with the window's own bars.
class VideoPlayerWidgetContent : public WidgetContent {
public:
    static constexpr const char* NAME = "VideoPlayerWidgetContent";

    using WidgetContent::WidgetContent;

    void Init(const engine::Ref<MovableWidget>& widget) override;
};

}  // namespace dirudu

#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "mvc/SimpleCommand.h"

namespace dirudu {

class AppInfo;

// "Command_FrameModule_OpenBundle": opens a bundle's applications side by side in front of the
// wearer. Open windows of other home-frame applications close first; the bundle's members that
// were not open open one after the other, 2 m apart along the world x axis, and every window is
// then gathered around the wearer. Both waits run on real time. Main thread.
class OpenBundleCommnd : public mvc::SimpleCommand {
public:
    static constexpr float OPEN_INTERVAL = 0.05f;
    static constexpr float ROW_SPACING = 2.0f;
    static constexpr float DOWN_OFFSET = 0.2f;

    void Execute(const mvc::Notification& notification) override;
    static void OpenWidgetWithDelay(const std::shared_ptr<AppInfo>& app, const engine::Vector3& position, float delay);
};

// "Command_Frame_AddBookmark": the entry gets a frame on the wall.
class FrameAddBookmarkCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

// "Command_Frame_RemoveBookmark": the entry's frame goes.
class FrameRemoveBookmarkCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu

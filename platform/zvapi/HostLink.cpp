#include "zvapi/HostLink.h"

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "zvapi/Simulator.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim {

void FollowHostFrames(engine::Host& host, Simulator& simulator) {
    host.AddSystem("zvapi.clock", engine::FramePhase::FrameStart, [&simulator] {
        const auto frame = static_cast<std::uint64_t>(engine::Time::frameCount());
        simulator.SetClock(Simulator::kClockStart + (frame - 1) * simulator.FramePeriod());
    }, -100);
}

bool CaptureFrames(engine::Host& host, engine::RenderSystem& renderer, Simulator& simulator,
                   const std::filesystem::path& folder, int every) {
    if (!renderer.StartCapture(folder.string(), every) || !simulator.sink().StartCapture(folder, every)) return false;
    // Captures are named by the host frame they show, after the wait for the frame before it.
    host.AddSystem("zvapi.capture-frame", engine::FramePhase::FrameStart, [&simulator] {
        simulator.sink().SetHostFrame(static_cast<std::uint64_t>(engine::Time::frameCount()));
    }, -100);
    // Once the sink shows frames the screen is no longer what the glasses see.
    host.AddSystem("zvapi.capture", engine::FramePhase::FrameStart, [&host, &renderer, &simulator] {
        if (simulator.sink().compositedCount() == 0) return;
        renderer.StopCapture();
        host.RemoveSystem("zvapi.capture");
    });
    return true;
}

}  // namespace zvsim

#pragma once
// How the simulated glasses follow the engine host of a simulator run.
#include <filesystem>

#include "engine/Forward.h"

namespace zvsim {

class Simulator;

// The manual glasses clock moves one display period at the start of every frame (frame n reads
// kClockStart + (n - 1) periods), so a headless run sees the same times on every run.
void FollowHostFrames(engine::Host& host, Simulator& simulator);

// Frame capture for a run: the engine's screen as "frame_<n>.png" until the glasses show their
// first frame, then the glasses' pane as "glasses_<n>.png" instead, every nth frame of each.
bool CaptureFrames(engine::Host& host, engine::RenderSystem& renderer, Simulator& simulator,
                   const std::filesystem::path& folder, int every);

}  // namespace zvsim

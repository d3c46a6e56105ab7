#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"

namespace zvsim {
class SimulatorScript;
}

namespace dirudu {

// The simulator's look check (--look-check FRAME,...): at the end of the first frame at or after
// each of the script's frames (and past any wait holding it), the left eye's view of the live
// scene is checked (LookCheck) and each finding logged, one line each:
//   [LookCheck] frame F panels: A, B, ...
//   [LookCheck] frame F overlap: A (x,y wxh at D cm) | B (...)
//   [LookCheck] frame F solid picture: PATH (TEXTURE)
//   [LookCheck] frame F: P panels, N findings
// A dialog (a canvas in a dialog or the dialog container) stands in front of what it covers, and
// a window (a canvas in one) in front of the home's panels it covers, when nearer.
class LookCheckFrames {
public:
    // The frames of a "12,300,450" list, ascending; false for anything but whole numbers from 1.
    static bool Parse(const std::string& text, std::vector<int>& frames);
    static void Attach(engine::Host& host, std::shared_ptr<zvsim::SimulatorScript> script, std::vector<int> frames);
    // The findings of the live scene now, as the lines' texts after "frame F " (overlaps, then
    // solid pictures), and the paths of the panels seen, in name order.
    static std::vector<std::string> Findings(std::vector<std::string>& panels);
};

}  // namespace dirudu

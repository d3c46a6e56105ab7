/*
 * Awaits the frame's end before each call; the coroutine keeps its own step.
 */
#include "sdk/input/laser/EndOfFrameStep.h"

namespace dirudu {

engine::Routine RunAtEndOfFrame(std::function<void()> step) {
    while (true) {
        co_await engine::EndOfFrame{};
        step();
    }
}

}  // namespace dirudu

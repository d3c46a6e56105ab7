/*
 * Keeps one process-wide, non-owning pointer to the registered renderer; no lock guards it, so
 * callers must coordinate their threads.
 */
#include "sdk/core/FocusDistanceRenderer.h"

namespace dirudu {

namespace {
FocusDistanceRenderer*& Running() {
    static FocusDistanceRenderer* s_Renderer = nullptr;
    return s_Renderer;
}
}  // namespace

FocusDistanceRenderer* FocusDistanceRenderer::Current() { return Running(); }

void FocusDistanceRenderer::Register(FocusDistanceRenderer* renderer) { Running() = renderer; }

}  // namespace dirudu

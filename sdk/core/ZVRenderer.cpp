/*
 * Keeps the process's one current renderer as a plain, unowned pointer, null until Register sets
 * it.
 */
#include "sdk/core/ZVRenderer.h"

namespace dirudu {

namespace {
ZVRenderer*& Running() {
    static ZVRenderer* s_Renderer = nullptr;
    return s_Renderer;
}
}  // namespace

ZVRenderer* ZVRenderer::Current() { return Running(); }

void ZVRenderer::Register(ZVRenderer* renderer) { Running() = renderer; }

}  // namespace dirudu

/*
 * Shows or hides a window by switching its scene object on or off, and ignores initialization
 * arguments.
 */
#include "foundation/debugging/DebuggerWindow.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void DebuggerWindow::Initialize(const std::vector<std::any>&) {}
void DebuggerWindow::Shutdown() { sceneObject()->SetActive(false); }
void DebuggerWindow::Open() { sceneObject()->SetActive(true); }

}  // namespace dirudu

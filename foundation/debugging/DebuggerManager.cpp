/*
 * Runs the debug overlay as a single shared instance. Awake claims s_Instance, OnEnable registers
 * the four wired windows with the root group and opens the starting one, and OnSelectWindow then
 * switches windows as menu entries are pressed. The strings used here tie three things together:
 * the name a window is registered under, the name of its menu entry's scene object and
 * m_SelectedMenuName must agree.
 */
#include "foundation/debugging/DebuggerManager.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/debugging/ConsoleWindow.h"
#include "foundation/debugging/DebuggerWindowGroup.h"
#include "foundation/debugging/InformationWindow.h"
#include "foundation/debugging/OtherWindow.h"
#include "foundation/debugging/ProfilerWindowGroup.h"

namespace dirudu {

DebuggerManager* DebuggerManager::s_Instance = nullptr;

DebuggerManager* DebuggerManager::Instance() { return s_Instance; }

void DebuggerManager::Awake() {
    // A second manager destroys its own scene object and leaves s_Instance with the first.
    if (s_Instance && s_Instance != this) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    s_Instance = this;
    engine::Object::DontDestroyOnLoad(sceneObject());
}

void DebuggerManager::OnEnable() {
    // Registering a name twice throws, so m_Registered limits this to the first enable; a
    // duplicate that lost in Awake never registers.
    if (s_Instance != this || m_Registered) return;
    m_Registered = true;
    RegisterDebuggerWindow("Console", m_ConsoleWindow.Get());
    RegisterDebuggerWindow("Information", m_InformationWindow.Get());
    RegisterDebuggerWindow("Profiler", m_ProfilerWindow.Get());
    RegisterDebuggerWindow("Other", m_OtherWindow.Get());
    if (m_DebuggerWindowRoot) m_DebuggerWindowRoot->SelectDebuggerWindow(m_SelectedMenuName);
    SetMenuSprite(m_SelectedMenuName, m_MenuPressedSprite);
}

void DebuggerManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void DebuggerManager::RegisterDebuggerWindow(std::string_view path, IDebuggerWindow* debuggerWindow,
                                             const std::vector<std::any>& args) {
    if (path.empty()) throw std::invalid_argument("Path is invalid.");
    if (!debuggerWindow) throw std::invalid_argument("Debugger window is invalid.");
    if (!m_DebuggerWindowRoot) throw std::logic_error("The window root is missing.");
    // Registration comes first, so a rejected path throws before the window has been initialized.
    m_DebuggerWindowRoot->RegisterDebuggerWindow(path, debuggerWindow);
    debuggerWindow->Initialize(args);
}

void DebuggerManager::SetMenuSprite(const std::string& name, const engine::Ref<engine::Sprite>& sprite) {
    if (!m_MenuList) return;
    // Matches on the scene object that carries the image, so the entry's own image is changed.
    for (const auto& image : m_MenuList->GetComponentsInChildren<engine::Image>(true)) {
        if (image->sceneObject()->name() == name) image->SetSprite(sprite);
    }
}

void DebuggerManager::OnSelectWindow(const engine::Ref<engine::SceneObject>& pressed) {
    if (!pressed || !m_DebuggerWindowRoot) return;
    const std::string name = pressed->name();
    if (name == "Close") {
        Dispose();
        return;
    }
    IDebuggerWindow* window = m_DebuggerWindowRoot->GetDebuggerWindow(name);
    // Pressing the entry of the window already shown changes nothing.
    if (window && window == m_DebuggerWindowRoot->SelectedWindow()) return;
    // The old window is shut down and its sprite reset before the selection moves, because both
    // steps read the old selection.
    if (IDebuggerWindow* selected = m_DebuggerWindowRoot->SelectedWindow()) selected->Shutdown();
    SetMenuSprite(m_SelectedMenuName, m_MenuNormalSprite);
    m_DebuggerWindowRoot->SelectDebuggerWindow(name);
    m_SelectedMenuName = name;
    SetMenuSprite(name, m_MenuPressedSprite);
}

void DebuggerManager::Dispose() {
    // Clearing s_Instance here makes Instance() return null at once, without waiting for
    // OnDestroy.
    if (s_Instance == this) s_Instance = nullptr;
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu

/*
 * Keeps a tree of named windows and resolves slash-separated paths through it. Each call handles
 * the first path segment in its own list and passes the rest to the child group, so registering,
 * looking up and selecting all recurse the same way. A window counts as present only while its
 * component still exists, which Find and SelectedWindow check through the stored ref.
 */
#include "foundation/debugging/DebuggerWindowGroup.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void DebuggerWindowGroup::Initialize(const std::vector<std::any>&) {}
void DebuggerWindowGroup::Shutdown() { sceneObject()->SetActive(false); }
void DebuggerWindowGroup::Open() { sceneObject()->SetActive(true); }

// "A/B/C" gives "A" and "B/C", while "A" and "A/" come back whole with an empty rest. Both parts
// are views into path and must not outlive its characters.
std::pair<std::string_view, std::string_view> DebuggerWindowGroup::SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash + 1 == path.size()) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

IDebuggerWindow* DebuggerWindowGroup::Find(std::string_view name, int* index) const {
    for (std::size_t i = 0; i < m_DebuggerWindows.size(); ++i) {
        const Entry& entry = m_DebuggerWindows[i];
        if (entry.name != name) continue;
        if (!entry.object) return nullptr;
        if (index) *index = static_cast<int>(i);
        return entry.window;
    }
    return nullptr;
}

IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    // SetSelectedIndex accepts any number, so the range is checked on reading.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int>(m_DebuggerWindows.size())) return nullptr;
    const Entry& entry = m_DebuggerWindows[static_cast<std::size_t>(m_SelectedIndex)];
    return entry.object ? entry.window : nullptr;
}

void DebuggerWindowGroup::Append(std::string_view name, IDebuggerWindow* window) {
    // The window must also be an engine::Object: otherwise the cast gives null and lookups treat
    // the entry as gone.
    m_DebuggerWindows.push_back(Entry{std::string(name), engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(window)), window});
    m_DebuggerWindowNames.clear();
    for (const Entry& entry : m_DebuggerWindows) m_DebuggerWindowNames.push_back(entry.name);
}

void DebuggerWindowGroup::RegisterDebuggerWindow(std::string_view path, IDebuggerWindow* debuggerWindow) {
    if (path.empty()) throw std::invalid_argument("Path is invalid.");
    auto [name, rest] = SplitPath(path);
    if (rest.empty()) {
        if (Find(name)) throw std::invalid_argument("Debugger window has been registered.");
        Append(name, debuggerWindow);
        return;
    }
    if (IDebuggerWindow* existing = Find(name)) {
        auto* group = dynamic_cast<IDebuggerWindowGroup*>(existing);
        if (!group)
            throw std::invalid_argument("Debugger window has been registered, can not create debugger window group.");
        group->RegisterDebuggerWindow(rest, debuggerWindow);
        return;
    }
    // A missing group is created on demand as a child of this object, so "A/B" can be registered
    // without registering "A" first.
    auto holder = engine::SceneObject::Create(std::string(name), transform());
    auto group = holder->AddComponent<DebuggerWindowGroup>();
    Append(name, group.Get());
    group->RegisterDebuggerWindow(rest, debuggerWindow);
}

IDebuggerWindow* DebuggerWindowGroup::GetDebuggerWindow(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto [name, rest] = SplitPath(path);
    IDebuggerWindow* window = Find(name);
    if (!window || rest.empty()) return window;
    auto* group = dynamic_cast<IDebuggerWindowGroup*>(window);
    return group ? group->GetDebuggerWindow(rest) : nullptr;
}

// Opens each window along the path from the outside in and records its index. It does not shut
// down the earlier selection; the caller does that first. False can also mean that an outer window
// was opened but a deeper segment was not found.
bool DebuggerWindowGroup::SelectDebuggerWindow(std::string_view path) {
    if (path.empty()) return false;
    auto [name, rest] = SplitPath(path);
    int index = 0;
    IDebuggerWindow* window = Find(name, &index);
    if (!window) return false;
    window->Open();
    m_SelectedIndex = index;
    if (rest.empty()) return true;
    // Casts to the concrete class because the group interface has no select method.
    auto* group = dynamic_cast<DebuggerWindowGroup*>(window);
    return group ? group->SelectDebuggerWindow(rest) : false;
}

}  // namespace dirudu

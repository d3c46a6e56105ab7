#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ConsoleWindow;
class DebuggerWindowGroup;
class IDebuggerWindow;
class InformationWindow;
class OtherWindow;
class ProfilerWindowGroup;

// The debug overlay: the window tree and its menu of top windows ("Close" removes the overlay).
// One manager at a time; it survives scene changes.
class DebuggerManager : public engine::Behaviour {
public:
    static DebuggerManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Fails (std::invalid_argument) with "Path is invalid." or "Debugger window is invalid.",
    // or as the root group's registration does.
    void RegisterDebuggerWindow(std::string_view path, IDebuggerWindow* debuggerWindow,
                                const std::vector<std::any>& args = {});
    // Handler of the menu entries: pressed is the entry just pressed.
    void OnSelectWindow(const engine::Ref<engine::SceneObject>& pressed);
    void Dispose();

    const std::string& selectedMenuName() const { return m_SelectedMenuName; }

    // Wired by the template.
    engine::Ref<DebuggerWindowGroup> m_DebuggerWindowRoot;
    engine::Ref<ConsoleWindow> m_ConsoleWindow;
    engine::Ref<InformationWindow> m_InformationWindow;
    engine::Ref<ProfilerWindowGroup> m_ProfilerWindow;
    engine::Ref<OtherWindow> m_OtherWindow;
    engine::Ref<engine::SceneObject> m_MenuList;
    engine::Ref<engine::Sprite> m_MenuNormalSprite;
    engine::Ref<engine::Sprite> m_MenuPressedSprite;

private:
    void SetMenuSprite(const std::string& name, const engine::Ref<engine::Sprite>& sprite);

    static DebuggerManager* s_Instance;
    std::string m_SelectedMenuName = "Console";
    bool m_Registered = false;
};

}  // namespace dirudu

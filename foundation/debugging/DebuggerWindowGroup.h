#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/debugging/IDebuggerWindowGroup.h"

namespace dirudu {

// A window holding named child windows in registration order. Paths split at their first "/";
// a trailing "/" belongs to the name. Registration misuse raises std::invalid_argument.
class DebuggerWindowGroup : public engine::Behaviour, public IDebuggerWindowGroup {
public:
    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override;
    void Open() override;

    int DebuggerWindowCount() const override { return 0; }  // unused by the overlay
    std::vector<std::string> GetDebuggerWindowNames() const override { return {}; }  // unused by the overlay
    int SelectedIndex() const override { return m_SelectedIndex; }
    void SetSelectedIndex(int index) override { m_SelectedIndex = index; }
    IDebuggerWindow* SelectedWindow() const override;
    IDebuggerWindow* GetDebuggerWindow(std::string_view path) const override;
    void RegisterDebuggerWindow(std::string_view path, IDebuggerWindow* debuggerWindow) override;
    bool SelectDebuggerWindow(std::string_view path);

    // The names in registration order.
    const std::vector<std::string>& debuggerWindowNames() const { return m_DebuggerWindowNames; }

private:
    struct Entry {
        std::string name;
        engine::Ref<engine::Object> object;  // the window's component, to notice it is gone
        IDebuggerWindow* window = nullptr;
    };

    static std::pair<std::string_view, std::string_view> SplitPath(std::string_view path);
    IDebuggerWindow* Find(std::string_view name, int* index = nullptr) const;
    void Append(std::string_view name, IDebuggerWindow* window);

    std::vector<Entry> m_DebuggerWindows;
    int m_SelectedIndex = 0;
    std::vector<std::string> m_DebuggerWindowNames;
};

}  // namespace dirudu

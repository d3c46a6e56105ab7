/*
 * Extends the window interface so that groups can nest: a group is itself a window, and
 * DebuggerWindowGroup casts a child to this type to pass on the rest of a path.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/debugging/IDebuggerWindow.h"

namespace dirudu {

// A window holding named child windows, reached by "/"-separated paths.
class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    virtual int DebuggerWindowCount() const = 0;
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual IDebuggerWindow* SelectedWindow() const = 0;
    virtual IDebuggerWindow* GetDebuggerWindow(std::string_view path) const = 0;
    virtual std::vector<std::string> GetDebuggerWindowNames() const = 0;
    virtual void RegisterDebuggerWindow(std::string_view path, IDebuggerWindow* debuggerWindow) = 0;
};

}  // namespace dirudu

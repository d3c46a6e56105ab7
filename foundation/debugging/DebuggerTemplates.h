#pragma once

namespace dirudu {

// Registers the debug overlay's view templates with engine::Templates:
// "Views/Debugger/DebuggerManager" (the whole overlay), "Views/Debugger/LogNode" (a console line)
// and "Views/Debugger/ProfilerEntry" (a summary row). Registrations belong to the running host.
class DebuggerTemplates {
public:
    static constexpr const char* ManagerPath = "Views/Debugger/DebuggerManager";
    static constexpr const char* LogNodePath = "Views/Debugger/LogNode";
    static constexpr const char* ProfilerEntryPath = "Views/Debugger/ProfilerEntry";

    static void Register();
};

}  // namespace dirudu

#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/debugging/DebuggerWindow.h"

namespace dirudu {

class ProfilerEntry;

// The memory summary: one row per figure of the engine profiler, refreshed every frame while
// the panel is active; a row's text is rewritten only when its value changed.
class SummaryWindow : public DebuggerWindow {
public:
    void Update() override;

    engine::Ref<ProfilerEntry> GetEntry(const std::string& name) const;
    int entryCount() const { return static_cast<int>(m_Entries.size()); }

    engine::Ref<ProfilerEntry> m_ProfilerEntryBase;
    // The template path whose builder makes a row like m_ProfilerEntryBase.
    std::string m_ProfilerEntryTemplatePath;

private:
    void Show(const std::string& name, const std::string& value);

    std::map<std::string, engine::Ref<ProfilerEntry>> m_Entries;
};

}  // namespace dirudu

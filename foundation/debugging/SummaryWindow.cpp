/*
 * Polls the engine profiler on each Update and shows its figures as named rows. Update formats a
 * figure and passes it to Show, which finds the row by name and rewrites it, or builds it from the
 * template on first use. The names double as map keys, so two figures with the same name would
 * share one row.
 */
#include "foundation/debugging/SummaryWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/profiling/Profiler.h"
#include "engine/templates/Templates.h"
#include "foundation/debugging/ProfilerEntry.h"
#include "foundation/text/Text.h"

namespace dirudu {
namespace {
std::string BoolText(bool value) { return value ? "True" : "False"; }
std::string Bytes(std::int64_t value) { return Text::GetByteLengthString(value); }
}  // namespace

void SummaryWindow::Update() {
    using engine::Profiler;
    Show("Supported", BoolText(Profiler::supported()));
    Show("Enabled", BoolText(Profiler::enabled()));
    Show("Enable Binary Log", BoolText(Profiler::enableBinaryLog()));
    Show("Area Count", std::to_string(Profiler::areaCount()));
    Show("Max Used memory", Bytes(Profiler::maxUsedMemory()));
    Show("Managed Used Size", Bytes(Profiler::GetMonoUsedSizeLong()));
    Show("Managed Heap Size", Bytes(Profiler::GetMonoHeapSizeLong()));
    Show("Used Heap Size", Bytes(Profiler::usedHeapSizeLong()));
    Show("Total Allocated Memory", Bytes(Profiler::GetTotalAllocatedMemoryLong()));
    Show("Total Reserved Memory", Bytes(Profiler::GetTotalReservedMemoryLong()));
    Show("Total Unused Reserved Memory", Bytes(Profiler::GetTotalUnusedReservedMemoryLong()));
    Show("Allocated Memory For Graphics Driver", Bytes(Profiler::GetAllocatedMemoryForGraphicsDriver()));
    Show("Temp Allocator Size", Bytes(Profiler::GetTempAllocatorSize()));
}

// Gives an empty reference for a name that has no row yet.
engine::Ref<ProfilerEntry> SummaryWindow::GetEntry(const std::string& name) const {
    auto it = m_Entries.find(name);
    return it == m_Entries.end() ? engine::Ref<ProfilerEntry>() : it->second;
}

void SummaryWindow::Show(const std::string& name, const std::string& value) {
    auto it = m_Entries.find(name);
    // An empty reference in the map does not count as a row: control falls through and a new row
    // takes its place under the same name.
    if (it != m_Entries.end() && it->second) {
        if (it->second->RawValue() != value) it->second->SetValue(value);
        return;
    }
    // New rows become siblings of the base row; without one they go directly under this window.
    engine::Ref<engine::Transform> parent =
        m_ProfilerEntryBase ? m_ProfilerEntryBase->transform()->parent() : transform();
    engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(m_ProfilerEntryTemplatePath, parent);
    engine::Ref<ProfilerEntry> entry = row ? row->GetComponent<ProfilerEntry>() : nullptr;
    // Nothing has been recorded at this point, so the next Update tries the template again for
    // this name.
    if (!entry) return;
    row->SetActive(true);
    entry->SetName(name);
    entry->SetValue(value);
    m_Entries[name] = entry;
}

}  // namespace dirudu

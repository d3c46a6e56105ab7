/*
 * Writes a row's name and value to its text components, keeping the raw value and write count even
 * without a component.
 */
#include "foundation/debugging/ProfilerEntry.h"

#include "engine/ui/Text.h"

namespace dirudu {

void ProfilerEntry::SetName(std::string name) {
    if (m_NameTextComponent) m_NameTextComponent->SetText(name);
    engine::Behaviour::SetName(std::move(name));
}

void ProfilerEntry::SetValue(const std::string& value) {
    m_RawValue = value;
    ++m_ValueWrites;
    if (m_ValueTextComponent) m_ValueTextComponent->SetText(value);
}

}  // namespace dirudu

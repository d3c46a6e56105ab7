#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One name/value row of the memory summary.
class ProfilerEntry : public engine::Behaviour {
public:
    void SetName(std::string name) override;
    void SetValue(const std::string& value);
    // The value last shown.
    const std::string& RawValue() const { return m_RawValue; }
    // How often the value text was written.
    int valueWrites() const { return m_ValueWrites; }

    engine::Ref<engine::Text> m_NameTextComponent;
    engine::Ref<engine::Text> m_ValueTextComponent;

private:
    std::string m_RawValue;
    int m_ValueWrites = 0;
};

}  // namespace dirudu

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXToggle;

// A radio group of toggles, in the order they joined. It never forces one on: all may be off
// until the first click.
class MXToggleGroup : public engine::Behaviour {
public:
    const std::vector<engine::Ref<MXToggle>>& AllToggles() const { return m_AllToggles; }

    // A toggle joins once; none is ignored.
    void RegisterToggle(const engine::Ref<MXToggle>& toggle);
    void UnRegisterToggle(const engine::Ref<MXToggle>& toggle);
    // Every member off, in member order.
    void SetAllTogglesOff();
    // Only a member is switched on.
    void SetTogggleOn(const engine::Ref<MXToggle>& toggle);

private:
    std::vector<engine::Ref<MXToggle>> m_AllToggles;
};

}  // namespace dirudu

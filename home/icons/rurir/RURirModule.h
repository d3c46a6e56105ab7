#pragma once

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The catalogue of mixed-reality applications; the first MR-lab window loads it with itself as
// the one parameter. Its facade is "RURirModule".
class RURirModule : public Module {
public:
    static constexpr const char* NAME = "RURirModule";

    // The window that loaded the module, kept as it was handed over.
    const ModuleParameters& Parameters() const { return m_Parameters; }

protected:
    void Load(const ModuleParameters& parameters) override { m_Parameters = parameters; }
    void OnLoad() override;
    void OnUnload() override;

private:
    ModuleParameters m_Parameters;
};

}  // namespace dirudu

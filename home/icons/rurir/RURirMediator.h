#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class RURirAppIconPool;
class UICompRURir;

// The go-between of the catalogue view and the catalogue facade while the MR-lab window is open.
class RURirMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RURirMediator";

    // The view may be missing (its template was not found).
    RURirMediator(engine::Ref<UICompRURir> view, std::shared_ptr<RURirAppIconPool> pool);

    const engine::Ref<UICompRURir>& View() const { return m_View; }
    const std::shared_ptr<RURirAppIconPool>& Pool() const { return m_Pool; }

    void OnRegister() override;
    void OnRemove() override;

private:
    engine::Ref<UICompRURir> m_View;
    std::shared_ptr<RURirAppIconPool> m_Pool;
};

}  // namespace dirudu

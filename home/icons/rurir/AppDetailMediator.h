#pragma once

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class UICompAppDetail;

// The go-between of the detail panel and the catalogue facade while the detail window is open.
class AppDetailMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "AppDetailMediator";

    // The view may be missing (its template was not found).
    explicit AppDetailMediator(engine::Ref<UICompAppDetail> view);

    const engine::Ref<UICompAppDetail>& View() const { return m_View; }

    void OnRegister() override;
    void OnRemove() override;

private:
    engine::Ref<UICompAppDetail> m_View;
};

}  // namespace dirudu

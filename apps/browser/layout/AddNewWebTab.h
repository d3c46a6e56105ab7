#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;

// The add marker beside a used slot of the surround layout: a new tab or a new private tab in
// its own slot. Main thread.
class AddNewWebTab : public engine::Behaviour {
public:
    engine::Ref<MXTweenButton> m_NewtabBtn;
    engine::Ref<MXTweenButton> m_PrivateBtn;
    int posIndex = 0;

    void Start() override;

private:
    void AddNewTab(bool incognito);
    bool m_Bound = false;
};

}  // namespace dirudu

#pragma once

#include <string>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The route list's title: the name of the continent whose routes the list shows, in the wearer's
// language; shown again when the panel comes back.
class SelectPathWidget : public TweenScaleWidget {
public:
    engine::Ref<engine::Text> m_ContinentText;

    int ID() const override { return static_cast<int>(EActionType::SelectPathWidget); }
    void ChangeContinentTitle(const std::string& continent);
    const std::string& CurrentContinentKey() const { return m_CurrentContinentKey; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string m_CurrentContinentKey;
};

}  // namespace dirudu

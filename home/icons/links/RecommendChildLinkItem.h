#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;
struct RecommendChildLinkInfo;

// One secondary link under the recommended links' panel: its title, and a click that carries out
// its jump. Main thread.
class RecommendChildLinkItem : public engine::Behaviour {
public:
    static constexpr float HOVER_SCALE = 1.05f;
    static constexpr float HOVER_DURATION = 0.15f;

    // Template settings.
    engine::Ref<engine::Text> titleTMPTxt;
    engine::Ref<MXTweenButton> linkBtn;

    // With a child its title shows and the item is active; with none it is cleared and inactive.
    void Refresh(const std::shared_ptr<RecommendChildLinkInfo>& childLinkInfo);
    void OnLinkButtonClick();
    const std::shared_ptr<RecommendChildLinkInfo>& ChildLinkInfo() const { return m_RecommendChildLinkInfo; }

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RecommendChildLinkInfo> m_RecommendChildLinkInfo;
    engine::EventToken m_ClickToken = 0;
};

}  // namespace dirudu

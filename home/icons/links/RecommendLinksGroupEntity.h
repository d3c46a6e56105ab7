#pragma once

#include "engine/core/Ref.h"
#include "home/icons/pages/GroupBase.h"

namespace dirudu {

class RecommendLinksDisplayView;

// The recommended links' panel as one group on the icon pages: as wide as its panel and the gap
// to the next group, as high as the panel. It starts far above and glides to its page.
class RecommendLinksGroupEntity : public GroupBase {
public:
    static constexpr const char* NAME = "RecommendLinksGroup";
    // Canvas units between the panel and the next group.
    static constexpr float GROUP_GAP = 55.0f;
    static constexpr float FAR_HEIGHT = 1000.0f;

    // Template setting.
    engine::Ref<RecommendLinksDisplayView> recommendLinksDisplayView;

    float Width() const override { return m_GroupWidth; }
    float Height() const override { return m_GroupHeight; }
    std::string Name() const override { return NAME; }

    void Awake() override;

private:
    float m_GroupWidth = 0.0f;
    float m_GroupHeight = 0.0f;
};

}  // namespace dirudu

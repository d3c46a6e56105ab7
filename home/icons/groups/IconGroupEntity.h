#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/icons/pages/GroupBase.h"

namespace dirudu {

class IconGroupPanel;

// An icon group as its page sees it: its size is its panel's, which measures in thousandths.
class IconGroupEntity : public GroupBase {
public:
    engine::Ref<IconGroupPanel> iconGroupPanel;

    float Width() const override;
    float Height() const override;
    void OnEditorModeChanged(bool isEditorMode);
    // The panel's width changed: the page lays out again.
    void OnGroupPanelSizeChanged() { RaiseSizeChanged(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_SizeToken = 0;
};

}  // namespace dirudu

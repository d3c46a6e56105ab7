#pragma once

#include <optional>
#include <string>

#include "apps/media/online/YoutubeRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class MXTweenButton;
class YoutubeMainView;

// A query chip of the online-video main view: a category (by id, or "All" by its title) or a
// typed search. Pressing it selects it alone and loads its videos into the main view's grid.
// Main thread.
class QueryItemHandle : public engine::Behaviour {
public:
    static constexpr float kTextWidth = 1000.0f;

    // The widest label: a background is the label's width + 20, at most this.
    float m_Width = 500.0f;

    engine::Ref<engine::Text> m_QueryItemSelectedText, m_QueryItemNoSelectedText;
    engine::Ref<engine::SceneObject> m_SelectedObj, m_NoSelctedObj;
    engine::Ref<MXTweenButton> m_QueryBtn;
    engine::Ref<engine::RectTransform> m_SelectedRectBg, m_NoSelectedRectBg;
    YoutubeQueryType m_YoutubeQueryType = YoutubeQueryType::None;
    // The category of a category chip.
    std::optional<YoutubeVideoCategoriesItems> m_Item;
    engine::Ref<YoutubeMainView> m_YoutubeMainView;
    bool m_IsInputSearch = false;

    void SetItem(const YoutubeVideoCategoriesItems& item);
    // Both labels show the text, cut to 1000 units, and the backgrounds take the selected
    // label's width.
    void SetText(YoutubeQueryType type, const std::string& text);
    void SetSelectedState(bool isSelected);
    void SetYoutubeMainView(const engine::Ref<YoutubeMainView>& view) { m_YoutubeMainView = view; }
    void SetIsInputSearch(bool isInputSearch) { m_IsInputSearch = isInputSearch; }
    YoutubeQueryType GetQueryType() const { return m_YoutubeQueryType; }
    void OnQuery();
    // The videos are there: the open main view shows them.
    void GetYoutubeSearchDatas();
    void OnCloseUI();

    // The background width for a label of the preferred width.
    float BackgroundWidth(float preferredWidth) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu

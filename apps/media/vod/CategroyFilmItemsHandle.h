#pragma once

#include <string>

#include "apps/media/data/LiveRecords.h"
#include "apps/media/data/VodRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"

namespace dirudu {

class IScrollViewItem;
class PublicityDetailView;
class ScrollViewOptimizationTool;

// The poster grid of one category: fades out, asks the data service for the first page, sizes
// the recycling list for the category's whole total (rows of four) and fades back in; a row
// coming near the end of the loaded films asks for the next page of 100 while every page so far
// came full. Main thread.
class CategroyFilmItemsHandle : public engine::Behaviour {
public:
    static constexpr int kFilmsPerRow = 4;
    // Where a new channel's list starts.
    static constexpr float kNewTypeTop = -485.0f;

    void GetCategoryDataInit(VodChannelType channelType, const std::string& classification, int pageNum, int pageSize);
    void OnShowInit(VodChannelType channelType, const std::string& classification, int pageNum, int pageSize);
    // The first page is there.
    void Init();
    void ShowInfo(IScrollViewItem& row, int index);
    void LoadFilm();
    void DeleteNoDateFilm();
    void GroupFade();
    // The trends list: the element above it follows the content, the scroll bar the scroll.
    void OnScroll(const engine::Vector2& position);
    void OnBarValueChange(float value);

    const CategoryItem& Category() const { return m_CategoryItem; }
    int MaxIndex = 0;

    engine::Ref<ScrollViewOptimizationTool> m_Tool;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::SceneObject> m_TipText;
    engine::Ref<engine::Transform> m_ProgramTrans;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    // Handed to every poster: the card their dwell opens.
    engine::Ref<PublicityDetailView> m_PubDetailView;
    bool IsHaveTrand = false;
    // The element above the trends list stands this far above the content, and is put back there
    // each frame it comes closer to the content than kProgramNear.
    static constexpr float kProgramOffsetY = 0.16f;
    static constexpr float kProgramNear = 0.3581f;
    float m_ProgramOffsetY = kProgramOffsetY;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    void PlaceProgram();

    CategoryItem m_CategoryItem;
    VodChannelType m_Type = VodChannelType::CONtv;
    bool m_IsSameType = false;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    tween::Tween m_GroupTween, m_GroupTweenHide;
    engine::EventToken m_ShowToken = 0;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::EventToken m_ScrollToken = 0, m_BarToken = 0;
    bool m_TrendsBound = false;
};

}  // namespace dirudu

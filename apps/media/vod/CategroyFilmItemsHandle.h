#pragma once

#include <string>

#include "apps/media/data/LiveRecords.h"
#include "apps/media/data/VodRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace dirudu {

class IScrollViewItem;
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

    const CategoryItem& Category() const { return m_CategoryItem; }
    int MaxIndex = 0;

    engine::Ref<ScrollViewOptimizationTool> m_Tool;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::SceneObject> m_TipText;
    bool IsHaveTrand = false;

protected:
    void OnDestroy() override;

private:
    void Bind();

    CategoryItem m_CategoryItem;
    VodChannelType m_Type = VodChannelType::CONtv;
    bool m_IsSameType = false;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    tween::Tween m_GroupTween, m_GroupTweenHide;
    engine::EventToken m_ShowToken = 0;
};

}  // namespace dirudu

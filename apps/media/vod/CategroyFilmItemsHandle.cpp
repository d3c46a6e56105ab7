/*
 * Loads a film category and shows it as a recycled list of rows. GetCategoryDataInit fades the old
 * list out, OnShowInit queries the proxy, and Init sizes the list from the first page's total and
 * fades it in. As the scroll tool asks for rows, ShowInfo fills them and requests the next page
 * when the preload check says so. Films live in the proxy and are looked up there by channel type
 * and classification. With IsHaveTrand set, the handle also keeps a separate scrollbar and the
 * program block in step with the scrolling.
 */
#include "apps/media/vod/CategroyFilmItemsHandle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/CategoryFilmItemRoot.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "tween/UITweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

// Films without id are the placeholders of a page that no film replaced.
void DropPlaceholders(VodChannelType type, const std::string& classification) {
    if (!VodViewManager::IsCatePre) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto channel = proxy->VodCategoryListDic.find(type);
    if (channel == proxy->VodCategoryListDic.end()) return;
    const auto films = channel->second.find(classification);
    if (films == channel->second.end()) return;
    std::vector<VodInfoItem>& list = films->second;
    // Walks from the back, so erasing an entry doesn't shift those still to be checked.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].id.empty()) list.erase(list.begin() + static_cast<long>(i));
}

}  // namespace

// The template sets the parts after the handle is added: they are taken on first use.
void CategroyFilmItemsHandle::Bind() {
    if (!m_CanvasGroup && m_Content) m_CanvasGroup = m_Content->sceneObject()->GetComponent<engine::CanvasGroup>();
    if (!m_ScrollRect && m_Tool) m_ScrollRect = m_Tool->sceneObject()->GetComponent<engine::ScrollRect>();
    // The flag is set whether or not the parts are found, so with IsHaveTrand the tool and the
    // scrollbar must be in place by the first Bind.
    if (IsHaveTrand && !m_TrendsBound) {
        m_TrendsBound = true;
        engine::Ref<CategroyFilmItemsHandle> self(this);
        if (m_ScrollRect)
            m_ScrollToken = m_ScrollRect->onValueChanged().AddListener([self](const engine::Vector2& position) {
                if (self) self->OnScroll(position);
            });
        if (m_Scrollbar)
            m_BarToken = m_Scrollbar->onValueChanged().AddListener([self](float value) {
                if (self) self->OnBarValueChange(value);
            });
    }
    // A zero token means not subscribed; this keeps the repeated Bind calls from adding a second
    // row handler.
    if (m_Tool && m_ShowToken == 0) {
        engine::Ref<CategroyFilmItemsHandle> self(this);
        m_ShowToken = m_Tool->showInfoEvent.Subscribe([self](IScrollViewItem& row, int index) {
            if (self) self->ShowInfo(row, index);
        });
    }
}

void CategroyFilmItemsHandle::OnDestroy() {
    m_GroupTween.Kill();
    m_GroupTweenHide.Kill();
    // The tool, scroll rect and scrollbar hold callbacks into this handle, so these are taken back
    // before it goes; zeroing the tokens marks them as removed.
    if (m_Tool && m_ShowToken != 0) m_Tool->showInfoEvent.Unsubscribe(m_ShowToken);
    m_ShowToken = 0;
    if (m_ScrollRect && m_ScrollToken != 0) m_ScrollRect->onValueChanged().RemoveListener(m_ScrollToken);
    if (m_Scrollbar && m_BarToken != 0) m_Scrollbar->onValueChanged().RemoveListener(m_BarToken);
    m_ScrollToken = m_BarToken = 0;
}

void CategroyFilmItemsHandle::PlaceProgram() {
    if (!m_ProgramTrans || !m_Content) return;
    engine::Vector3 position = m_ProgramTrans->position();
    // Only the height follows the content, at a fixed offset; the block keeps its own x and z.
    position.y = m_Content->position().y + m_ProgramOffsetY;
    m_ProgramTrans->SetPosition(position);
}

void CategroyFilmItemsHandle::OnScroll(const engine::Vector2&) {
    PlaceProgram();
    // The bar runs opposite to the scroll position: 0.75 puts it at 0.25. It is set without
    // notifying, as a notification would come back through OnBarValueChange and set the scroll
    // position again.
    if (m_Scrollbar && m_ScrollRect) m_Scrollbar->SetValueWithoutNotify(1.0f - m_ScrollRect->verticalNormalizedPosition());
}

void CategroyFilmItemsHandle::OnBarValueChange(float value) {
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1.0f - value);
}

void CategroyFilmItemsHandle::Update() {
    if (!IsHaveTrand || !m_ProgramTrans || !m_Content) return;
    // Covers content that moves without a scroll event; beyond kProgramNear the block is left
    // where it is.
    if (engine::Vector3::Distance(m_ProgramTrans->position(), m_Content->position()) < kProgramNear) PlaceProgram();
}

void CategroyFilmItemsHandle::GetCategoryDataInit(VodChannelType channelType, const std::string& classification, int pageNum,
                                                  int pageSize) {
    Bind();
    // Both fades are stopped first, so an earlier fade-in can't work against the fade-out started
    // below.
    m_GroupTween.Kill();
    m_GroupTweenHide.Kill();
    engine::Ref<CategroyFilmItemsHandle> self(this);
    auto show = [self, channelType, classification, pageNum, pageSize] {
        if (self) self->OnShowInit(channelType, classification, pageNum, pageSize);
    };
    // With nothing to fade, the query starts at once; otherwise it waits until the 0.2-second
    // fade-out completes, so the old rows are gone from sight before the data changes.
    if (!m_CanvasGroup) {
        show();
        return;
    }
    m_GroupTweenHide = tween::Fade(m_CanvasGroup, 0.0f, 0.2f);
    m_GroupTweenHide.SetEase(tween::Ease::Linear).SetLink(sceneObject()).OnComplete(show);
}

void CategroyFilmItemsHandle::OnShowInit(VodChannelType channelType, const std::string& classification, int pageNum,
                                         int pageSize) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    m_CategoryItem = CategoryItem{channelType, classification};
    // Must come before m_Type is overwritten: it compares the type of the previous load with the
    // currently selected channel.
    m_IsSameType = m_Type == VodViewManager::CurrentVodChannelType;
    m_Type = channelType;
    engine::Ref<CategroyFilmItemsHandle> self(this);
    proxy->VodCategoryQueryFilms(channelType, classification, pageNum, pageSize, [self] {
        if (self) self->Init();
    });
}

void CategroyFilmItemsHandle::DeleteNoDateFilm() { DropPlaceholders(m_Type, m_CategoryItem.Classification); }

void CategroyFilmItemsHandle::GroupFade() {
    m_GroupTween.Kill();
    if (!m_CanvasGroup) return;
    m_GroupTween = tween::Fade(m_CanvasGroup, 1.0f, 1.0f);
    m_GroupTween.SetEase(tween::Ease::Linear).SetLink(sceneObject());
}

void CategroyFilmItemsHandle::Init() {
    Bind();
    // Placeholders go before the rows are built, so that the row indexes count real films.
    DeleteNoDateFilm();
    GroupFade();
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    const QueryByCategoryData* data = nullptr;
    if (proxy) {
        const auto channel = proxy->VodCategoryQueryDic.find(m_Type);
        if (channel != proxy->VodCategoryQueryDic.end()) {
            const auto pages = channel->second.find(m_CategoryItem.Classification);
            if (pages != channel->second.end()) {
                const auto first = pages->second.find(1);
                // Points into the proxy's own dictionary, so it is used within this call and not
                // kept.
                if (first != pages->second.end() && first->second.data) data = &*first->second.data;
            }
        }
    }
    // The list and the tip exclude each other: without data for page 1 the tip shows and the row
    // setup is skipped.
    if (m_Tool) m_Tool->sceneObject()->SetActive(data != nullptr);
    if (m_TipText) m_TipText->SetActive(data == nullptr);
    if (!data || !m_Tool) return;
    const int total = data->total.value_or(0);
    // Counts full rows only; the paths below add one for a remainder. If kFilmsPerRow is 4, 10
    // films give 2 full rows and then 3.
    MaxIndex = total / kFilmsPerRow;
    const bool keep = m_IsSameType || !m_CategoryItem.Classification.empty();
    const bool inited = m_Tool->IsInited();
    // The trends list's bar is as long as one row's share of the rows, but never shorter than 0.1.
    struct BarSize {
        CategroyFilmItemsHandle& handle;
        // Done in a destructor so that the bar is sized on whichever return is taken, after
        // MaxIndex has its final value. Four rows give 0.25; twenty would give 0.05 and are raised
        // to 0.1.
        ~BarSize() {
            if (handle.IsHaveTrand && handle.m_Scrollbar && handle.MaxIndex > 0)
                handle.m_Scrollbar->SetSize(std::max(1.0f / static_cast<float>(handle.MaxIndex), 0.1f));
        }
    } barSize{*this};
    auto top = [this](float y) {
        if (m_Content) m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, y});
    };
    // The first fill creates the rows through Init; later ones reuse the tool through ReInit,
    // after choosing where the content starts.
    if (!inited) {
        if (total % kFilmsPerRow != 0) ++MaxIndex;
        m_Tool->Init(MaxIndex);
        return;
    }
    if (total % kFilmsPerRow == 0) {
        if (!keep) top(kNewTypeTop);
        else if (!IsHaveTrand) top(0);
        m_Tool->ReInit(MaxIndex);
        return;
    }
    if (keep) {
        // The trends list keeps its place and its rows.
        if (IsHaveTrand) return;
        top(0);
    } else {
        top(kNewTypeTop);
    }
    ++MaxIndex;
    m_Tool->ReInit(MaxIndex);
}

void CategroyFilmItemsHandle::ShowInfo(IScrollViewItem& row, int index) {
    if (auto* films = dynamic_cast<CategoryFilmItemRoot*>(&row)) {
        // The card is handed over on each fill, before the films are set, so that the row's
        // posters share this handle's card.
        for (const engine::Ref<CategoryFilmItemView>& poster : films->m_ItemList)
            if (poster) poster->m_PubDetailView = m_PubDetailView;
        films->UpdateUI(m_CategoryItem, index);
    }
    if (!VodViewManager::PreLoadCategoryFilms(m_Type, m_CategoryItem.Classification, index)) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto known = LiveInfoProxy::CategroryPageNumDic.find(m_CategoryItem.Classification);
    // An unknown classification starts at page 1, otherwise the page after the last known one is
    // asked for. With page 2 known, page 3 is requested only if the list already holds two full
    // pages.
    const int pageNum = known == LiveInfoProxy::CategroryPageNumDic.end() ? 1 : known->second + 1;
    // The lookup creates an empty list where none exists, so the size check reads zero instead of
    // failing; for page 1 the limit is zero too and the query goes ahead.
    const std::vector<VodInfoItem>& list = proxy->VodCategoryListDic[m_Type][m_CategoryItem.Classification];
    // A short page was the last one.
    if (static_cast<long>(list.size()) < static_cast<long>(pageNum - 1) * LiveInfoProxy::VodPrePageCount) return;
    engine::Ref<CategroyFilmItemsHandle> self(this);
    proxy->VodCategoryQueryFilms(m_Type, m_CategoryItem.Classification, pageNum, LiveInfoProxy::VodPrePageCount, [self] {
        if (self) self->LoadFilm();
    });
}

// Answers a later page. The row count needs no change here, because Init already took it from the
// category's total.
void CategroyFilmItemsHandle::LoadFilm() { DropPlaceholders(m_Type, m_CategoryItem.Classification); }

}  // namespace dirudu

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/media/online/YoutubeRecords.h"
#include "apps/media/windows/LiveWindowViewBase.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class MXTweenButton;
class QueryItemHandle;
class ScrollViewFocusReceiver;
class YoutubeLeftQueryItem;
class YoutubeSearchedItemsHandle;

// The online-video main view: the search bar, the column of category buttons, a ring of ten
// chips with the latest typed searches (kept in "/YoutubeSearchHistory" of the persistent data
// folder) and the two-column grid of the current results. Its objects come from
// "Prefab/Youtube/YoutubeMainView". Main thread.
class YoutubeMainView : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/Youtube/YoutubeMainView";
    static constexpr int kQueryItemCount = 10;
    static constexpr float kDistance = 3.0f;
    static constexpr float kTopScaleSeconds = 5.0f;
    static constexpr float kTouchScrollUnit = 1000.0f;
    static constexpr float kFlyWidth = 500.0f;
    static constexpr float kFlyArrived = 0.00001f;
    static constexpr float kResetArrived = 0.001f;
    static constexpr float kResetDistance = 12.0f;

    // The template under the media window root, turned like the anchor, 3 m along its forward.
    static engine::Ref<YoutubeMainView> Create(const engine::Ref<engine::Transform>& anchor);

    // The search button: the typed text flies onto the next chip of the ring and is searched.
    void OnQuery();
    // Every button and chip deselected, then a text search.
    void OnQueryBtn(const std::string& str);
    void HandleQueryItemState();
    void SetQueryBtnItemState();
    void RefreshYoutubeItemInfo(const std::vector<YoutubeSearchItems>& list);
    // The return after the play view closed: glides to 12 m along the play view's forward from the
    // world origin (past the wearer's projection on that line), turned like the play view.
    void ResetPosAndRot(const engine::Ref<engine::Transform>& playView);
    // Back to the media centre's main window on its online-video tab; this view closes.
    void OnBack();
    void OnCloseUI();

    // The stored history, none when missing, empty or unreadable.
    std::optional<SearchHistoryItems> GetSearchHistoryItems() const;
    void AddSearchHistoryItem(const std::string& text, int index);
    void SaveYoutubeSearchHistoryData() const;
    std::string SearchHistoryPath() const;

    bool IsSearchTran() const { return m_IsSearchTran; }
    bool IsReset() const { return m_IsReset; }
    int RightQueryIndex() const { return m_RightQueryIndex; }
    const std::vector<engine::Ref<QueryItemHandle>>& QueryItems() const { return m_QueryItems; }

    engine::Ref<engine::Transform> m_TopRoot;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<MXTweenButton> m_QueryBtn;
    engine::Ref<MXTweenButton> m_BackBtn;
    engine::Ref<YoutubeSearchedItemsHandle> m_SearchedItemHandle;
    std::vector<engine::Ref<YoutubeLeftQueryItem>> m_LeftQueryItems;
    std::vector<engine::Ref<QueryItemHandle>> m_RightQueryItems;
    engine::Ref<engine::SceneObject> m_ItemRoot;
    engine::Ref<engine::RectTransform> m_QueryFlyTran;
    engine::Ref<engine::Text> m_QueryFlyText;
    engine::Ref<engine::SceneObject> m_MoveBarUIObj;
    float m_ResetOffset = 5.5f;
    std::string m_SearchHistoryExtension = "/YoutubeSearchHistory";

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fly();
    void Glide();

    std::vector<engine::Ref<QueryItemHandle>> m_QueryItems;
    int m_RightQueryIndex = 0;
    engine::Ref<QueryItemHandle> m_CurrentQueryItem;
    engine::Vector3 m_SearchOriginPos;
    bool m_IsSearchTran = false;
    float m_MoveSpeed = 1.0f;
    // The text submitted for the flight under way: the field may be typed into meanwhile.
    std::string m_FlyText;
    engine::Vector3 m_ResetPos;
    engine::Quaternion m_ResetQuaternion;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;
    std::optional<SearchHistoryItems> m_SearchHistoryItems;
    tween::Tween m_TopTween;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu

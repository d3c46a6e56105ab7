#pragma once

#include <optional>
#include <string>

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
class ScrollViewFocusReceiver;
class VODodIvorYoutube;
class YoutubeCommentScrollView;
class YoutubePlayBtnHandle;
class YoutubePlayHistoryScrollView;
class YoutubePlayRelateScrollView;
class YoutubePlaySearchScrollView;
class YoutubeVideoDetailInfo;

// The floating window that plays one online video: the embedded player page in a web view, the
// detail panel under it, the three tabbed lists and the comments beside it, a theatre look and a
// head-following full screen. There is one, made for the first video from
// "Prefab/Youtube/YoutubePlayView", hidden when closed and reused. Main thread.
class YoutubePlayView : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/Youtube/YoutubePlayView";
    static constexpr float kAnchorDistance = 1.2f;
    static constexpr float kOpenScale = 0.45f;
    static constexpr float kTheaterScale = 1.1f;
    static constexpr int kSurfaceWidth = 6200;
    static constexpr int kSurfaceHeight = 3500;
    static constexpr float kResetArrived = 0.001f;
    static constexpr float kResetDistance = 12.0f;
    static constexpr float kFlyArrived = 0.00001f;
    static constexpr float kBackBtnSeconds = 3.0f;
    static constexpr float kBackBtnFadeSeconds = 0.6f;
    static constexpr float kFullScreenDistance = 5.0f;
    static constexpr float kExitFullScreenDistance = 6.0f;

    // The template under the media window root, turned like the anchor, 1.2 m along its forward at
    // scale 0.45.
    static engine::Ref<YoutubePlayView> Create(const engine::Ref<engine::Transform>& anchor);
    // The hidden view shown again where Create would place it.
    void ResetPos(const engine::Ref<engine::Transform>& anchor);
    // Glides in front of the wearer, turned like the main view; the History tab is chosen on arrival.
    void ResetPosAndRot();

    // Plays the video: detail panel, play history, comments and the player page.
    void SetYoutubeVideoItem(const YoutubeSearchItems& item);
    void GetCommentInfo();
    void GetVideoInfo();
    void RefreshCommentItems();
    void CreateYoutubePlayView(const std::string& url);
    engine::Ref<VODodIvorYoutube> CreateWebView(float width, float height, bool useMobileAgent);
    // The player page of the video under the embed host: "{host}/embed/{percent-encoded id}
    // ?enablejsapi=1&autoplay=1"; empty for an empty id. Built from the id alone, so nothing the
    // service's answer holds decides what is opened.
    static std::string EmbedUrl(const std::string& videoId);
    // The setting naming the player page's host; the data host when unset.
    static constexpr const char* kEmbedDomainSetting = "YoutubeEmbedDomain";
    static std::string EmbedDomain();

    void OnQuery();
    void OnBack();
    void OnCloseUI();
    void OnFullScreen();
    void OnFullScreenExit();
    void OnTheaterMode();
    void OnExitTheaterMode();

    void CreateQueryItem(const std::string& text);
    void RefreshPlaySearchItems();
    void HandleSearch();
    void HandleSearchAndCommentRoot();
    void SetSearchAndCommentRootState(bool isShow);
    void SetPos(bool isReset, int distance);
    void ExitFullScreen(int offset);
    static bool IsHaveTarget();
    // A trigger press: in full screen it shows the back button, else over empty space it toggles
    // the side panels.
    void OnTriggerDown(bool hasTarget);
    engine::Ref<engine::Transform> CenterCamera();
    const std::string& GetCateGoryId() const { return m_CateGoryId; }

    bool IsFullScreen() const { return m_IsFullScreen; }
    bool IsShow() const { return m_IsShow; }
    bool IsSearchTran() const { return m_IsSearchTran; }
    const engine::Ref<VODodIvorYoutube>& WebView() const { return m_VODodIvor; }
    const std::optional<YoutubeSearchItems>& Item() const { return m_YoutubeSearchItems; }
    float FullBackBtnTime() const { return m_FullBackBtnTime; }

    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<MXTweenButton> m_QueryBtn, m_BackBtn, m_InfoBackBtn, m_FullScreenBtn, m_TheaterModeBtn, m_ExitTheaterModeBtn,
        m_FullScreenBackBtn;
    engine::Ref<YoutubePlayBtnHandle> m_BtnHandle;
    engine::Ref<YoutubeCommentScrollView> m_CommentScrollView;
    engine::Ref<YoutubeVideoDetailInfo> m_VideoDetailInfo;
    engine::Ref<engine::SceneObject> m_SearchAndCommentRoot;
    engine::Ref<engine::CanvasGroup> m_SearchAndCommentGroup;
    engine::Ref<engine::Text> m_CommentCountText;
    engine::Ref<engine::Transform> m_SearchTran;
    engine::Ref<engine::Text> m_SearchTranText;
    engine::Ref<engine::Transform> m_SearchSelectedBtnTran;
    engine::Ref<engine::Transform> m_HistoryTran, m_CommentTran;
    engine::Ref<engine::SceneObject> m_WidgetBarObj, m_TitleRoot, m_MoveBarUIObj, m_ModeBtnRoot;
    engine::Ref<engine::CanvasGroup> m_FullBackBtnGroup;
    engine::Ref<ScrollViewFocusReceiver> m_ReletaReceiver, m_HistoryReceiver, m_SearchReceiver, m_CommentReceiver;
    float m_TouchUnit = 1300.0f;
    float originDistance = 4.0f;
    float m_ResetOffset = 3.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place(const engine::Ref<engine::Transform>& anchor);
    void Glide();
    void FlySearchLabel();
    void FullBackButton();
    void ShowFullBackButton(bool show);
    void ShowCommentPanel(bool show);

    std::optional<YoutubeSearchItems> m_YoutubeSearchItems;
    engine::Ref<VODodIvorYoutube> m_VODodIvor;
    std::string m_CateGoryId;
    engine::Vector3 m_SearchOriginPos;
    engine::Vector3 m_PlayScreenScale = engine::Vector3::one;
    bool m_IsFullScreen = false;
    float m_FullBackBtnTime = kBackBtnSeconds;
    bool m_FullBackBtnShown = false;
    engine::Ref<engine::Transform> m_CenterCamera;
    engine::Quaternion m_ResetQuaternion;
    engine::Vector3 m_ResetPos;
    bool m_IsSearchTran = false;
    float m_MoveSpeed = 1.0f;
    // The text submitted for the flight under way: the field may be typed into meanwhile.
    std::string m_FlyText;
    bool m_IsShow = true;
    tween::Tween m_HistoryTween, m_CommentTween, m_GroupTween, m_ScaleTween, m_BackBtnTween;
    Subscriptions m_Subscriptions;
};

// The play view's three list tabs: search, related and history, at most one chosen.
class YoutubePlayBtnHandle : public engine::Behaviour {
public:
    static constexpr float kTabTextWidth = 300.0f;

    engine::Ref<MXTweenButton> m_SearchSelectedBtn;
    engine::Ref<engine::SceneObject> m_SearchSelectedIconObj;
    engine::Ref<engine::Text> m_SearchSelectedText, m_SearchNoSelectedText;
    engine::Ref<MXTweenButton> m_RelateBtn;
    engine::Ref<engine::SceneObject> m_RelateSelectedIconObj;
    engine::Ref<engine::Text> m_RelateBtnText;
    engine::Ref<MXTweenButton> m_HistoryBtn;
    engine::Ref<engine::SceneObject> m_HistorySelectedIconObj;
    engine::Ref<engine::Text> m_HistoryBtnText;
    engine::Ref<YoutubePlayHistoryScrollView> m_HistoryScrollView;
    engine::Ref<YoutubePlayRelateScrollView> m_RelateScrollView;
    engine::Ref<YoutubePlaySearchScrollView> m_SearchScrollView;
    engine::Ref<YoutubePlayView> m_PlayView;

    void AddHistoryItem(const YoutubeSearchItems& item);
    void ResetBtnState();
    void SetBtnState(bool isSearchSeleted, bool isRelate, bool isHistory);
    void SetScrollViewState(bool isSearch, bool isRelate, bool isHistory);
    void OnSearchSelectedClick();
    void PlaySearchHandle();
    void RefreshPlaySearchItems();
    void SetSearchScrollView();
    void OnRelateClick();
    void OnRelateHandle();
    void RefreshYoutubeMainViewQueryItems();
    void OnHistoryClick();
    void InitSearchBtn(const std::string& text);
    void SetSearchBtn(const std::string& text);

    bool IsSearch() const { return m_IsSearch; }
    bool IsRelate() const { return m_IsRelate; }
    bool IsHistory() const { return m_IsHistory; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSearchTexts(const std::string& text);

    bool m_IsHistory = false, m_IsRelate = false, m_IsSearch = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu

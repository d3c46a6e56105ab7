#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/media/data/LiveRecords.h"
#include "apps/media/windows/ILiveWindowView.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class ProgramItem;
class TextureDownloader;

// A live channel's card: its name, cover and guide. It loads the stream paused, plays it once
// the pointer has rested on it (3 s the first time, 1 s later on), follows the pointer a little,
// and opens the channel's window when pressed. Main thread.
class LivePreview : public engine::Behaviour {
public:
    static constexpr float kFirstHoverTime = 3.0f;
    static constexpr float kLaterHoverTime = 1.0f;
    static constexpr float kMainViewScale = 0.9f;
    static constexpr float kProgramViewScale = 0.8f;
    static constexpr float kTouchMoveDistance = 0.15f;

    engine::Ref<engine::Text> m_ProgramTitle;
    engine::Ref<engine::SceneObject> m_LivePanelObj;
    engine::Ref<engine::Image> m_LivingIcon;
    engine::Ref<engine::Image> m_ProgramConverIcon;
    engine::Ref<engine::SceneObject> m_ContentObj;
    // The guide row's template.
    std::string m_ProgramItemObj = "Prefab/ProgramItem";
    engine::Ref<ARInteractiveItem> m_InterItem;
    engine::Ref<MXTweenButton> m_BgBtn, m_BgLoadingBtn;
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;
    engine::Ref<engine::SceneObject> m_BgIconObj, m_BgLoadingObj, m_BgCloseObj;
    engine::Ref<engine::SceneObject> m_NoNetTextObj;
    engine::Ref<engine::SceneObject> m_PlayCanvasObj, m_PluginVideoObj;

    std::vector<engine::Ref<ProgramItem>> m_ProgramItemLists;
    bool m_IsLiving = false;
    float m_HoverTime = kFirstHoverTime;
    bool m_IsHover = false;
    bool m_IsOpening = false;
    engine::Vector3 m_TransOriginPos, m_CoverIconOriginPos, m_LivePanelOriginPos;
    ILiveWindowView* m_LiveWindowView = nullptr;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    engine::Vector3 m_OriScale{kMainViewScale, kMainViewScale, kMainViewScale};
    CreateLivingWindow m_CreateType = CreateLivingWindow::MainView;
    bool m_IsHaveNet = true;
    bool m_IsCanPlay = false;
    float m_CloudTime = 30.0f;
    float m_CloudTimeOffset = 0.0f;
    bool m_IsClickDown = false;

    LivePreview();
    ~LivePreview() override;

    void SetChannelInfo(const ChannelInfo& info, CreateLivingWindow createLiving);
    void NoHaveNet(CreateLivingWindow createLiving);
    void CloseUI();
    void ClickDown();
    void ClickUp();
    // The press: reload in the waiting state, else open the channel's window.
    void OnClickPreview();

    const std::optional<ChannelInfo>& Channel() const { return m_ChannelInfo; }
    // The cover is shown over the video.
    bool IsCoverShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
    void OnHover();
    void OnOut();
    void SetHoverLiveState(bool isLive);
    void SetBaseScale(CreateLivingWindow createLiving);
    void SetLoading(bool isLoading);
    void ClearRows();
    void RequestConverIcon(const std::string& url);
    void OnMediaEvent(LiveMediaEvent event);
    void HoverMove();

    std::optional<ChannelInfo> m_ChannelInfo;
    tween::Tween m_HoverInTween, m_OutInTween, m_Tween, m_ClickTween, m_DelayTween;
    tween::Tween m_MoveTween, m_CoverTween, m_PanelTween;
    bool m_SetUp = false;
    std::unique_ptr<TextureDownloader> m_Downloader;
    engine::Ref<engine::Texture2D> m_CoverTexture;
    engine::Ref<engine::Sprite> m_CoverSprite;
    std::vector<std::function<void()>> m_Unbind;
};

// The column of cards of a channel picker: one card per known channel. Its object comes from
// "Prefab/LivePreviewRoot".
class LivePreviewRoot : public engine::Behaviour {
public:
    static constexpr const char* Template = "Prefab/LivePreviewRoot";

    engine::Ref<engine::SceneObject> m_Content;
    // The card's template.
    std::string m_LivePreviewObj = "Prefab/LivePreview";
    // The cards stand one under the other, this far apart in the content's units.
    float m_Spacing = 0.0f;
    std::vector<engine::Ref<LivePreview>> m_LivePreviewList;
    ILiveWindowView* m_LiveWindowView = nullptr;

    static engine::Ref<LivePreviewRoot> Create(const engine::Ref<engine::Transform>& parent, ILiveWindowView* windowView,
                                               CreateLivingWindow livingWindow);
    void CloseUI();

private:
    void CreateItems(CreateLivingWindow livingWindow);
};

// One row of a card's guide: the start time and the programme.
class ProgramItem : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_LiveIconObj;
    engine::Ref<engine::Text> m_LiveTimeText;
    engine::Ref<engine::Text> m_ProgramTitle;
    ProgramInfoItem m_InfoItem;
    std::string m_TvName;

    void SetInfoItem(const ProgramInfoItem& item, const std::string& tvName);
    void CloseUI();
};

}  // namespace dirudu

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/media/VodInfoItem.h"
#include "apps/media/data/LiveRecords.h"
#include "apps/media/vod/FilmPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/components/Subscriptions.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class InfiniteScrollPageView;
class MXTweenButton;
class PublicityDetailView;

// One featured film of the strip: its background picture, picture and name. Resting the laser on
// it for 0.9 s in all (short hovers add up) opens the detail card with the film; a click opens the
// film's window at the item and hides the main view, unless the touch pad moved more than 0.15
// since the trigger went down or is scrolling. Main thread.
class PublicityItem : public engine::Behaviour {
public:
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.15f;
    static constexpr float kDwell = 0.9f;
    static constexpr float kHoverScale = 1.02f;
    static constexpr float kHoverSeconds = 0.2f;

    void Refresh(const VodInfoItem& item, std::function<void(bool)> action);
    void SetName(const std::string& nameStr);
    void SetInitPos(int index, std::function<void(bool)> action);
    void SetIndex(int index);
    void OnHover();
    void OnOut();
    void OnClick();

    const VodInfoItem* InfoItem() const { return m_HasItem ? &m_VodInfoItem : nullptr; }
    float HoverTime() const { return m_HoverTime; }
    const std::string& BgIconUrl() const { return m_BgIconUrl; }

    engine::Ref<engine::Text> m_NameStr;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_BgIcon;
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<PublicityDetailView> m_PubDetailView;
    engine::Ref<MXTweenButton> m_Btn;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Download(FilmPicture& picture, const engine::Ref<engine::Image>& image, const std::string& url, const char* startFailure);

    int m_Index = 0;
    bool m_IsMove = false;
    std::function<void(bool)> m_Action;
    bool m_IsHover = false;
    float m_HoverTime = kDwell;
    std::string m_PublicityName;
    std::string m_BgIconUrl;
    VodInfoItem m_VodInfoItem;
    bool m_HasItem = false;
    tween::Tween m_HoverInTween;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    FilmPicture m_IconPicture, m_BgPicture;
    Subscriptions m_Subscriptions;
};

// The strip of featured films of the TV-show and movie tabs: three pages of a paged view, one item
// each, filled with the channel's featured films in order. Main thread.
class PublicityView : public engine::Behaviour {
public:
    static constexpr int kPageCount = 3;

    void SetType(VodChannelType type);
    void Refresh(VodChannelType type);
    void OnTurnedToPage(int index) { (void)index; }
    void OnMove(bool isMove) { (void)isMove; }

    const std::vector<engine::Ref<PublicityItem>>& Items() const { return m_AllLinkItems; }

    std::string m_ItemObj;
    engine::Ref<InfiniteScrollPageView> scrollPageView;
    // Given to every item: the card their dwell opens.
    engine::Ref<PublicityDetailView> m_PubDetailView;

protected:
    void Start() override;

private:
    float m_TimeMove = 3.0f;
    int m_Index = 0;
    bool m_IsMove = false;
    std::vector<engine::Ref<PublicityItem>> m_AllLinkItems;
    VodChannelType m_VodChannelType = VodChannelType::CONtv;
    bool m_IsRefresh = false;
};

// The older featured item, which nothing creates: it travels between five markers in two legs (the
// first speeding up by 1.28 a frame, the second at 5) and, at place 1, runs its action when it
// comes to rest unhovered. Main thread.
class PublicityItemOld : public engine::Behaviour {
public:
    static constexpr float kArrived = 0.01f;

    void SetInitPos(int index, std::function<void(bool)> action);
    void SetIndex(int index);
    bool IsMoving() const { return m_IsMove; }
    int Index() const { return m_Index; }

    engine::Ref<engine::Text> m_NameStr;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<PublicityDetailView> m_PubDetailView;
    std::vector<engine::Ref<engine::Transform>> m_PosTransList;
    float m_HoverTime = 3.0f;
    std::string m_PublicityName;
    float m_Speed = 20.0f;
    float m_BackSpeed = 5.0f;
    float m_OffsetSpeed = 1.28f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceAt(int marker);
    // One frame towards the marker; true once there.
    bool MoveTowards(int marker, float fraction);

    int m_Index = 0;
    bool m_IsMove = false;
    bool m_IsSecond = false;
    std::function<void(bool)> m_Action;
    bool m_IsHover = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu

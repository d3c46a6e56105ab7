/*
 * Drives the watch-now tab from request to display. InitHandle and RefreshHandle ask the proxy for
 * a channel's films; the reply carries no data, so Init and Refresh read the proxy's
 * VodWatchnowList themselves and hand the films to the posters. The first path starts from the
 * wall and schedules the helix, the second swaps the films in the current display state. Shake and
 * button share TakeSwitch, so one interval limits both.
 */
#include "apps/media/vod/WatchNowViewHandle.h"

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/WatchNowItem.h"
#include "apps/media/vod/WatchNowScrollView.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "tween/DelayedCall.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// Any type but CONtv leads to CONtv, so the switch has a defined result for other values too.
VodChannelType Other(VodChannelType type) {
    return type == VodChannelType::CONtv ? VodChannelType::Bloody : VodChannelType::CONtv;
}

}  // namespace

// The delayed call lives outside this object and is stopped with it.
WatchNowViewHandle::~WatchNowViewHandle() { m_HelixDelay.Kill(); }

std::shared_ptr<LiveInfoProxy> WatchNowViewHandle::Proxy() { return LiveFacade::InfoProxy(); }

void WatchNowViewHandle::Awake() {
    // Update compares squared lengths and so needs no root: 3 * 3 = 9. The square is taken only
    // here, so a later change of ShakeDectionThreshold has no effect.
    sqrShakeDectionThreshold = ShakeDectionThreshold * ShakeDectionThreshold;
    if (m_ShakeTips) m_ShakeTips->SetActive(false);
    engine::Ref<WatchNowViewHandle> self(this);
    if (m_ShakeBtn)
        m_ShakeBtn->OnClick.Subscribe([self] {
            if (self) self->OnShakeBtn();
        });
    if (m_Inter) {
        m_Inter->OnHover = [self] {
            if (self) self->OnHover();
        };
        m_Inter->OnOut = [self] {
            if (self) self->OnOut();
        };
    }
    m_Awake = true;
}

// A later enabling starts the tab over with the last type, including one chosen by a shake.
void WatchNowViewHandle::OnEnable() {
    // The first enabling comes with the template, before any caller has set the tab up.
    if (m_Awake && m_Action) InitHandle(m_Type, m_Action);
}

void WatchNowViewHandle::InitHandle(VodChannelType type, std::function<void()> action) {
    // The parameter is taken by value: OnEnable passes m_Action itself, and the copy made for the
    // call is what moves back in here.
    m_Action = std::move(action);
    if (helixScrollView) helixScrollView->SwitchDisplayState(DisplayState::Wall, true);
    // A helix switch still pending from an earlier list would otherwise pull the wall away before
    // the new films arrive.
    m_HelixDelay.Kill();
    const std::shared_ptr<LiveInfoProxy> proxy = Proxy();
    if (!proxy) return;
    ZVDebugger::Info("[WatchNowView] InitHandle...");
    m_Type = type;
    engine::Ref<WatchNowViewHandle> self(this);
    proxy->VodRequestWatchnowFilms(type, [self] {
        if (self) self->Init();
    });
}

void WatchNowViewHandle::Init() {
    const std::shared_ptr<LiveInfoProxy> proxy = Proxy();
    if (!proxy) return;
    // The action runs before the layout, and also for an empty list or without a scroll view.
    if (m_Action) m_Action();
    const std::vector<VodInfoItem>& films = proxy->VodWatchnowList;
    const int count = static_cast<int>(films.size());
    if (!helixScrollView) return;
    helixScrollView->Init(count, WallWidth, WallHeight);
    for (int i = 0; i < count; ++i)
        if (const engine::Ref<WatchNowItem> poster = helixScrollView->GetWatchNowItem(i)) poster->SetVodInfoItem(films[i]);
    if (count <= 0) return;
    // Two replies can arrive in a row; only the last one's delay may count.
    m_HelixDelay.Kill();
    engine::Ref<WatchNowViewHandle> self(this);
    m_HelixDelay = tween::DelayedCall(
        HelixDelay,
        [self] {
            if (self && self->helixScrollView) self->helixScrollView->SwitchDisplayState(DisplayState::Helix, false);
        },
        true);
}

void WatchNowViewHandle::RefreshHandle(VodChannelType type) {
    const std::shared_ptr<LiveInfoProxy> proxy = Proxy();
    if (!proxy) return;
    // The type changes with the request, not with the reply, so a further switch already starts
    // from the new channel.
    m_Type = type;
    engine::Ref<WatchNowViewHandle> self(this);
    proxy->VodRequestWatchnowFilms(type, [self] {
        if (self) self->Refresh();
    });
}

void WatchNowViewHandle::Refresh() {
    const std::shared_ptr<LiveInfoProxy> proxy = Proxy();
    if (!proxy || !helixScrollView) return;
    const std::vector<VodInfoItem>& films = proxy->VodWatchnowList;
    const int count = static_cast<int>(films.size());
    helixScrollView->Init(count, WallWidth, WallHeight);
    // The loop runs over posters, not films: with 20 posters and 15 films, 0 to 14 get films and
    // 15 to 19 are hidden. RefreshVodInfoItem shows them again when a longer list comes.
    for (int i = 0;; ++i) {
        const engine::Ref<WatchNowItem> poster = helixScrollView->GetWatchNowItem(i);
        if (!poster) break;
        // Posters beyond a shorter list would go on showing the other channel's films.
        if (i < count)
            poster->RefreshVodInfoItem(films[i]);
        else
            poster->sceneObject()->SetActive(false);
    }
}

// Success uses up the interval, so call it only when a switch follows. After a switch at 10.0 s, a
// try at 12.0 is refused and one at 12.5 passes; refused tries do not lengthen the wait.
bool WatchNowViewHandle::TakeSwitch() {
    const float now = engine::Time::unscaledTime();
    if (now - timeSinceLastShake < MinShakeInterval) return false;
    timeSinceLastShake = now;
    return true;
}

void WatchNowViewHandle::Switch() { RefreshHandle(Other(m_Type)); }

void WatchNowViewHandle::Update() {
    // The shake test has to come first: TakeSwitch in front would use up the interval on still
    // frames. An acceleration of (2, 2, 1) has the square 9 and just counts.
    if (engine::Input::acceleration().SqrMagnitude() < sqrShakeDectionThreshold || !TakeSwitch()) return;
    ZVInput::TriggerHapticVibration(0.1f, 200.0f, 0.8f);
    Switch();
}

void WatchNowViewHandle::OnShakeBtn() {
    if (TakeSwitch()) Switch();
}

void WatchNowViewHandle::OnHover() {
    if (m_ShakeTips) m_ShakeTips->SetActive(true);
}

void WatchNowViewHandle::OnOut() {
    if (m_ShakeTips) m_ShakeTips->SetActive(false);
}

void WatchNowViewHandle::ToggleScrollViewDisplayMode() {
    if (!helixScrollView) return;
    // Any state other than the wall goes back to the wall.
    helixScrollView->SwitchDisplayState(
        helixScrollView->CurrentDisplayState() == DisplayState::Wall ? DisplayState::Helix : DisplayState::Wall, false);
}

}  // namespace dirudu

/*
 * Runs the play window and its tabs as a set of flags that the per-frame methods act on. Choosing
 * a video stores the item, then asks the data service for details and comments; the details answer
 * is what finally loads the player page. m_IsReset hands the window's pose to Glide,
 * m_IsFullScreen hands it to LateUpdate, and m_IsSearchTran runs the flying search label. Tab
 * clicks go through the button handler, which switches the lists and starts their searches. Search
 * text is kept in YoutubeManager's static fields, so it has to be written before a tab's search is
 * started.
 */
#include "apps/media/online/YoutubePlayView.h"

#include <exception>
#include <memory>
#include <string>

#include "apps/browser/VODodIvorYoutube.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
#include "apps/media/online/YoutubePlayScrollViews.h"
#include "apps/media/online/YoutubeVideoDetailInfo.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SharedSettingsProvider.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

using engine::Vector3;

// A reference left unset in the template is skipped, so callers need no checks of their own.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Switches the component's whole scene object, so everything else on that object goes with it.
template <class C>
void ShowOf(const engine::Ref<C>& component, bool show) {
    if (component) component->sceneObject()->SetActive(show);
}

// The main camera's place, from the world origin when there is none.
engine::Ref<engine::Transform> MainCamera() { return ZVInput::CameraCenter(); }

}  // namespace

// Null when the template can't be instantiated and also when it lacks the YoutubePlayView
// component. Without a window root the view is created with no parent.
engine::Ref<YoutubePlayView> YoutubePlayView::Create(const engine::Ref<engine::Transform>& anchor) {
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(Template, root ? root->transform() : engine::Ref<engine::Transform>(), false);
    if (!object) return nullptr;
    engine::Ref<YoutubePlayView> view = object->GetComponent<YoutubePlayView>();
    // Placed before SetActive, because OnEnable records the search label's world position and sets
    // up the glide that starts from this pose.
    if (view) view->Place(anchor);
    object->SetActive(true);
    return view;
}

// Activation comes last: for a hidden view it leads to OnEnable, which resets the state and starts
// the glide from the pose set just before. The move bar stays hidden until Glide has arrived.
void YoutubePlayView::ResetPos(const engine::Ref<engine::Transform>& anchor) {
    Show(m_MoveBarUIObj, false);
    Place(anchor);
    sceneObject()->SetActive(true);
}

// Without an anchor the pose is kept and only the scale is set. With an anchor at (0, 0, 0) facing
// (0, 0, 1), the view goes to (0, 0, 1.2) at scale 0.45, from where Glide grows it to 1.
void YoutubePlayView::Place(const engine::Ref<engine::Transform>& anchor) {
    if (anchor)
        transform()->SetPositionAndRotation(anchor->position() + anchor->forward() * kAnchorDistance, anchor->rotation());
    transform()->SetLocalScale(Vector3::one * kOpenScale);
}

void YoutubePlayView::Awake() {
    engine::Ref<YoutubePlayView> self(this);
    // Cleared first so that binding again can't leave a button with two handlers.
    m_Subscriptions.Clear();
    // Takes the handler as a member pointer, so one lambda serves all the buttons. The captured
    // reference is tested at click time, in case the view has gone by then.
    auto bind = [&](const engine::Ref<MXTweenButton>& button, void (YoutubePlayView::*handler)()) {
        m_Subscriptions.Add(button, &MXTweenButton::OnClick, [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(m_QueryBtn, &YoutubePlayView::OnQuery);
    bind(m_BackBtn, &YoutubePlayView::OnBack);
    bind(m_InfoBackBtn, &YoutubePlayView::OnBack);
    bind(m_FullScreenBtn, &YoutubePlayView::OnFullScreen);
    bind(m_FullScreenBackBtn, &YoutubePlayView::OnFullScreenExit);
    bind(m_TheaterModeBtn, &YoutubePlayView::OnTheaterMode);
    bind(m_ExitTheaterModeBtn, &YoutubePlayView::OnExitTheaterMode);
    for (const engine::Ref<ScrollViewFocusReceiver>& receiver : {m_ReletaReceiver, m_HistoryReceiver, m_SearchReceiver, m_CommentReceiver})
        if (receiver) receiver->TouchScrollUnit = m_TouchUnit;
    // The tab handler needs this way back to read the category id for the related list.
    if (m_BtnHandle) m_BtnHandle->m_PlayView = self;
}

void YoutubePlayView::OnEnable() {
    ZVDebugger::Info("[YoutubePlayView] OnEnable");
    // Starts invisible; HandleSearchAndCommentRoot fades the group in once the window has arrived.
    if (m_SearchAndCommentGroup) m_SearchAndCommentGroup->SetAlpha(0.0f);
    if (m_SearchTran) m_SearchOriginPos = m_SearchTran->position();
    m_IsShow = true;
    m_IsFullScreen = false;
    ShowFullBackButton(false);
    Show(m_MoveBarUIObj, false);
    // ResetPosAndRot sets this again only if the main view exists. Without one there is no glide,
    // and the window stays where Place put it.
    m_IsReset = false;
    HandleSearch();
    ResetPosAndRot();
    // Clears the chosen-tab flags left from the last showing, since a tab whose flag is still set
    // ignores its click.
    if (m_BtnHandle) m_BtnHandle->ResetBtnState();
    ShowOf(m_TheaterModeBtn, true);
    ShowOf(m_ExitTheaterModeBtn, false);
}

void YoutubePlayView::OnDestroy() {
    m_Subscriptions.Clear();
    for (tween::Tween* t : {&m_HistoryTween, &m_CommentTween, &m_GroupTween, &m_ScaleTween, &m_BackBtnTween}) t->Kill();
    // The shared reference is dropped only if it still names this view, so destroying an old one
    // can't unregister its successor.
    if (YoutubeManager::YoutubePlayView().Get() == this) YoutubeManager::YoutubePlayView() = nullptr;
}

// Only works out the target pose; Glide does the moving from Update. With the main view at (0, 0,
// 5) facing (0, 0, 1) and the camera at (0, 0, 1), the dot product is -4, so the target is (0, 0,
// 1) * (-4 + 12) = (0, 0, 8).
void YoutubePlayView::ResetPosAndRot() {
    const engine::Ref<YoutubeMainView>& main = YoutubeManager::YoutubeMainView();
    if (!main) return;
    const engine::Ref<engine::Transform> mainTransform = main->transform();
    const Vector3 f = mainTransform->forward();
    const Vector3 v = mainTransform->position();
    const engine::Ref<engine::Transform> camera = MainCamera();
    const Vector3 c = camera ? camera->position() : Vector3::zero;
    // On the line through the world origin along the main view's forward, as the main view returns.
    m_ResetPos = f * (Vector3::Dot(f, c - v) + kResetDistance);
    m_ResetQuaternion = mainTransform->rotation();
    m_IsReset = true;
}

void YoutubePlayView::Glide() {
    const float dt = engine::Time::deltaTime();
    const engine::Ref<engine::Transform> t = transform();
    const float fraction = engine::Mathf::Clamp01(dt * m_ResetOffset);
    t->SetPosition(Vector3::Lerp(t->position(), m_ResetPos, fraction));
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), m_ResetQuaternion, dt * m_ResetOffset));
    t->SetLocalScale(Vector3::Lerp(t->localScale(), Vector3::one, fraction));
    // Arrival is judged by position alone, so rotation and scale may still be slightly off; they
    // are snapped to their final values below.
    if (Vector3::Distance(t->position(), m_ResetPos) >= kResetArrived) return;
    if (m_BtnHandle) {
        // The flags are cleared first because OnHistoryClick returns at once when History is
        // already chosen, and the list would not be filled again.
        m_BtnHandle->ResetBtnState();
        m_BtnHandle->OnHistoryClick();
    }
    t->SetPositionAndRotation(m_ResetPos, m_ResetQuaternion);
    t->SetLocalScale(Vector3::one);
    m_IsReset = false;
    // Flattened in height only, keeping width and depth, so that HandleSearchAndCommentRoot can
    // unroll the panels from zero.
    for (const engine::Ref<engine::Transform>& panel : {m_HistoryTran, m_CommentTran})
        if (panel) panel->SetLocalScale(Vector3(panel->localScale().x, 0.0f, panel->localScale().z));
    Show(m_MoveBarUIObj, true);
    HandleSearchAndCommentRoot();
    ZVDebugger::Info("[YoutubePlayView] Arrived");
}

// Unrolls both panels over 2 seconds while the group fades in over 4. Earlier tweens are killed
// first, or two of them would drive the same scale or alpha when a second glide ends early.
void YoutubePlayView::HandleSearchAndCommentRoot() {
    m_HistoryTween.Kill();
    m_CommentTween.Kill();
    m_GroupTween.Kill();
    if (m_HistoryTran) m_HistoryTween = tween::ScaleY(m_HistoryTran, 1.0f, 2.0f).SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    if (m_CommentTran) m_CommentTween = tween::ScaleY(m_CommentTran, 1.0f, 2.0f).SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    if (m_SearchAndCommentGroup)
        m_GroupTween = tween::Fade(m_SearchAndCommentGroup, 1.0f, 4.0f).SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
}

void YoutubePlayView::SetYoutubeVideoItem(const YoutubeSearchItems& item) {
    ZVDebugger::Info("[YoutubePlayView] SetYoutubeVideoItem: " + item.id.videoId);
    // Stored before GetCommentInfo runs, since that method and the answers it waits for read the
    // video id from here.
    m_YoutubeSearchItems = item;
    if (m_VideoDetailInfo) m_VideoDetailInfo->SetYoutubeSearchItem(item);
    if (m_BtnHandle) m_BtnHandle->AddHistoryItem(item);
    GetCommentInfo();
}

// Starts playback as well as the comments: the details answer leads through GetVideoInfo to the
// player page. Does nothing without a stored video id or without the service.
void YoutubePlayView::GetCommentInfo() {
    if (!m_YoutubeSearchItems || m_YoutubeSearchItems->id.videoId.empty()) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    // A copy, so the callback can compare the id it asked for with whatever the view holds when
    // the answer arrives.
    const std::string videoId = m_YoutubeSearchItems->id.videoId;
    // Emptied before the request, so the last video's comments don't stay in the list the new ones
    // are loaded into.
    proxy->ClearYoutubeCommentItems();
    YoutubeManager::CommentInputStr = videoId;
    engine::Ref<YoutubePlayView> self(this);
    proxy->GetYoutubeVideoInfo(videoId, [self, videoId] {
        // An answer for a video the view no longer plays.
        if (self && self->m_YoutubeSearchItems && self->m_YoutubeSearchItems->id.videoId == videoId) self->GetVideoInfo();
    });
    proxy->GetYoutubuComment(videoId, [self] {
        if (self) self->RefreshCommentItems();
    });
}

void YoutubePlayView::RefreshCommentItems() {
    if (m_CommentScrollView) m_CommentScrollView->Init();
}

// Switches the count label only; the comment list itself is not touched.
void YoutubePlayView::ShowCommentPanel(bool show) { ShowOf(m_CommentCountText, show); }

void YoutubePlayView::GetVideoInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_YoutubeSearchItems) return;
    try {
        // A missing entry, an entry without items or an empty embedHtml all end here, leaving the
        // page, label and category as they were. The HTML serves only as a sign that the video has
        // a player.
        const auto found = proxy->YoutubeVideoInfoDic.find(m_YoutubeSearchItems->id.videoId);
        if (found == proxy->YoutubeVideoInfoDic.end() || found->second.items.empty() ||
            found->second.items.front().player.embedHtml.empty())
            return;
        const auto& v = found->second.items.front();
        // Points into the service's dictionary, so it is valid only while that entry stays
        // unchanged.
        const std::string* count = &v.statistics.commentCount;
        if (count->empty()) {
            ShowCommentPanel(false);
        } else {
            if (m_CommentCountText) m_CommentCountText->SetText(*count + " Comments");
            // The label shows only for a count that reads fully as a positive number. "12" gives
            // "12 Comments"; "0" hides the label; "12a" stops after 2 of 3 characters and counts
            // as 0; a number too large for long long throws and counts as 0 too.
            long long parsed = 0;
            try {
                std::size_t used = 0;
                parsed = std::stoll(*count, &used);
                if (used != count->size()) parsed = 0;
            } catch (const std::exception&) {
                parsed = 0;
            }
            ShowCommentPanel(parsed > 0);
        }
        // Kept for the Related tab, which searches by this category and does nothing while it is
        // empty.
        m_CateGoryId = v.snippet.categoryId;
        // The page comes from the id alone, never from the address the answer's HTML names.
        CreateYoutubePlayView(EmbedUrl(m_YoutubeSearchItems->id.videoId));
    } catch (const std::exception&) {
    }
}

// A missing provider and an empty setting are treated alike: both fall back to the data host.
std::string YoutubePlayView::EmbedDomain() {
    SharedSettingsProvider* provider = SharedSettings::Provider();
    const std::string domain = provider ? provider->GetString(kEmbedDomainSetting, "") : std::string();
    return domain.empty() ? SharedSettings::YoutubeDomain() : domain;
}

std::string YoutubePlayView::EmbedUrl(const std::string& videoId) {
    // "." and ".." would be read as path steps even percent-encoded.
    if (videoId.empty() || videoId == "." || videoId == "..") return "";
    // Encoding keeps the id within one path segment, so a "/" or "?" in it can't change the path
    // or add parameters. For the id "abc" the result is the host followed by
    // "/embed/abc?enablejsapi=1&autoplay=1".
    return EmbedDomain() + "/embed/" + ServerConfigRequest::EncodeQueryValue(videoId) +
           "?enablejsapi=1&autoplay=1";
}

// An empty address, as EmbedUrl returns for an id it refuses, leaves the current page alone.
void YoutubePlayView::CreateYoutubePlayView(const std::string& url) {
    if (url.empty()) return;
    // Made for the first video and reused for later ones; if creation failed, the next video tries
    // again.
    if (!m_VODodIvor) m_VODodIvor = CreateWebView(static_cast<float>(kSurfaceWidth), static_cast<float>(kSurfaceHeight), true);
    engine::Debug::LogError("[Youtube] ... " + url);
    if (!m_VODodIvor) return;
    m_VODodIvor->LoadURL(url, true);
    // Closing the window pauses the web view, so a reused one has to be resumed.
    m_VODodIvor->Resume();
    m_VODodIvor->UpdateMeshShape();
}

engine::Ref<VODodIvorYoutube> YoutubePlayView::CreateWebView(float width, float height, bool useMobileAgent) {
    engine::Ref<VODodIvorYoutube> view =
        VODodIvorYoutube::Create(transform(), static_cast<int>(width), static_cast<int>(height), useMobileAgent);
    if (!view) return nullptr;
    // The windowed position; OnFullScreenExit puts the same offset back after full screen has
    // raised the page to -0.06.
    view->transform()->SetLocalPosition(Vector3(0, -0.3f, 0));
    view->transform()->SetLocalRotation(engine::Quaternion::identity);
    // Remembered so that OnFullScreen can put the page back to its original scale.
    m_PlayScreenScale = view->transform()->localScale();
    return view;
}

// Starts the search and the label's flight towards the search tab together. Empty text is ignored.
void YoutubePlayView::OnQuery() {
    if (!m_InputField) return;
    const std::string text = m_InputField->text();
    if (text.empty()) return;
    ZVDebugger::Info("[YoutubePlayView] OnQuery: " + text);
    // FlySearchLabel raises the speed every frame, so each flight has to start from 1 again.
    m_MoveSpeed = 1.0f;
    m_FlyText = text;
    if (m_SearchTranText) m_SearchTranText->SetText(text);
    if (m_SearchTran) m_SearchTran->sceneObject()->SetActive(true);
    m_IsSearchTran = true;
    YoutubeManager::IsPlaySearchInputId = false;
    // Must be set before SetSearchBtn, which may choose the search tab and so start a search with
    // this text.
    YoutubeManager::PlaySearchInputStr = text;
    // Blank for now: the tab is shown at once, and its text is filled in when the flying label
    // lands.
    if (m_BtnHandle) m_BtnHandle->SetSearchBtn("");
    CreateQueryItem(text);
}

void YoutubePlayView::CreateQueryItem(const std::string& text) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    proxy->ClearYoutubePlaySearchItems();
    engine::Ref<YoutubePlayView> self(this);
    // The answer goes on to the tab handler, which refills the search list from the top and brings
    // it into view.
    proxy->GetYoutubePlaySearchVideoInfo(false, text, [self] {
        if (self) self->RefreshPlaySearchItems();
    });
}

void YoutubePlayView::RefreshPlaySearchItems() {
    if (m_BtnHandle) m_BtnHandle->SetSearchScrollView();
}

void YoutubePlayView::FlySearchLabel() {
    // Without a label or a target there is nothing to animate, so the flight is ended instead of
    // being tried every frame.
    if (!m_SearchTran || !m_SearchSelectedBtnTran) {
        m_IsSearchTran = false;
        return;
    }
    // Read afresh each frame, because the tab moves with the window during a glide.
    const Vector3 target = m_SearchSelectedBtnTran->position();
    m_SearchTran->SetPosition(
        Vector3::Lerp(m_SearchTran->position(), target, engine::Mathf::Clamp01(engine::Time::deltaTime() * m_MoveSpeed)));
    // The growing speed is what lets the label meet the tiny kFlyArrived distance. With frames of
    // 0.02 s the share goes 0.02, 0.04, 0.06 and so on, reaching the clamp at 1 after about 50
    // frames, which puts the label on the target itself.
    m_MoveSpeed += 1.0f;
    if (Vector3::Distance(m_SearchTran->position(), target) >= kFlyArrived) return;
    // Moved back to its start for the next query, with the local depth set to 0 so that it lies
    // flat in its parent, then hidden.
    m_SearchTran->SetPosition(m_SearchOriginPos);
    const Vector3 local = m_SearchTran->localPosition();
    m_SearchTran->SetLocalPosition(Vector3(local.x, local.y, 0.0f));
    m_SearchTran->sceneObject()->SetActive(false);
    if (m_BtnHandle) m_BtnHandle->SetSearchBtn(m_FlyText);
    m_IsSearchTran = false;
    if (m_InputField) m_InputField->SetText("");
    if (m_SearchTranText) m_SearchTranText->SetText("");
}

// The last query is held in a static field and outlives the window's closing, so a reopened view
// offers its search tab again.
void YoutubePlayView::HandleSearch() {
    if (m_BtnHandle) m_BtnHandle->InitSearchBtn(YoutubeManager::PlaySearchInputStr);
}

// Leaves m_IsShow alone; callers that want the trigger toggle to stay in step set it themselves.
void YoutubePlayView::SetSearchAndCommentRootState(bool isShow) {
    Show(m_SearchAndCommentRoot, isShow);
    ShowOf(m_VideoDetailInfo, isShow);
    Show(m_WidgetBarObj, isShow);
    Show(m_TitleRoot, isShow);
}

bool YoutubePlayView::IsHaveTarget() { return static_cast<bool>(ZVEventCenter::GetCurrentRaycastTarget()); }

// The trigger is read before FullBackButton, so a press in full screen shows the back button and
// is counted from the same frame.
void YoutubePlayView::Update() {
    if (m_IsReset) Glide();
    if (m_IsSearchTran) FlySearchLabel();
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) OnTriggerDown(IsHaveTarget());
    FullBackButton();
}

void YoutubePlayView::OnTriggerDown(bool hasTarget) {
    if (m_IsFullScreen) {
        // Only shows the way back; the count it fades by runs on.
        ShowFullBackButton(true);
    } else if (!hasTarget) {
        m_IsShow = !m_IsShow;
        SetSearchAndCommentRootState(m_IsShow);
    }
}

void YoutubePlayView::ShowFullBackButton(bool show) {
    // A fade still running would go on pulling the alpha to 0 after the button has been shown
    // again.
    m_BackBtnTween.Kill();
    m_FullBackBtnShown = show;
    ShowOf(m_FullScreenBackBtn, show);
    if (m_FullBackBtnGroup) m_FullBackBtnGroup->SetAlpha(show ? 1.0f : 0.0f);
}

// Counts only while the button is shown. If it is shown with 1 second left, a further press keeps
// it opaque but does not extend that second.
void YoutubePlayView::FullBackButton() {
    if (!m_FullBackBtnShown) return;
    m_FullBackBtnTime -= engine::Time::deltaTime();
    if (m_FullBackBtnTime > 0.0f) return;
    // Rearmed here, so the next press in full screen gets the full 3 seconds.
    m_FullBackBtnTime = kBackBtnSeconds;
    // Cleared before the fade starts: this stops the countdown and lets the completion callback
    // see whether a press has shown the button again meanwhile.
    m_FullBackBtnShown = false;
    // With no group to fade, the button disappears at once.
    if (!m_FullBackBtnGroup) {
        ShowOf(m_FullScreenBackBtn, false);
        return;
    }
    engine::Ref<YoutubePlayView> self(this);
    m_BackBtnTween = tween::Fade(m_FullBackBtnGroup, 0.0f, kBackBtnFadeSeconds).SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    m_BackBtnTween.OnComplete([self] {
        if (self && !self->m_FullBackBtnShown) ShowOf(self->m_FullScreenBackBtn, false);
    });
}

// Keeps the full-screen window in front of the head. originDistance serves both as the distance
// and as the follow rate: at 4, a frame of 0.02 s closes 0.08 of the gap, so the window trails the
// head softly, and changing the value alters both.
void YoutubePlayView::LateUpdate() {
    if (!m_IsFullScreen) return;
    const engine::Ref<engine::Transform> head = CenterCamera();
    if (!head) return;
    const float dt = engine::Time::deltaTime();
    const engine::Ref<engine::Transform> t = transform();
    const Vector3 target = head->position() + head->forward() * originDistance;
    t->SetPosition(Vector3::Lerp(t->position(), target, engine::Mathf::Clamp01(dt * originDistance)));
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), head->rotation(), dt * originDistance));
}

// The first transform found is kept for as long as it lives, even if it is the main camera
// standing in for the session's anchor. When neither exists, the next call looks again.
engine::Ref<engine::Transform> YoutubePlayView::CenterCamera() {
    if (m_CenterCamera) return m_CenterCamera;
    engine::Ref<engine::Transform> anchor = ZVSessionManager::Instance().CenterCameraAnchor();
    m_CenterCamera = anchor ? anchor : MainCamera();
    return m_CenterCamera;
}

// Ignored in full screen, which has its own scale and hides these panels itself.
void YoutubePlayView::OnTheaterMode() {
    if (m_IsFullScreen) return;
    // Kept in step with the hidden panels, so the next trigger press on empty space shows them.
    // That press leaves the theatre scale and buttons as they are.
    m_IsShow = false;
    transform()->SetLocalScale(Vector3::one * kTheaterScale);
    SetSearchAndCommentRootState(false);
    ShowOf(m_TheaterModeBtn, false);
    ShowOf(m_ExitTheaterModeBtn, true);
}

void YoutubePlayView::OnExitTheaterMode() {
    if (m_IsFullScreen) return;
    m_IsShow = true;
    transform()->SetLocalScale(Vector3::one);
    SetSearchAndCommentRootState(true);
    ShowOf(m_TheaterModeBtn, true);
    ShowOf(m_ExitTheaterModeBtn, false);
}

// Brings the window to scale 1 whether it comes from the theatre look or from the middle of a
// glide. The back button is not shown yet; it appears on the first trigger press.
void YoutubePlayView::OnFullScreen() {
    m_ScaleTween.Kill();
    m_ScaleTween = tween::Scale(transform(), 1.0f, 0.5f).SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    if (m_VODodIvor) {
        m_VODodIvor->transform()->SetLocalScale(m_PlayScreenScale);
        m_VODodIvor->transform()->SetLocalPosition(Vector3(0, -0.06f, 0));
    }
    ShowOf(m_FullScreenBtn, false);
    SetSearchAndCommentRootState(false);
    Show(m_ModeBtnRoot, false);
    ShowOf(m_VideoDetailInfo, false);
    m_IsFullScreen = true;
    // Passing false also cancels a glide under way, which would otherwise pull against LateUpdate.
    SetPos(false, static_cast<int>(kFullScreenDistance));
    ZVDebugger::Info("[YoutubePlayView] OnFullScreen");
}

// The place is measured from the world origin along the camera's forward, while the facing runs
// from the camera to that place. With the camera at (0, 0, 1) facing (0, 0, 1) and distance 5, the
// window is put at (0, 0, 5), looking along (0, 0, 4).
void YoutubePlayView::SetPos(bool isReset, int distance) {
    const engine::Ref<engine::Transform> camera = MainCamera();
    const Vector3 forward = camera ? camera->forward() : Vector3::forward;
    const Vector3 from = camera ? camera->position() : Vector3::zero;
    const Vector3 at = forward * static_cast<float>(distance);
    transform()->SetPositionAndRotation(at, engine::Quaternion::LookRotation(at - from));
    m_IsReset = isReset;
}

void YoutubePlayView::OnFullScreenExit() {
    if (m_VODodIvor) m_VODodIvor->transform()->SetLocalPosition(Vector3(0, -0.3f, 0));
    // Stops LateUpdate from following the head, leaving the pose to the glide set up by
    // ExitFullScreen.
    m_IsFullScreen = false;
    ShowFullBackButton(false);
    ShowOf(m_FullScreenBtn, true);
    SetSearchAndCommentRootState(true);
    m_IsShow = true;
    Show(m_ModeBtnRoot, true);
    // Leaving full screen also ends the theatre look: its enter button returns, and the glide
    // takes the scale to 1.
    ShowOf(m_TheaterModeBtn, true);
    ShowOf(m_VideoDetailInfo, true);
    ShowOf(m_ExitTheaterModeBtn, false);
    ExitFullScreen(static_cast<int>(kExitFullScreenDistance));
}

// Sets a target the way SetPos does but lets Glide carry the window there. On arrival Glide also
// chooses the History tab and unrolls the panels again.
void YoutubePlayView::ExitFullScreen(int offset) {
    const engine::Ref<engine::Transform> camera = MainCamera();
    const Vector3 forward = camera ? camera->forward() : Vector3::forward;
    const Vector3 from = camera ? camera->position() : Vector3::zero;
    m_ResetPos = forward * static_cast<float>(offset);
    m_ResetQuaternion = engine::Quaternion::LookRotation(m_ResetPos - from);
    m_IsReset = true;
}

void YoutubePlayView::OnBack() { OnCloseUI(); }

void YoutubePlayView::OnCloseUI() {
    ZVDebugger::Info("[YoutubePlayView] OnCloseUI");
    // The main view is given this window's transform to return by, so it is called while the
    // window is still active.
    if (const engine::Ref<YoutubeMainView>& main = YoutubeManager::YoutubeMainView()) main->ResetPosAndRot(transform());
    // Paused, not destroyed: the page stops while hidden, and the web view is ready for the next
    // video.
    if (m_VODodIvor) m_VODodIvor->Pause();
    sceneObject()->SetActive(false);
}

// ---- the tabs ----

void YoutubePlayBtnHandle::Awake() {
    engine::Ref<YoutubePlayBtnHandle> self(this);
    m_Subscriptions.Clear();
    auto bind = [&](const engine::Ref<MXTweenButton>& button, void (YoutubePlayBtnHandle::*handler)()) {
        m_Subscriptions.Add(button, &MXTweenButton::OnClick, [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(m_SearchSelectedBtn, &YoutubePlayBtnHandle::OnSearchSelectedClick);
    bind(m_RelateBtn, &YoutubePlayBtnHandle::OnRelateClick);
    bind(m_HistoryBtn, &YoutubePlayBtnHandle::OnHistoryClick);
}

void YoutubePlayBtnHandle::OnDestroy() { m_Subscriptions.Clear(); }

void YoutubePlayBtnHandle::AddHistoryItem(const YoutubeSearchItems& item) {
    if (m_HistoryScrollView) m_HistoryScrollView->AddHistoryItem(item);
}

// Clears the flags only; icons and lists keep their look until the next tab is chosen. Afterwards
// a click on any tab takes effect.
void YoutubePlayBtnHandle::ResetBtnState() { m_IsSearch = m_IsRelate = m_IsHistory = false; }

void YoutubePlayBtnHandle::SetBtnState(bool isSearchSeleted, bool isRelate, bool isHistory) {
    m_IsSearch = isSearchSeleted;
    m_IsRelate = isRelate;
    m_IsHistory = isHistory;
    Show(m_SearchSelectedIconObj, isSearchSeleted);
    Show(m_RelateSelectedIconObj, isRelate);
    Show(m_HistorySelectedIconObj, isHistory);
}

void YoutubePlayBtnHandle::SetScrollViewState(bool isSearch, bool isRelate, bool isHistory) {
    ShowOf(m_HistoryScrollView, isHistory);
    ShowOf(m_RelateScrollView, isRelate);
    ShowOf(m_SearchScrollView, isSearch);
}

void YoutubePlayBtnHandle::OnSearchSelectedClick() {
    // A click on the chosen tab does nothing, so it can't empty the results and repeat the search.
    if (m_IsSearch) return;
    SetBtnState(true, false, false);
    SetScrollViewState(true, false, false);
    PlaySearchHandle();
}

// Searches again with the last submitted text, dropping the loaded results first so that the list
// starts over from the first page.
void YoutubePlayBtnHandle::PlaySearchHandle() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    proxy->ClearYoutubePlaySearchItems();
    engine::Ref<YoutubePlayBtnHandle> self(this);
    proxy->GetYoutubePlaySearchVideoInfo(false, YoutubeManager::PlaySearchInputStr, [self] {
        if (self) self->RefreshPlaySearchItems();
    });
}

void YoutubePlayBtnHandle::RefreshPlaySearchItems() {
    if (m_SearchScrollView) m_SearchScrollView->Init();
}

// Used for the answer to a typed query: besides refilling the list, as RefreshPlaySearchItems
// does, it brings that list into view.
void YoutubePlayBtnHandle::SetSearchScrollView() {
    if (m_SearchScrollView) m_SearchScrollView->Init();
    SetScrollViewState(true, false, false);
}

void YoutubePlayBtnHandle::OnRelateClick() {
    if (m_IsRelate) return;
    SetBtnState(false, true, false);
    SetScrollViewState(false, true, false);
    OnRelateHandle();
}

void YoutubePlayBtnHandle::OnRelateHandle() {
    // Without a category the list keeps what it showed.
    const std::string categoryId = m_PlayView ? m_PlayView->GetCateGoryId() : std::string();
    if (categoryId.empty()) return;
    // The related list reads the main search's results, so the main search's text and mode are
    // replaced too. The flag is true because the string is a category id, not typed text.
    YoutubeManager::IsSearchInputId = true;
    YoutubeManager::SearchInputStr = categoryId;
    YoutubeManager::SearchYoutubeItems(true, categoryId);
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    proxy->ClearYoutubeSearchItems();
    engine::Ref<YoutubePlayBtnHandle> self(this);
    proxy->GetYoutubeSearchVideoInfo(true, categoryId, [self] {
        if (self) self->RefreshYoutubeMainViewQueryItems();
    });
}

void YoutubePlayBtnHandle::RefreshYoutubeMainViewQueryItems() {
    // The list is filled from the service's entries, so it is left alone if the service has gone
    // by the time the answer arrives.
    if (LiveFacade::InfoProxy() && m_RelateScrollView) m_RelateScrollView->Init();
}

void YoutubePlayBtnHandle::OnHistoryClick() {
    if (m_IsHistory) return;
    SetBtnState(false, false, true);
    SetScrollViewState(false, false, true);
    // Refilled on each choice, so videos added since the last time are taken in; no request is
    // started here.
    if (m_HistoryScrollView) m_HistoryScrollView->Init();
}

void YoutubePlayBtnHandle::SetSearchTexts(const std::string& text) {
    // The tab has one label for its chosen look and one for its plain look, and both must carry
    // the same text. TextHandle works on the label, so the text is set first.
    for (const engine::Ref<engine::Text>& label : {m_SearchSelectedText, m_SearchNoSelectedText}) {
        if (!label) continue;
        label->SetText(text);
        YoutubeManager::TextHandle(label, kTabTextWidth);
    }
}

// Used on opening: shows the tab only if there is an earlier query, without choosing it or
// starting a search.
void YoutubePlayBtnHandle::InitSearchBtn(const std::string& text) {
    ShowOf(m_SearchSelectedBtn, !text.empty());
    SetSearchTexts(text);
}

void YoutubePlayBtnHandle::SetSearchBtn(const std::string& text) {
    ShowOf(m_SearchSelectedBtn, true);
    SetSearchTexts(text);
    // Chooses the tab and searches only if it isn't chosen already. So when the flying label lands
    // on a tab that is still chosen, just the text changes.
    OnSearchSelectedClick();
}

}  // namespace dirudu

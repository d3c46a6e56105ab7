/*
 * Fits the phone canvas to the screen's shape and puts up a notice while the phone is unfolded or
 * swiveled. Display size changes go through a delayed coroutine to Adapt, which sets the scaler
 * and judges the fold state by the screen ratio. Swivel states are posted to the main thread and
 * handled in HandleSwivelState. Both paths end in ShowNotice or HideNotice and share m_DialogID
 * and m_IsInSwivelState.
 */
#include "sdk/input/interaction/panel/CanvasAdaption.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/phone/ZVPhoneScreen.h"

namespace dirudu {

namespace {

void Dispatch(const char* eventName) {
    if (const engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(eventName);
}

}  // namespace

void CanvasAdaption::Awake() {
    // Posted swivel work holds this anchor weakly instead of a bare pointer to the component. It
    // must exist before the listener is registered and the first state is posted, or those states
    // would be dropped.
    m_Anchor = std::make_shared<Anchor>(Anchor{this});
    Adapt(engine::Screen::width(), engine::Screen::height());
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent += ZVEvent<int, int>::Handler(this, &CanvasAdaption::OnDisplayScreenChanged);
    const std::shared_ptr<IInteractionHome> home = InteractionHome::Get();
    m_HasMultiScreen = home->HasLGMultiScreenFeature();
    if (!m_HasMultiScreen) return;
    m_SwivelToken = home->RegisterSwivelStateListener(
        [anchor = std::weak_ptr<Anchor>(m_Anchor)](int state) { PostSwivelState(anchor, state); });
    // The current state is read once here, so a phone that is already swiveled at start is handled
    // without waiting for a change.
    const int state = home->GetSwivelState();
    ZVLogger::Warning("[CanvasAdaption] swivel state: " + std::to_string(state));
    OnSwivelStateChanged(state);
}

void CanvasAdaption::OnDestroy() {
    // From here on, swivel work still queued for the main thread finds the anchor expired and does
    // nothing.
    m_Anchor.reset();
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent -= ZVEvent<int, int>::Handler(this, &CanvasAdaption::OnDisplayScreenChanged);
    if (m_HasMultiScreen) InteractionHome::Get()->UnregisterSwivelStateListener(m_SwivelToken);
}

void CanvasAdaption::OnDisplayScreenChanged(int width, int height) {
    // A new size cancels the pending wait, so a burst of changes leads to one Adapt, with the last
    // size.
    if (m_AdaptRoutine.IsRunning()) StopCoroutine(m_AdaptRoutine);
    m_AdaptRoutine = StartCoroutine(AdaptLater(width, height));
}

engine::Routine CanvasAdaption::AdaptLater(int width, int height) {
    co_await engine::WaitForSeconds{AdaptDelay};
    Adapt(width, height);
}

// The size passed in is only logged; the decisions below use the engine's screen size at the time
// of the call.
void CanvasAdaption::Adapt(int actualWidth, int actualHeight) {
    const engine::Vector2 phone = ZVPhoneScreen::Resolution();
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    ZVLogger::Warning(fmt::format(
        "[CanvasAdaption] OnDisplayResolutionChanged: actualResolution = ({:.4f}, {:.4f}), PhoneScreen.Resolution = "
        "({:.4f}, {:.4f}), screenResolution = ({}, {})",
        static_cast<float>(actualWidth), static_cast<float>(actualHeight), phone.x, phone.y, screenWidth, screenHeight));
    // Guards the division below; scaler and notice stay as they were.
    if (screenWidth <= 0) return;
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (m_CanvasScalar) {
        const engine::Vector2 reference = m_CanvasScalar->referenceResolution();
        // For a 1080 by 1920 reference the limit is about 1.788: a 1080 by 2400 screen, at 2.22,
        // is tall, while one of 1080 by 1920 is not. The 0.01 margin keeps rounding from making
        // equal shapes count as tall.
        const bool tall = reference.x > 0 && ratio > reference.y / reference.x + 0.01f;
        m_CanvasScalar->SetMatchWidthOrHeight(tall ? 0.0f : 1.0f);
    }
    // Height over width is large on a narrow, folded screen and small on an unfolded one. The
    // editor always counts as folded.
    if (ratio >= FOLD_2_MAIN_SCREEN_RATIO + 0.1f || engine::Application::isEditor()) {
        ZVLogger::Warning("[CanvasAdaption] OnDisplayResolutionChanged: enter fold state");
        // While swiveled the notice belongs to the swivel path, so a folded ratio must not close
        // it.
        if (!m_IsInSwivelState) HideNotice();
    } else {
        ZVLogger::Warning("[CanvasAdaption] OnDisplayResolutionChanged: enter unfold state");
        ShowNotice(false);
    }
}

// A stored id is not proof of an open dialog, so the home is asked as well; -1 means none was
// stored.
bool CanvasAdaption::NoticeShown() const { return m_DialogID >= 0 && InteractionHome::Get()->IsDialogShown(m_DialogID); }

void CanvasAdaption::ShowNotice(bool landscape) {
    // An open notice is left as it is, including its orientation, and the enter event is not sent
    // again.
    if (NoticeShown()) return;
    MessageDialogRequest request;
    request.message = LocalizedText::GetText(NoticeKey);
    request.aliveTimeout = -1.0f;
    request.leftAlignment = true;
    request.landscape = landscape;
    request.container = m_DialogContainer;
    m_DialogID = InteractionHome::Get()->ShowMessageDialog(request);
    if (m_Mask) m_Mask->SetActive(true);
    // The image stops taking touches while the notice is up; HideNotice turns this back on.
    if (m_TriggerButonImage) m_TriggerButonImage->SetRaycastTarget(false);
    Dispatch(FoldEnterEvent);
}

// Also runs with no notice open, for example when Awake finds a folded screen: mask and touch
// target are reset and the exit event is sent all the same.
void CanvasAdaption::HideNotice() {
    if (m_DialogID >= 0) InteractionHome::Get()->CloseDialog(m_DialogID);
    m_DialogID = -1;
    if (m_Mask) m_Mask->SetActive(false);
    if (m_TriggerButonImage) m_TriggerButonImage->SetRaycastTarget(true);
    Dispatch(FoldExitEvent);
}

void CanvasAdaption::OnSwivelStateChanged(int state) { PostSwivelState(m_Anchor, state); }

void CanvasAdaption::PostSwivelState(const std::weak_ptr<Anchor>& anchor, int state) {
    // The anchor is locked inside the posted task, not before posting, so a component destroyed in
    // between is skipped.
    MainThreadDispatcher::ToMainThread([anchor, state] {
        if (const std::shared_ptr<Anchor> alive = anchor.lock()) alive->self->HandleSwivelState(state);
    });
}

void CanvasAdaption::HandleSwivelState(int state) {
    engine::Debug::Log("[CanvasAdaption] OnSwivelStateChanged: state = " + std::to_string(state));
    const SwivelStates states = InteractionHome::Get()->SwivelStateValues();
    // The start of the swivel already counts as swiveled. When the swiveled state follows, the
    // notice is found open and stays. States matching none of the three values change nothing.
    if (state == states.swivelStart || state == states.swivelSwiveled) {
        engine::Debug::Log("[CanvasAdaption] OnSwivelStateChanged: enter swiveled state");
        m_IsInSwivelState = true;
        if (!NoticeShown()) ShowNotice(true);
    } else if (state == states.nonSwivelStart) {
        engine::Debug::Log("[CanvasAdaption] OnSwivelStateChanged: exit swiveled state");
        m_IsInSwivelState = false;
        HideNotice();
    }
}

void CanvasAdaption::OnApplicationPause(bool paused) {
    ZVLogger::Warning(paused ? "[CanvasAdaption] application pause" : "[CanvasAdaption] application resume");
    if (paused || !m_HasMultiScreen) return;
    // The state may have changed during the pause, so it is read again and sent down the same path
    // as a listener call.
    const int state = InteractionHome::Get()->GetSwivelState();
    ZVLogger::Warning("[CanvasAdaption] application resume: " + std::to_string(state));
    OnSwivelStateChanged(state);
}

}  // namespace dirudu

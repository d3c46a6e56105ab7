/*
 * Runs the readiness panel from its opening to the start of the ride. Opening resets the number
 * and the bar; StartCountDown then grows the warning, and the start button launches the
 * AsyncCountDown coroutine, which slides the warning away, counts and finally has the video
 * mediator switch the state to Cycling. The back button stops the coroutine and switches to
 * HomePage instead. m_CountDown holds the running coroutine and m_WarningTween the one tween
 * allowed on the warning at a time.
 */
#include "apps/riding/panels/ReadyRideWidget.h"

#include <algorithm>
#include <memory>
#include <string>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

// The countdown's numbers, the lead's first.
std::string NumberAt(int index) { return index <= ReadyRideWidget::kCountdownSeconds ? std::to_string(ReadyRideWidget::kCountdownSeconds - index) : ""; }

}  // namespace

void ReadyRideWidget::Awake() {
    OnAwake(*this);
    transform()->SetLocalScale(engine::Vector3::zero);
}

void ReadyRideWidget::Prepare() {
    // Both Start and Open call this, whichever comes first. The guard matters for the bar's width:
    // read again after a countdown, it would give the shrunken value as the full one.
    if (m_Prepared) return;
    m_Prepared = true;
    const engine::Ref<ReadyRideWidget> self(this);
    if (m_BackBtn) m_BackBtn->ClickEvent = [self] {
        if (self) self.Get()->OnBackBtnClick();
    };
    if (m_EntryButton) m_EntryButton->ClickEvent = [self] {
        if (self) self.Get()->OnEntryClickEvent();
    };
    if (m_ProgressSlider) m_OriginSliderScaleX = m_ProgressSlider->transform()->localScale().x;
    if (m_WarningPanel) m_WaringOrigPosition = m_WarningPanel->localPosition();
}

void ReadyRideWidget::Start() {
    Prepare();
    const engine::Ref<ReadyRideWidget> self(this);
    openCompleteAction = [self] {
        if (self) self.Get()->StartCountDown();
    };
    // The small size from which StartCountDown grows the warning to 1; OnClose puts it back for
    // the next opening.
    if (m_WarningPanel) m_WarningPanel->SetLocalScale(engine::Vector3::one * 0.1f);
}

void ReadyRideWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void ReadyRideWidget::ShowNumber() {
    if (m_NumberText) m_NumberText->SetText(NumberAt(m_spriteIndex));
}

void ReadyRideWidget::Open() {
    Prepare();
    if (m_ProgressSlider) {
        engine::Vector3 scale = m_ProgressSlider->transform()->localScale();
        scale.x = m_OriginSliderScaleX;
        m_ProgressSlider->transform()->SetLocalScale(scale);
    }
    // The end of a countdown disables the text, so a new opening has to enable it again.
    if (m_NumberText) m_NumberText->SetEnabled(true);
    m_spriteIndex = 0;
    ShowNumber();
    TweenScaleWidget::Open();
    if (m_RightPanel && m_RightPanel->sceneObject()->activeSelf()) m_RightPanel->sceneObject()->SetActive(false);
}

// Despite its name this only shows and grows the warning; the counting begins in
// OnEntryClickEvent.
void ReadyRideWidget::StartCountDown() {
    if (!m_WarningPanel) return;
    m_WarningPanel->sceneObject()->SetActive(true);
    m_WarningTween.Kill();
    m_WarningTween = tween::Scale(m_WarningPanel, 1.0f, m_Duration);
}

void ReadyRideWidget::StopCountDown() {
    if (m_CountDown.IsRunning()) StopCoroutine(m_CountDown);
    m_CountDown = {};
}

void ReadyRideWidget::OnEntryClickEvent() {
    // A second click restarts the countdown. Without this stop two coroutines would advance the
    // same index and each would start the ride.
    StopCountDown();
    m_CountDown = StartCoroutine(AsyncCountDown());
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (auto* screen = dynamic_cast<PlayerVideoWidget*>(manager->GetWidgetPanel(EActionType::PlayerVideoViewWidget).Get())) {
            // Reset comes before Open so that the screen is back at its preview placement, with no
            // riding tween still pulling it away.
            screen->ResetPosition();
            screen->Open();
        }
}

engine::Routine ReadyRideWidget::AsyncCountDown() {
    if (m_WarningPanel) {
        m_WarningTween.Kill();
        // Without a right panel the warning moves to where it already is, so the tween still runs
        // its time and its completion still hides the warning.
        const engine::Vector3 target = m_RightPanel ? m_RightPanel->position() : m_WarningPanel->position();
        const engine::Ref<ReadyRideWidget> self(this);
        m_WarningTween = tween::Move(m_WarningPanel, target, m_Duration).OnComplete([self] {
            if (!self) return;
            ReadyRideWidget& panel = *self.Get();
            panel.m_WarningPanel->sceneObject()->SetActive(false);
            if (panel.m_RightPanel) panel.m_RightPanel->sceneObject()->SetActive(true);
            // Put back once hidden, so the jump is not seen and the next opening finds the warning
            // in its place.
            panel.m_WarningPanel->SetLocalPosition(panel.m_WaringOrigPosition);
        });
    }
    if (m_CountdownParent) m_CountdownParent->sceneObject()->SetActive(true);
    if (m_ProgressSlider) {
        m_ProgressSlider->sceneObject()->SetActive(true);
        engine::Vector3 scale = m_ProgressSlider->transform()->localScale();
        scale.x = m_OriginSliderScaleX;
        m_ProgressSlider->transform()->SetLocalScale(scale);
        m_ProgressSlider->SetColor(m_StartColor);
    }
    m_spriteIndex = 0;
    ShowNumber();
    // The number 5 stands through this lead second and the first counted one, so the ride starts
    // about six seconds after the click.
    co_await engine::WaitForSeconds{kLeadSeconds};
    const float total = static_cast<float>(kCountdownSeconds);
    float remaining = total;
    float nextMark = total - 1.0f;
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        // The marks lie at 4, 3, 2, 1 and 0 seconds left. When remaining falls from 4.01 to 3.99
        // the index goes from 0 to 1, the text from 5 to 4, and the next mark becomes 3.
        if (remaining < nextMark) {
            nextMark -= 1.0f;
            ++m_spriteIndex;
            ShowNumber();
        }
        if (m_ProgressSlider) {
            engine::Vector3 scale = m_ProgressSlider->transform()->localScale();
            // The last step can take remaining below zero, and the clamp keeps the bar from
            // turning inside out. At 2.5 of 5 seconds it has half its width and an even mix of
            // both colours.
            scale.x = std::max(0.0f, m_OriginSliderScaleX * remaining / total);
            m_ProgressSlider->transform()->SetLocalScale(scale);
            const float left = std::max(0.0f, remaining) / total;
            m_ProgressSlider->SetColor(m_StartColor * left + m_EndColor * (1.0f - left));
        }
        co_await engine::NextFrame{};
    }
    // With frames shorter than a second the index is 4 here if the last step landed exactly on
    // zero and 5 if it went below. Adding one brings both to the limit, so the number is hidden.
    ++m_spriteIndex;
    if (m_spriteIndex >= kCountdownSeconds) {
        m_spriteIndex = 0;
        if (m_NumberText) m_NumberText->SetEnabled(false);
    } else {
        ShowNumber();
    }
    if (!m_StartEffectTemplate.empty() && engine::Templates::Exists(m_StartEffectTemplate))
        if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) {
            // Parented to the manager rather than to this panel, so the effect can play on while
            // the panel closes.
            m_StartEffect = engine::Templates::Instantiate(m_StartEffectTemplate, manager->transform());
            m_StartEffect->SetActive(true);
            engine::Object::Destroy(m_StartEffect, kStartEffectSeconds);
        }
    // Cleared before the state switch, so that a StopCountDown called during it does not try to
    // stop the coroutine that is making the call.
    m_CountDown = {};
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    if (std::shared_ptr<PlayerVideoWidgetMediator> video =
            facade ? facade->RetrieveMediator<PlayerVideoWidgetMediator>(PlayerVideoWidgetMediator::NAME) : nullptr)
        video->SendStartRideCommand();
}

void ReadyRideWidget::OnBackBtnClick() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::Ready) return;
    // Stopped before leaving, or the countdown would run on and switch to Cycling from the home
    // page.
    StopCountDown();
    common->SwitchState(static_cast<std::uint32_t>(ProgressState::HomePage));
}

void ReadyRideWidget::OnClose() {
    TweenScaleWidget::OnClose();
    if (m_RightPanel) m_RightPanel->sceneObject()->SetActive(false);
    if (m_WarningPanel) {
        // Killed before the size is set, since a running growth would overwrite it.
        m_WarningTween.Kill();
        m_WarningPanel->SetLocalScale(engine::Vector3::one * 0.1f);
        m_WarningPanel->sceneObject()->SetActive(false);
    }
    if (m_CountdownParent) m_CountdownParent->sceneObject()->SetActive(false);
}

}  // namespace dirudu

/*
 * Counts a recording down against a deadline: Begin sets it LIMIT_MS ahead and shows the bar, and
 * Update measures the time left and hands over to m_Action near the end. The bar does not end
 * itself; Stop has to be called to hide it and set the count back.
 */
#include "apps/photos/tools/RecordStatusBar.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

std::string TwoDigits(std::uint64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::uint64_t RecordStatusBar::NowMs() {
    return static_cast<std::uint64_t>(std::llround(engine::Time::realtimeSinceStartupAsDouble() * 1000.0));
}

void RecordStatusBar::Start() {
    if (!stopBtn) return;
    stopBtn->OnClick.Subscribe([] {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_VideoRecordModule_UserStopAction);
    });
}

void RecordStatusBar::Begin() {
    // Despite its name, beginTime holds the moment the limit runs out, not the start.
    beginTime = NowMs() + LIMIT_MS;
    recordLastTime = LIMIT_MS / 1000;
    if (timeTips) timeTips->SetText(formatDateTime(recordLastTime));
    sceneObject()->SetActive(true);
    mToggleAnimGOTime = 0.0f;
}

void RecordStatusBar::Stop() {
    beginTime = NowMs() + LIMIT_MS;
    recordLastTime = LIMIT_MS / 1000;
    sceneObject()->SetActive(false);
}

void RecordStatusBar::Update() {
    const std::uint64_t now = NowMs();
    // The comparison keeps the unsigned subtraction from wrapping once the deadline has passed.
    const std::uint64_t remaining = beginTime > now ? beginTime - now : 0;
    recordLastTime = remaining / 1000;
    // 1000 ms left still shows "00:00:01"; from 999 ms on, the action runs at every Update until
    // Begin or Stop moves the deadline.
    if (remaining <= 999) {
        // The view stops the recording; zero is never shown.
        if (m_Action) m_Action();
        return;
    }
    if (timeTips) timeTips->SetText(formatDateTime(recordLastTime));
    mToggleAnimGOTime += engine::Time::unscaledDeltaTime();
    if (mToggleAnimGOTime >= BLINK_SECONDS) {
        mToggleAnimGOTime = 0.0f;
        if (mAnimGO) mAnimGO->SetActive(!mAnimGO->activeSelf());
    }
}

std::string RecordStatusBar::formatDateTime(std::uint64_t seconds) {
    // Whole days are dropped: 3725 gives "01:02:05", 86400 gives "00:00:00".
    const std::uint64_t ofDay = seconds % 86400;
    return TwoDigits(ofDay / 3600) + ":" + TwoDigits(ofDay % 3600 / 60) + ":" + TwoDigits(ofDay % 60);
}

}  // namespace dirudu

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;

// The red bar shown while a recording runs: the time left of the 30-second limit as
// "hh:mm:ss", a blinking recording mark and a stop button. It calls its action when less than a
// second is left.
class RecordStatusBar : public engine::Behaviour {
public:
    static constexpr std::uint64_t LIMIT_MS = 30000;
    static constexpr float BLINK_SECONDS = 0.5f;

    engine::Ref<engine::Text> timeTips;
    engine::Ref<MXTweenButton> stopBtn;
    engine::Ref<engine::SceneObject> mAnimGO;

    void SetAction(std::function<void()> action) { m_Action = std::move(action); }
    void Begin();
    void Stop();
    static std::string formatDateTime(std::uint64_t seconds);

    std::uint64_t RecordLastTime() const { return recordLastTime; }

    void Start() override;
    void Update() override;

private:
    // Milliseconds of the app's clock, on which frames and seconds agree.
    static std::uint64_t NowMs();

    std::uint64_t recordLastTime = LIMIT_MS / 1000;
    std::uint64_t beginTime = 0;
    std::function<void()> m_Action;
    float mToggleAnimGOTime = 0.0f;
};

}  // namespace dirudu

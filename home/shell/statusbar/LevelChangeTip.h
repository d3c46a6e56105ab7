#pragma once

#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class CustomSlider;

// What the volume and brightness tips share: on their key-pressed event a level bar shows the
// new level for SHOW_DURATION seconds, fading in over the first 0.2 s and out over the last
// third of a second; a new event restarts the time without a new fade-in. Main thread.
class LevelChangeTip : public engine::Behaviour {
public:
    static constexpr float SHOW_DURATION = 3.0f;

    float ShowTimer() const { return m_ShowTimer; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The bar, the event listened to and the log line's start.
    virtual engine::Ref<CustomSlider> Bar() const = 0;
    virtual const char* EventName() const = 0;
    virtual const char* LogPrefix() const = 0;

private:
    void OnKeyPressed(const std::any& sender, const EventCenter::Args& args);
    float CurrentAlpha() const;
    void ApplyAlpha(float alpha);

    float m_ShowTimer = 0.0f;
    bool m_Listening = false;
};

}  // namespace dirudu

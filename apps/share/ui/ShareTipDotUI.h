#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The blinking dot on a shared window's bar: yellow, fading in and out one way per second.
class ShareTipDotUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;

    float Alpha() const { return m_Alpha; }
    // One frame's step; the dot's own update runs it with the frame time.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    float m_Alpha = 0;
    float m_Sign = 1;
};

}  // namespace dirudu

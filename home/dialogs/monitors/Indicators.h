#pragma once

#include <cstdint>
#include <functional>

namespace dirudu {

// Fires when a value read each update rises into [lower, upper), and again every PERIOD updates
// while it stays there. Nothing happens while no value function is set.
class AscendIndicator {
public:
    static constexpr std::int32_t PERIOD = 300;

    std::function<void()> onIndicate;
    std::function<float()> onGetCurrentValue;

    AscendIndicator(float lower, float upper) : m_Upper(upper), m_Lower(lower) {}

    void OnUpdate();

private:
    float m_Upper;
    float m_Lower;
    float m_LastValue = 0.0f;
    std::int32_t m_Duration = 0;
};

// Fires when a value read each update falls into (lower, upper], and again every PERIOD updates
// while it stays there. Mind the argument order: upper first.
class DescendIndicator {
public:
    static constexpr std::int32_t PERIOD = 300;

    std::function<void()> onIndicate;
    std::function<float()> onGetCurrentValue;

    DescendIndicator(float upper, float lower) : m_Upper(upper), m_Lower(lower) {}

    void OnUpdate();

private:
    float m_Upper;
    float m_Lower;
    float m_LastValue = 1.0f;
    std::int32_t m_Duration = 0;
};

}  // namespace dirudu

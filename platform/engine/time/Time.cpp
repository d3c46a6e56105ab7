/*
 * Holds the engine's clock in one shared TimeState and answers each query from it. BeginFrame
 * moves scaled, unscaled and real time forward once per frame. BeginFixedStep can then be called
 * until it returns false, with EndFixedStep after each step it opens, so that fixed time catches
 * up with scaled time. While a step is open, deltaTime and time switch to the fixed values, so the
 * same calling code works in both phases.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace engine {

namespace {
// Clocks add up in double because a float is too coarse for long sessions: near 100000 seconds,
// neighbouring floats are about 0.008 apart.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};
TimeState s_Time;
}  // namespace

float Time::deltaTime() { return s_Time.inFixedStep ? s_Time.fixedDeltaTime : s_Time.deltaTime; }
float Time::unscaledDeltaTime() { return s_Time.unscaledDeltaTime; }
float Time::smoothDeltaTime() { return s_Time.smoothDeltaTime; }
float Time::fixedDeltaTime() { return s_Time.fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated test also refuses NaN, which a plain "<= 0" check would let through. A refused
    // value leaves the old step in place.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time.fixedDeltaTime must be above 0");
        return;
    }
    s_Time.fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() { return s_Time.maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time.maximumDeltaTime must be above 0");
        return;
    }
    s_Time.maximumDeltaTime = seconds;
}

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return s_Time.inFixedStep ? s_Time.fixedTime : s_Time.time; }
float Time::unscaledTime() { return static_cast<float>(s_Time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return s_Time.unscaledTime; }
float Time::fixedTime() { return static_cast<float>(s_Time.fixedTime); }
double Time::fixedTimeAsDouble() { return s_Time.fixedTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(s_Time.realtime); }
double Time::realtimeSinceStartupAsDouble() { return s_Time.realtime; }
int Time::frameCount() { return s_Time.frameCount; }
float Time::timeScale() { return s_Time.timeScale; }

void Time::SetTimeScale(float scale) {
    // Zero is accepted and freezes scaled time; NaN fails the comparison and is refused. A new
    // scale first shows in the next BeginFrame, since deltaTime is already computed for this
    // frame.
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time.timeScale must not be negative");
        return;
    }
    s_Time.timeScale = scale;
}

bool Time::inFixedTimeStep() { return s_Time.inFixedStep; }

void Time::Reset(float fixedDeltaTime, float maximumDeltaTime) {
    // Clears the time scale, frame count and fixed-step flag along with the clocks. Arguments that
    // are not positive leave the defaults of 0.02 and 1/3 in force.
    s_Time = TimeState{};
    if (fixedDeltaTime > 0.0f) s_Time.fixedDeltaTime = fixedDeltaTime;
    if (maximumDeltaTime > 0.0f) s_Time.maximumDeltaTime = maximumDeltaTime;
}

void Time::BeginFrame(double unscaledDelta, double realtime) {
    if (unscaledDelta < 0.0) unscaledDelta = 0.0;
    ++s_Time.frameCount;
    s_Time.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    s_Time.unscaledTime += unscaledDelta;
    s_Time.realtime = realtime;
    // The cap comes before the scale and touches scaled time only. With a cap of 1/3 and a scale
    // of 0.5, a 2 second stall adds about 0.167 to time but the full 2 to unscaledTime. It also
    // bounds how many fixed steps one long frame can make due.
    const double capped = std::min(unscaledDelta, static_cast<double>(s_Time.maximumDeltaTime));
    const double scaled = capped * s_Time.timeScale;
    s_Time.deltaTime = static_cast<float>(scaled);
    s_Time.time += scaled;
    // The first frame seeds the average; later frames move it a fifth of the way to the new delta,
    // so 0.02 followed by 0.04 gives 0.024.
    s_Time.smoothDeltaTime = s_Time.frameCount == 1
                                 ? s_Time.deltaTime
                                 : s_Time.smoothDeltaTime + (s_Time.deltaTime - s_Time.smoothDeltaTime) * 0.2f;
}

// With a step of 0.02 and time at 0.05, two calls open steps at 0.02 and 0.04, and the third
// returns false because 0.06 lies ahead. The remaining 0.01 carries over to later frames.
bool Time::BeginFixedStep() {
    // A small tolerance keeps float steps such as 0.02 from slipping a step behind.
    if (s_Time.fixedTime + s_Time.fixedDeltaTime > s_Time.time + 1e-9) return false;
    s_Time.fixedTime += s_Time.fixedDeltaTime;
    s_Time.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { s_Time.inFixedStep = false; }

}  // namespace engine

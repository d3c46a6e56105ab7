#pragma once

namespace engine {

// The frame clock. Scaled time stops at time scale 0; unscaled time and real time do not.
// During FixedUpdate, deltaTime and time read the fixed step and the fixed time.
// frameCount is 0 before the first frame and N during the Nth.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeScale();
    // Negative scales are logged and refused.
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();

private:
    friend class Host;
    static void Reset(float fixedDeltaTime, float maximumDeltaTime);
    static void BeginFrame(double unscaledDelta, double realtime);
    // Runs one fixed step if one is due; returns false when fixed time has caught up.
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine

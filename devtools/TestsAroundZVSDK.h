#pragma once

namespace dirudu {

// The SDK test hooks of developer mode, started at most once per run: the eye cameras' near clip
// plane comes to 0.2 and the 3DoF test object ("Prefabs/Slam3dofTest") is placed in the scene.
class TestsAroundZVSDK {
public:
    static constexpr float NEAR_CLIP = 0.2f;
    static constexpr const char* SLAM_3DOF_TEST = "Prefabs/Slam3dofTest";

    static bool IsInited();
    static void Init();
    // The test object's template: a small marker 2 m ahead.
    static void RegisterTemplate();
    // Forgets the run's start, for a new run in the same process.
    static void Reset();
};

}  // namespace dirudu

#pragma once

namespace dirudu {

// The SDK test hooks of developer mode, started at most once per run: the eye cameras' near clip
// plane comes to 0.2 m and the 3DoF test rig ("Prefabs/Slam3dofTest") is added at the scene root.
class TestsAroundZVSDK {
public:
    static constexpr float NEAR_CLIP = 0.2f;
    static constexpr const char* SLAM_3DOF_TEST = "Prefabs/Slam3dofTest";

    static bool& IsInited();
    static void Init();
    // Forgets the run's start, for a new run in the same process.
    static void Reset() { IsInited() = false; }

private:
    static void ChangeCameraClipPlane();
    static void InitSlam3dofTest();
};

}  // namespace dirudu

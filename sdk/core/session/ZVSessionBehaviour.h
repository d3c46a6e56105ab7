#pragma once

#include <memory>

#include "foundation/logging/LogLevel.h"
#include "sdk/core/threading/SingletonBehaviour.h"

namespace dirudu {

class ZVSessionConfig;

// The scene component of the glasses session, on the camera rig beside the head-pose tracker:
// it forwards its life to the session manager (created → CreateSession, first frame →
// StartSession, enabled and application resumed → ResumeSession, disabled and application paused
// → DisableSession, destroyed → DestroySession). A second one destroys itself at once. Set
// LogLevel and SessionConfig before the component awakes (on an inactive object, or in a
// template's builder).
class ZVSessionBehaviour : public SingletonBehaviour<ZVSessionBehaviour> {
public:
    ZVSessionBehaviour();

    // The SDK logger's threshold from the session on; a debug build logs from Debug on.
    dirudu::LogLevel LogLevel = dirudu::LogLevel::Info;
    std::shared_ptr<ZVSessionConfig> SessionConfig;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace dirudu

#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// The wheel's eight actions, one command each, registered under the key of the button that sends
// it; the facade makes a new command for every notification.
class ResetLaserCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_ResetLaser";
    void Execute(const mvc::Notification& notification) override;
};

// 0DoF with the switch tip, even when the home is in 0DoF already.
class PinCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_Pin";
    void Execute(const mvc::Notification& notification) override;
};

class CollectCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_Collect";
    void Execute(const mvc::Notification& notification) override;
};

class SnapShotCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_SnapShot";
    void Execute(const mvc::Notification& notification) override;
};

class OpenHomeCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_OpenHome";
    void Execute(const mvc::Notification& notification) override;
};

class CloseAllCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_CloseAll";
    void Execute(const mvc::Notification& notification) override;
};

// Only logs.
class GoBackCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_GoBack";
    void Execute(const mvc::Notification& notification) override;
};

// Stops the recording that runs, else starts one.
class RecordScreenCommond : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "Commond_WheelModule_RecordVideo";
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu

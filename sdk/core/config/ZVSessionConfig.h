#pragma once

#include <memory>
#include <string>

#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/config/TrackableFindingModes.h"
#include "sdk/core/config/ZVProjectConfig.h"

namespace dirudu {

class ZVTrackingImageDatabase;

// What the session does: what to track, which tips to show, how to render and how to react to a
// glasses mode switch; an asset of the scene, held by the session component. The image database
// and the project configuration are assets of their own, shared by reference; the two tip
// templates are view-template paths (empty: the SDK's default). The session's worker thread
// may turn both finding modes off while the session is created.
class ZVSessionConfig {
public:
    TrackablePlaneFindingMode PlaneFindingMode = TrackablePlaneFindingMode::DISABLE;
    TrackableImageFindingMode ImageTrackingMode = TrackableImageFindingMode::DISABLE;
    std::shared_ptr<ZVTrackingImageDatabase> TrackingImageDatabase;
    bool EnableNotification = false;
    bool ForceKillWhileGlassSwitchMode = true;
    std::string GlassesErrorTipTemplate;
    std::string TrackingModeChangeTipTemplate;
    bool UseMultiThread = false;
    std::shared_ptr<ZVProjectConfig> ProjectConfig;

    const std::shared_ptr<ZVProjectConfig>& GlobalProjectConfig() const { return ProjectConfig; }
    // False without a project configuration.
    bool IsTargetDevice(ZVDeviceType device) const;
    // The project configuration's model list, or "" without one.
    std::string GetTargetDeviceTypesDesc() const;
    // Copies all nine fields; the assets by reference.
    void CopyFrom(const ZVSessionConfig& other);
    // The same two finding modes, the same image database object and the same project
    // configuration object; the other fields do not count.
    bool Equals(const ZVSessionConfig* other) const;
};

}  // namespace dirudu

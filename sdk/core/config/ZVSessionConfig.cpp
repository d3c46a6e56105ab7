#include "sdk/core/config/ZVSessionConfig.h"

#include <algorithm>

namespace dirudu {

bool ZVSessionConfig::IsTargetDevice(ZVDeviceType device) const {
    if (!ProjectConfig) return false;
    const auto& targets = ProjectConfig->targetDeviceTypes;
    return std::find(targets.begin(), targets.end(), device) != targets.end();
}

std::string ZVSessionConfig::GetTargetDeviceTypesDesc() const {
    return ProjectConfig ? ProjectConfig->GetTargetDeviceTypesDesc() : std::string();
}

void ZVSessionConfig::CopyFrom(const ZVSessionConfig& other) { *this = other; }

bool ZVSessionConfig::Equals(const ZVSessionConfig* other) const {
    return other != nullptr && other->PlaneFindingMode == PlaneFindingMode &&
           other->ImageTrackingMode == ImageTrackingMode && other->TrackingImageDatabase == TrackingImageDatabase &&
           other->ProjectConfig == ProjectConfig;
}

std::string ZVProjectConfig::GetTargetDeviceTypesDesc() const {
    std::string text;
    for (std::size_t i = 0; i < targetDeviceTypes.size(); ++i) {
        if (i > 0) text += "|";
        text += ToString(targetDeviceTypes[i]);
    }
    return text;
}

const char* ToString(TrackablePlaneFindingMode mode) {
    switch (mode) {
        case TrackablePlaneFindingMode::DISABLE: return "DISABLE";
        case TrackablePlaneFindingMode::HORIZONTAL: return "HORIZONTAL";
        case TrackablePlaneFindingMode::VERTICLE: return "VERTICLE";
        case TrackablePlaneFindingMode::BOTH: return "BOTH";
    }
    return "Unknown";
}

const char* ToString(TrackableImageFindingMode mode) {
    switch (mode) {
        case TrackableImageFindingMode::DISABLE: return "DISABLE";
        case TrackableImageFindingMode::ENABLE: return "ENABLE";
    }
    return "Unknown";
}

}  // namespace dirudu

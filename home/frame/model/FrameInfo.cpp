/*
 * Gives frames their identity and their log text: a record takes its id from an app entry or from
 * the caller, and FrameIDGenerator hands out local numeric ids from one shared counter.
 */
#include "home/frame/model/FrameInfo.h"

#include <utility>

#include "framework/applist/AppInfo.h"

namespace dirudu {

namespace {

std::string Pair(const engine::Vector2Int& value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

}  // namespace

const char* ToString(FrameType type) {
    switch (type) {
        case FrameType::Unknown: return "Unknown";
        case FrameType::WrapAppInfo: return "WrapAppInfo";
        case FrameType::Recommend: return "Recommend";
        case FrameType::SysWeather: return "SysWeather";
        case FrameType::SysTime: return "SysTime";
        case FrameType::SysMsgBox: return "SysMsgBox";
        case FrameType::SysWeekDay: return "SysWeekDay";
        case FrameType::SysBrightness: return "SysBrightness";
        case FrameType::SysVolume: return "SysVolume";
        case FrameType::SysSearch: return "SysSearch";
        case FrameType::SysPhotos: return "SysPhotos";
        case FrameType::SysDigitalPet: return "SysDigitalPet";
        case FrameType::SysRecommandWindow: return "SysRecommandWindow";
    }
    // Reached by a value cast from a number outside the enumeration, such as 99.
    return "Unknown";
}

FrameInfo::FrameInfo(std::shared_ptr<AppInfo> info) : frameType(FrameType::WrapAppInfo), appInfo(std::move(info)) {
    // Reads the member, because the parameter has been moved from. With a null entry the id stays
    // empty and the type is still WrapAppInfo.
    if (appInfo) idFrame = appInfo->packageName;
}

FrameInfo::FrameInfo(std::string id, FrameType type) : idFrame(std::move(id)), frameType(type) {}

std::string FrameInfo::ToString() const {
    // The qualified name is needed: inside the class, the member ToString hides the free function.
    return "idFrame=" + idFrame + ", name=" + name + ", frameType=" + dirudu::ToString(frameType) +
           ", position=" + Pair(position) + ", size=" + Pair(size);
}

FrameIDGenerator& FrameIDGenerator::Instance() {
    // Created on the first call; its counter starts at 0 in each process, so the first id is
    // 1000001 again.
    static FrameIDGenerator instance;
    return instance;
}

}  // namespace dirudu

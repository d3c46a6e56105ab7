#include "foundation/text/ZelvoTool.h"

#include "engine/app/Application.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {
namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

}  // namespace

std::string ZelvoTool::GetStreamingAssetsPath() {
    return "jar:file://" + engine::Application::dataPath() + "!/assets";
}

std::string ZelvoTool::GetZelvoResPath() { return "file:///storage/emulated/0/ZVResource"; }

std::string ZelvoTool::GetTimeByMSeconds(std::int64_t ms) {
    const auto value = static_cast<std::int32_t>(ms);
    const int hours = value / 3600000;
    const int secondsInHour = value / 1000 - hours * 3600;
    const int minutes = secondsInHour / 60;
    const int seconds = secondsInHour % 60;
    return StringUtility::Format("{0}:{1}:{2}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds));
}

}  // namespace dirudu

/*
 * Maps event names to handlers and runs those listed in a comma-separated string. The single
 * instance fills its table when first asked for, and Trigger then looks up each name in turn; most
 * handlers pass the event on through the bus or call one manager.
 */
#include "home/dialogs/tutorial/GuideNodeEventHelper.h"

#include "engine/app/Debug.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "sdk/input/ZVInput.h"
#include "ui/audio/BGMManager.h"

namespace dirudu {
namespace {

// Sends without a sender, and drops the event when there is no bus.
void Dispatch(const char* eventName, const std::any& param = {}) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(eventName, {}, param);
}

}  // namespace

GuideNodeEventHelper& GuideNodeEventHelper::Instance() {
    static GuideNodeEventHelper s_Instance;
    return s_Instance;
}

GuideNodeEventHelper::GuideNodeEventHelper() {
    const Handler resetView = [](const std::vector<std::string>&) { Dispatch(Constant::Event_Tutorial_ResetView); };
    EventDict["recent"] = resetView;
    EventDict["hello"] = resetView;
    EventDict["playbg"] = [](const std::vector<std::string>&) {
        if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Play("Tutorial_BG.mp3", 1.0f, 0.0f, 1.0f, true, false);
    };
    EventDict["showcontroller"] = [](const std::vector<std::string>&) { ZVInput::SetLaserVisualActive(true); };
    // The payload is a bool inside std::any, so a listener has to cast it to exactly that type.
    EventDict["showguideview"] = [](const std::vector<std::string>&) { Dispatch(Constant::Event_Tutorial_SwitchView, true); };
    EventDict["complete"] = [](const std::vector<std::string>&) {
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_home_complete");
    };
    EventDict["completeLaserShake"] = [](const std::vector<std::string>&) {
        engine::Debug::Log("[LaserShakeGuide] CompleteLaserShake");
        Dispatch(Constant::Event_Tutorial_LaserShake);
    };
}

void GuideNodeEventHelper::Trigger(const std::string& param) const {
    if (param.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = param.find(',', start);
        // For "playbg,complete" the first comma is at 6, giving "playbg"; the next search starts
        // at 7 and finds none, so the rest, "complete", is the last name. Names aren't trimmed, so
        // a space after a comma becomes part of the name, and a trailing comma yields an empty
        // name that is looked up too.
        const std::string name = param.substr(start, end == std::string::npos ? std::string::npos : end - start);
        engine::Debug::Log("[GuideNodeEventHelper] Trigger:" + name);
        const auto found = EventDict.find(name);
        if (found != EventDict.end()) found->second({});
        else engine::Debug::LogWarning("[GuideNodeEventHelper] Can not find the trigger event function:" + name);
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

}  // namespace dirudu

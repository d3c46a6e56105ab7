/*
 * Turns the JSON text of a bicycle channel notification into an action on the riding application.
 * Execute checks the name and body, then picks by "type". Begin data has its route read by the
 * current SharedRide and goes out as an event on the EventCenter, while a media state is handed
 * straight to the ride. Messages of another shape are dropped without effect.
 */
#include "apps/share/home/BicycleIMCommand.h"

#include <any>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/home/SharedRide.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "intake/JsonDepth.h"
#include "mvc/Notification.h"

namespace dirudu {

namespace {

void OnReciveBeginData(const nlohmann::json& payload, const BicycleIMCommand* sender) {
    ZVLogger::Info("BicycleIMCommand::OnReciveBeginData");
    const auto data = payload.find("data");
    // Both stay null unless the field is an object, so a missing "data", a missing field and a
    // wrong type all end in the one check below.
    const nlohmann::json* item = nullptr;
    const nlohmann::json* media = nullptr;
    if (data != payload.end() && data->is_object()) {
        if (const auto found = data->find("itemdata"); found != data->end() && found->is_object()) item = &*found;
        if (const auto found = data->find("mediadata"); found != data->end() && found->is_object()) media = &*found;
    }
    // The pointer returned points into `payload` and is good only while that lives; null stands
    // for a missing or non-numeric value.
    const auto number = [media](const char* key) -> const nlohmann::json* {
        if (!media) return nullptr;
        const auto found = media->find(key);
        return found != media->end() && found->is_number() ? &*found : nullptr;
    };
    const nlohmann::json* process = number("process");
    const nlohmann::json* playState = number("playstate");
    if (!item || !process || !playState) {
        ZVLogger::Error("[share] begin data without its route or media data: the ride is not opened");
        return;
    }
    SharedRide* ride = SharedRide::Current();
    // Without a current ride the route stays empty and is refused like an unreadable record.
    std::any route = ride ? ride->ReadRouteRecord(*item) : std::any();
    if (!route.has_value()) {
        ZVLogger::Error("[share] begin data whose route cannot be read: the ride is not opened");
        return;
    }
    const engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    // Listeners get route, position and play state in this order. An any_cast needs the exact
    // type, so keep float and int: "process" 1500 and "playstate" 1 arrive as 1500.0f and 1.
    bus->DispatchEvent(Constant::Event_Bicycle_Open, std::any(sender),
                       std::vector<std::any>{std::move(route), process->get<float>(), playState->get<int>()});
}

}  // namespace

void BicycleIMCommand::Execute(const mvc::Notification& notification) {
    if (notification.Name() != "IM_BICYCLE_CHANNEL_MSG") return;
    const std::string* body = notification.BodyAs<std::string>();
    if (!body) return;
    const nlohmann::json payload = intake::TryParseJson(*body);
    if (payload.is_discarded() || !payload.is_object()) return;
    const auto type = payload.find("type");
    if (type == payload.end() || !type->is_string()) return;
    if (type->get<std::string>() == k_Type_BeginData) {
        OnReciveBeginData(payload, this);
    } else if (type->get<std::string>() == k_Type_Media_State) {
        const auto data = payload.find("data");
        // Stricter than the begin data's play state: 1 passes, but 1.0 is parsed as a
        // floating-point number and ignored.
        if (data == payload.end() || !data->is_number_integer()) return;
        if (SharedRide* ride = SharedRide::Current()) ride->MediaPlayerState(data->get<int>());
    }
}

}  // namespace dirudu

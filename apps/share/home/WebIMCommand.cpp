/*
 * Builds and reads the address message of a web share. Execute drops a body that is not a JSON
 * object of the url type, and passes the address on to be written into the app info of the guest's
 * open share window.
 */
#include "apps/share/home/WebIMCommand.h"

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareWebMediator.h"
#include "framework/applist/AppInfo.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "intake/JsonDepth.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

// An ordered_json keeps the keys as inserted; a plain json would sort them and put "data" before
// "type".
std::string WebIMCommand::UrlBody(const std::string& url) {
    return nlohmann::ordered_json{{"type", k_Type_Url}, {"data", url}}.dump();
}

void WebIMCommand::Execute(const mvc::Notification& notification) {
    const std::string* body = notification.BodyAs<std::string>();
    if (!body) return;
    const nlohmann::json payload = intake::TryParseJson(*body);
    if (payload.is_discarded() || !payload.is_object()) return;
    const auto type = payload.find("type");
    if (type == payload.end() || !type->is_string() || type->get<std::string>() != k_Type_Url) return;
    const auto data = payload.find("data");
    // A missing or non-string "data" counts as an empty address, which then replaces the stored
    // one.
    UpdateShareLink(data != payload.end() && data->is_string() ? data->get<std::string>() : std::string());
}

void WebIMCommand::UpdateShareLink(const std::string& url) {
    ZVDebugger::Info("WebIMCommand::UpdateShareLlink: recieve share weburl {0}", url);
    if (!mvc::Facade::HasCore("ScreenShareModule")) return;
    const auto web = mvc::Facade::GetInstance("ScreenShareModule")->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    // Each link of this chain can be absent, for instance before the window is open; the address
    // is then dropped, not kept for later.
    if (!web || !web->m_MovableWidget || !web->m_MovableWidget->widgetContent) return;
    if (const auto& info = web->m_MovableWidget->widgetContent->RelatedAppInfo) info->url = url;
}

}  // namespace dirudu

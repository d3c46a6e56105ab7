#include "home/icons/rurir/RURirListCommands.h"

#include <any>
#include <memory>
#include <string>

#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

namespace {

std::shared_ptr<RURirAppInfoProxy> ListProxy() {
    auto proxy = FacadeRefer::RURirFacade()->RetrieveProxy<RURirAppInfoProxy>(RURirAppInfoProxy::NAME);
    if (!proxy) ZVLogger::Warning("[RURir] the list proxy is not registered");
    return proxy;
}

}  // namespace

void RURirAppsPullCommand::Execute(const mvc::Notification& notification) {
    const auto* type = std::any_cast<RURirAppLstType>(&notification.Body());
    if (!type) return;
    if (auto proxy = ListProxy()) proxy->PullAppLst(*type, false, std::string());
}

void RURirAppsSeachCommand::Execute(const mvc::Notification& notification) {
    std::string keyword;
    if (const auto* text = std::any_cast<std::string>(&notification.Body()))
        keyword = *text;
    else if (const auto* chars = std::any_cast<const char*>(&notification.Body()); chars && *chars)
        keyword = *chars;
    if (auto proxy = ListProxy()) proxy->PullAppLstImpl(RURirAppLstType::Search, keyword);
}

void RURirClearCommand::Execute(const mvc::Notification&) {
    if (auto proxy = ListProxy()) proxy->Clear();
}

}  // namespace dirudu

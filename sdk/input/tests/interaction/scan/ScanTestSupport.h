#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"

namespace dirudu::testing {

// The web-view module as the scanners reach it: the addresses its "search from home"
// notification carried. Registered on the module's facade while it lives.
class WebSearchRecorder : public mvc::Mediator {
public:
    static std::shared_ptr<WebSearchRecorder> Attach() {
        auto recorder = std::make_shared<WebSearchRecorder>();
        mvc::Facade::GetInstance("WebViewModule")->RegisterMediator(recorder);
        return recorder;
    }
    static void Detach() { mvc::Facade::RemoveCore("WebViewModule"); }

    WebSearchRecorder() : mvc::Mediator("WebSearchRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"Event_WebViewModule_SearchFromHome"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        const auto* body = std::any_cast<WebSearchFromHome>(&notification.Body());
        addresses.push_back(body ? body->address : "<no body>");
    }

    std::vector<std::string> addresses;
};

}  // namespace dirudu::testing

#pragma once
// The pieces of the web windows' tests: the phone's web service (by default without its browser, so
// that every display opens on the error page at once), the web window template, the "WEBVIEW_*" events
// as they are raised and a window content's message channel that records what it is sent.

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../AppWindowSupport.h"
#include "android/web/WebApplication2D.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchManager.h"
#include "framework/messages/MessageHandler.h"

namespace dirudu::testing {

struct WebEvent {
    std::string name;
    std::any sender;
    std::any param;
};

struct ContentMessage {
    std::string name;
    std::any body;
};

class RecordingContent : public MessageHandler::IHandler {
public:
    void HandleMessage(MessageHandler::Message& msg) override { messages.push_back({msg.Name(), msg.Body()}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& message : messages) names.push_back(message.name);
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& message : messages) count += message.name == name;
        return count;
    }
    std::vector<ContentMessage> messages;
};

class WebWindowFixture : public AppWindowFixture {
protected:
    void TearDown() override {
        WebLaunchManager::Dispose();
        AppWindowFixture::TearDown();
    }

    // With browser false the phone's web service has no browser to start.
    void StartWeb(bool browser = false, bool pixels = false) {
        if (!browser) m_PhoneOptions.browserBinary = m_Folder / "no-browser";
        StartWindows(true, pixels);
        WebApplication2D::RegisterTemplates();
        for (const char* name : {WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED})
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this](const std::any& sender, const EventCenter::Args& args) {
                    m_WebEvents.push_back({args.eventName, sender, args.param});
                }));
    }

    // Opens a display and runs frames until it is reported; nullptr when it is not.
    // Frames until the condition holds, for at most a generous minute: a real browser starts and
    // loads in real time, so no count of frames bounds it.
    bool UntilInRealTime(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Settle(1);
        return condition();
    }
    std::shared_ptr<IDisplayProxy> OpenDisplay(const std::string& key, int width = 640, int height = 360) {
        const std::size_t before = m_WebEvents.size();
        WebLaunchManager::Instance().OpenWebView(key, width, height);
        UntilInRealTime([&] { return m_WebEvents.size() > before; });
        if (m_WebEvents.size() <= before) return nullptr;
        auto* display = std::any_cast<std::shared_ptr<IDisplayProxy>>(&m_WebEvents.back().param);
        return display ? *display : nullptr;
    }

    std::shared_ptr<WebApplication2D> WindowOn(const std::shared_ptr<IDisplayProxy>& display) {
        return std::dynamic_pointer_cast<WebApplication2D>(
            Application2DManager::Instance()->StartApp<WebApplication2D>(display));
    }

    std::vector<WebEvent> m_WebEvents;
};

}  // namespace dirudu::testing

#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"

namespace dirudu {

class WebDisplayProxy;

// A bare web page: a web display of the phone's web service, of a key and size, shown on a quad of
// its own; its owner loads queries and hears pages start and finish. Main thread.
class AWebView : public engine::Behaviour, public MessageHandler::IHandler {
public:
    static constexpr const char* TEMPLATE = "WebView/AWebView";
    // The display's texture is made at this size whatever size was asked for.
    static constexpr int TEXTURE_WIDTH = 1920;
    static constexpr int TEXTURE_HEIGHT = 1080;

    class IWebEventListener {
    public:
        virtual ~IWebEventListener() = default;
        virtual void OnPageStarted(const std::string& url) = 0;
        virtual void OnPageFinished(const std::string& url) = 0;
    };

    static engine::Ref<AWebView> Create(const engine::Ref<engine::Transform>& parent, const std::string& packageName,
                                        int width, int height);
    static void RegisterTemplate();

    void Init(const std::string& packageName, int width, int height);
    // Met once the display has arrived.
    engine::WaitUntil WaitForInitialized();
    void SetWebEventListener(IWebEventListener* listener) { m_WebEventListener = listener; }
    void Search(const std::string& queryString);
    void HandleMessage(MessageHandler::Message& message) override;

    const std::shared_ptr<WebDisplayProxy>& display() const { return m_Display; }

    engine::Ref<engine::MeshRenderer> m_ScreenRenderer;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    class PageEvents;

    void OnDisplayAdded(const std::any& sender, const EventCenter::Args& args);
    void OnDisplayRemoved(const std::any&, const EventCenter::Args&) {}

    std::string m_PackageName;
    int m_Width = 0;
    int m_Height = 0;
    std::unique_ptr<MessageHandler> m_Handler;
    IWebEventListener* m_WebEventListener = nullptr;
    std::shared_ptr<WebDisplayProxy> m_Display;
    std::shared_ptr<PageEvents> m_PageEvents;
    engine::Ref<engine::Texture2D> m_Texture;
    bool m_Listening = false;
};

}  // namespace dirudu

#pragma once

#include <memory>
#include <string>

#include "android/IDisplayProxy.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class IWebPresentationListener;

// An in-memory web display for running web windows without the Android side: a search plays a
// scripted page load into the page listener. Nothing renders into it: its texture is a placeholder of
// its size, so that a window can be built on it. Main thread.
class WebDisplayProxySimulate : public IDisplayProxy, public std::enable_shared_from_this<WebDisplayProxySimulate> {
public:
    static constexpr const char* BAIDU_ICON = "/Modules/WebViewModule/Tests/Textures/favicon_baidu.png";
    static constexpr const char* YOUTUBE_ICON = "/Modules/WebViewModule/Tests/Textures/favicon_youtube.png";

    WebDisplayProxySimulate(int displayId, std::string name, int width, int height);
    ~WebDisplayProxySimulate() override;

    int GetDisplayId() override { return m_DisplayId; }
    int GetWidth() override { return m_Width; }
    int GetHeight() override { return m_Height; }
    int GetRotation() override { return 0; }
    // The placeholder's GL texture, made on first use; 0 where no renderer makes textures.
    int CreateTexture() override;
    // Throws std::logic_error: a simulated display is placed by its window alone.
    engine::Vector3 GetPosition() override;
    engine::Vector3 GetOrientation() override { return engine::Vector3(0.0f, 0.0f, 0.0f); }
    const std::string& GetName() const { return m_Name; }
    engine::Ref<engine::Texture2D> GetTexture() const { return m_Texture; }
    void Release();

    // Plays the scripted load of the query's page on the main-thread queue's object (nothing without
    // it): the icon and title of the "baidu" page when the query has "baidu" in it, else of "Youtube",
    // the start, progress from 0 to 100 over about ten seconds, the end, and five seconds later the
    // title "测试". The user-agent choice is ignored.
    void Search(const std::string& queryString, bool useMobileUserAgent);
    void SetWebPresentationCallback(std::weak_ptr<IWebPresentationListener> listener) { m_Listener = std::move(listener); }
    std::shared_ptr<IWebPresentationListener> Listener() const { return m_Listener.lock(); }

private:
    const int m_DisplayId;
    const std::string m_Name;
    const int m_Width;
    const int m_Height;
    engine::Ref<engine::Texture2D> m_Texture;
    std::uint32_t m_NativeTexture = 0;
    engine::RenderSystem* m_Renderer = nullptr;
    std::weak_ptr<IWebPresentationListener> m_Listener;
};

}  // namespace dirudu

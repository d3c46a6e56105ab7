/*
 * Stands in for a web display by playing a timed script of page events. Search starts the script
 * as a coroutine on the CallbackUtil object, and the script reports to whatever listener is set at
 * each step. Apart from that, CreateTexture and Release manage one native texture and the engine
 * texture wrapped around it, tied to the renderer that made them.
 */
#include "android/web/WebDisplayProxySimulate.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "android/web/IWebPresentationListener.h"
#include "android/web/WebFavicon.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

namespace {

// A missing file throws, which ends the script before its first report: the listener then gets no
// icon, title, start or end.
std::vector<std::uint8_t> ReadIcon(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Could not find file \"" + path + "\"");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Both parameters are taken by value because the coroutine outlives the call that starts it, and a
// reference to the caller's string could dangle after the first wait. The weak pointer lets the
// display die during the script; the remaining steps then find no listener and report nothing.
engine::Routine ScriptedLoad(std::weak_ptr<WebDisplayProxySimulate> display, std::string url) {
    // The listener is read at every step: a window may attach or detach meanwhile.
    auto listener = [display] {
        auto alive = display.lock();
        return alive ? alive->Listener() : nullptr;
    };
    const bool baidu = url.find("baidu") != std::string::npos;
    co_await engine::NextFrame{};
    const std::vector<std::uint8_t> bytes = ReadIcon(engine::Application::dataPath() +
                                                     (baidu ? WebDisplayProxySimulate::BAIDU_ICON
                                                            : WebDisplayProxySimulate::YOUTUBE_ICON));
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, false);
    texture->LoadImage(bytes);
    // The rect is read from the texture after LoadImage, since 1 x 1 is only the size it starts
    // with. The pivot 0.5, 0.5 is the centre.
    engine::Ref<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
    if (auto l = listener()) l->OnReceiveIcon(url, std::make_shared<WebFavicon>(sprite));
    co_await engine::NextFrame{};
    if (auto l = listener()) l->OnReceiveTitle(url, baidu ? "百度一下，你就知道" : "Youtube");
    if (auto l = listener()) l->OnPageStarted(url);
    float timer = 0.0f;
    // The timer grows by 0.1 per second, so 3.4 seconds in it is 0.34 and 34 is reported. The last
    // report depends on the frame length: from 0.98, a frame of 0.3 seconds leads to 1.01 and ends
    // the loop with 98 as the last value. The end of the page is therefore told by OnPageFinished
    // and not by a progress of 100.
    while (timer <= 1.0f) {
        if (auto l = listener()) l->OnProgressChanged(engine::Mathf::RoundToInt(timer * 100.0f));
        timer += engine::Time::deltaTime() * 0.1f;
        co_await engine::NextFrame{};
    }
    if (auto l = listener()) l->OnPageFinished(url);
    co_await engine::WaitForSeconds{5.0f};
    if (auto l = listener()) l->OnReceiveTitle(url, "测试");
}

}  // namespace

WebDisplayProxySimulate::WebDisplayProxySimulate(int displayId, std::string name, int width, int height)
    : m_DisplayId(displayId), m_Name(std::move(name)), m_Width(width), m_Height(height) {}

WebDisplayProxySimulate::~WebDisplayProxySimulate() { Release(); }

// Later calls return the same texture. A failed attempt returns 0 and stores nothing, so a call
// made once a renderer is there can still succeed.
int WebDisplayProxySimulate::CreateTexture() {
    if (m_NativeTexture != 0) return static_cast<int>(m_NativeTexture);
    engine::RenderSystem* renderer = engine::RenderSystem::Current();
    if (renderer == nullptr || renderer->isNull()) return 0;
    m_NativeTexture = renderer->backend().CreateNativeTexture(m_Width, m_Height);
    if (m_NativeTexture == 0) return 0;
    // Remembered because the native texture belongs to this renderer; Release compares it with the
    // current one before destroying anything there.
    m_Renderer = renderer;
    m_Texture = engine::Texture2D::CreateExternalTexture(m_Width, m_Height, engine::TextureFormat::RGBA32, false, true,
                                                         m_NativeTexture);
    return static_cast<int>(m_NativeTexture);
}

engine::Vector3 WebDisplayProxySimulate::GetPosition() {
    throw std::logic_error("The method or operation is not implemented.");
}

// The engine texture goes before the native one it wraps. All three fields are cleared, so a
// second call, such as the destructor's after an explicit Release, does nothing, and CreateTexture
// can start afresh.
void WebDisplayProxySimulate::Release() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
    // A texture of a renderer that has ended went with it.
    if (m_NativeTexture != 0 && engine::RenderSystem::Current() == m_Renderer && m_Renderer != nullptr)
        m_Renderer->backend().DestroyNativeTexture(m_NativeTexture);
    m_NativeTexture = 0;
    m_Renderer = nullptr;
}

void WebDisplayProxySimulate::Search(const std::string& queryString, bool) {
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) return;
    // The display must be owned by a shared_ptr, otherwise weak_from_this is empty and the script
    // runs without reaching a listener. Each search starts its own script and does not stop one
    // already running.
    host->StartCoroutine(ScriptedLoad(weak_from_this(), queryString));
}

}  // namespace dirudu

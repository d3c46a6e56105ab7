/*
 * Shows a web display as a flat screen in the scene and relays its page reports. RegisterTemplates
 * has to run before initModel, which instantiates the template, scales it and looks up the bar's
 * image. Reports change the stored title, address and bar, and go on as messages while a handler
 * is attached. Commands take the other way, through the display if it is a WebDisplayProxy; on
 * another display they do nothing.
 */
#include "android/web/WebApplication2D.h"

#include <fmt/format.h>

#include "android/ScreenTouch2.h"
#include "android/web/NativeWebPresentation.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/messages/MessageHandler.h"

namespace dirudu {

void WebApplication2D::RegisterTemplates() {
    engine::Templates::Register(SCREEN_TEMPLATE, [] {
        engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("WebView_Screen");
        screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        engine::Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        // The model's negative y scale turns the quad's back to the viewer.
        material->SetFloat("_Cull", static_cast<float>(engine::CullMode::Off));
        screen->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // As large as the quad and 0.001 deep, so that the flat screen has a body to hit.
        screen->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f, 1.0f, 0.001f));

        // The bar's space is a thousandth of the quad; y runs down the flipped model, so +0.49 is its foot.
        engine::Ref<engine::SceneObject> bar = engine::SceneObject::Create("ProgressBarUI", screen->transform());
        engine::Ref<engine::RectTransform> barRect = bar->AddComponent<engine::RectTransform>();
        bar->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        // Scaled by 0.001, this is as wide as the quad and 0.012 high. Around y = 0.49 it covers
        // 0.484 to 0.496, just inside the quad's edge at 0.5.
        barRect->SetSizeDelta({1000.0f, 12.0f});
        // The second negative y cancels the model's flip, so the bar isn't mirrored.
        barRect->SetLocalScale(engine::Vector3(0.001f, -0.001f, 1.0f));
        barRect->SetLocalPosition(engine::Vector3(0.0f, 0.49f, -0.001f));
        // initModel finds this object through PROGRESS_BAR_PATH, so the names here and that path
        // have to change together.
        engine::Ref<engine::SceneObject> fill = engine::SceneObject::Create("progressBar", bar->transform());
        engine::Ref<engine::RectTransform> fillRect = fill->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners and a zero size delta stretch the fill over the whole bar.
        fillRect->SetAnchorMin({0.0f, 0.0f});
        fillRect->SetAnchorMax({1.0f, 1.0f});
        fillRect->SetSizeDelta({0.0f, 0.0f});
        engine::Ref<engine::Image> image = fill->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.25f, 0.6f, 1.0f, 1.0f));
        // A filled image is cut off at its fill amount, so progress needs no change to the
        // rectangle.
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        image->SetFillAmount(0.0f);
        // Keeps the bar from catching rays meant for the page under it.
        image->SetRaycastTarget(false);
        return screen;
    });
}

WebApplication2D::WebApplication2D(std::shared_ptr<IDisplayProxy> proxy) : BaseApplication2D(std::move(proxy)) {}

void WebApplication2D::initModel() {
    ZVLogger::Info("[WebApplication2D] initModel: packageName = " + PackageName);
    model = engine::Templates::Instantiate(SCREEN_TEMPLATE);
    if (!model) return;
    model->SetName("Screen");
    const int width = Width();
    const int height = Height();
    // A height of 0 falls back to a square instead of dividing by zero. 640 x 360 gives 1.7778, a
    // screen one unit high.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const engine::Vector3 scale(aspect, -1.0f, 1.0f);
    model->transform()->SetLocalScale(scale);
    engine::Ref<ScreenTouch2> screenTouch = model->AddComponent<ScreenTouch2>();
    screenTouch->setDisplay(displayProxy);
    screenTouch->setTouchHandlerProxy(WebLaunchManager::SharedInstance());
    ZVLogger::Info(fmt::format("[WebApplication2D] initModel: scale = ({:.4f}, {:.4f}, {:.4f}), width = {}, height = {}",
                               scale.x, scale.y, scale.z, width, height));
    // Without the bar the image stays null, and the progress methods then do nothing.
    if (engine::Ref<engine::Transform> bar = model->transform()->Find(PROGRESS_BAR_PATH)) {
        m_ProgressBarImg = bar->sceneObject()->GetComponent<engine::Image>();
        bar->sceneObject()->SetActive(false);
    }
}

engine::Ref<engine::Material> WebApplication2D::getMaterial() {
    if (!model) return nullptr;
    engine::Ref<engine::MeshRenderer> renderer = model->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}

void WebApplication2D::Update() {
    BaseApplication2D::Update();
    // The web display needs its own step in the frame too, or a new page picture would not reach
    // the texture.
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy)) web->Update();
}

// Without a handler the message is dropped, not kept for later. Reports that come while detached
// still change the title, address and bar.
void WebApplication2D::Send(const char* name, std::any body) {
    if (m_Handler) m_Handler->SendMessage(name, std::move(body));
}

void WebApplication2D::OnReceiveTitle(const std::string& url, const std::string& title) {
    m_Title = title;
    // The body is a pair of two strings, and a receiver has to any_cast to exactly that type.
    Send(WEBVIEW_ON_RECEIVE_TITLE, std::make_pair(url, title));
}

void WebApplication2D::OnReceiveIcon(const std::string& url, const std::shared_ptr<WebFavicon>& icon) {
    Send(WEBVIEW_ON_RECEIVE_ICON, std::make_pair(url, icon));
}

void WebApplication2D::OnPageStarted(const std::string& url) {
    m_Url = url;
    Send(WEBVIEW_ON_PAGE_STARTED, url);
    ShowProgressBar(true);
    // Clears the full bar that the previous page's finish left behind.
    SetProgress(0);
}

void WebApplication2D::OnPageFinished(const std::string& url) {
    m_Url = url;
    Send(WEBVIEW_ON_PAGE_FINISHED, url);
    // Set here because the last progress report can be lower, such as 80.
    SetProgress(100);
    ShowProgressBar(false);
}

void WebApplication2D::OnProgressChanged(int newProgress) { SetProgress(newProgress); }

void WebApplication2D::SetProgress(int progress) {
    // Percent to fraction: 45 gives 0.45.
    if (m_ProgressBarImg) m_ProgressBarImg->SetFillAmount(static_cast<float>(progress) * 0.01f);
}

void WebApplication2D::ShowProgressBar(bool visible) {
    if (m_ProgressBarImg) m_ProgressBarImg->sceneObject()->SetActive(visible);
}

// The handler is borrowed and has to live until OnDetach. It is set before the callback, so the
// first report already finds it. shared_from_this requires that a shared_ptr owns the window by
// now.
void WebApplication2D::OnAttach(MessageHandler* handler) {
    m_Handler = handler;
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy))
        web->SetWebPresentationCallback(shared_from_this());
}

void WebApplication2D::OnDetach() {
    // A report that was queued earlier and still arrives finds no handler and sends nothing.
    m_Handler = nullptr;
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy)) web->SetWebPresentationCallback(nullptr);
}

void WebApplication2D::Pause() {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy)) web->Pause();
}

void WebApplication2D::Resume() {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy)) web->Resume();
}

// Goes to the display itself, whereas the navigation calls below go to its presentation.
void WebApplication2D::Search(const std::string& queryString, bool useMobileUserAgent) {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy)) web->Search(queryString, useMobileUserAgent);
}

void WebApplication2D::SetUseMobileUserAgent(bool flag) {
    // The presentation can be null; the flag is then dropped, not remembered.
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy))
        if (auto presentation = web->WebPresentation()) presentation->UseMobileUserAgent(flag);
}

void WebApplication2D::GoBack() {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy))
        if (auto presentation = web->WebPresentation()) presentation->GoBack();
}

void WebApplication2D::GoForward() {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy))
        if (auto presentation = web->WebPresentation()) presentation->GoForward();
}

void WebApplication2D::Refresh() {
    if (auto web = std::dynamic_pointer_cast<WebDisplayProxy>(displayProxy))
        if (auto presentation = web->WebPresentation()) presentation->Refresh();
}

// Null while there is no model, renderer or material.
engine::Ref<engine::Texture> WebApplication2D::GetMainTexture() {
    engine::Ref<engine::Material> material = getMaterial();
    return material ? material->mainTexture() : nullptr;
}

}  // namespace dirudu

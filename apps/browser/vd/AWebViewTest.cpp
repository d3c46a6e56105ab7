/*
 * Runs an AWebView from request to search in one coroutine. BuildScene registers the view's
 * template before it adds the component, because Run creates the view from that template.
 */
#include "apps/browser/vd/AWebViewTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

void AWebViewTest::BuildScene() {
    AWebView::RegisterTemplate();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("AWebViewTest");
    object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 2.0f));
    object->AddComponent<AWebViewTest>();
}

void AWebViewTest::Start() { StartCoroutine(Run()); }

engine::Routine AWebViewTest::Run() {
    CallbackUtil::Init();
    m_WebView = AWebView::Create(transform(), "webview.1", 1920, 1080);
    if (!m_WebView) co_return;
    // Set before the wait, so the listener is in place before the search starts a page.
    m_WebView->SetWebEventListener(this);
    co_await m_WebView->WaitForInitialized();
    // Checked again because the view may have gone while the routine was suspended.
    if (m_WebView) m_WebView->Search("hello");
}

void AWebViewTest::OnPageStarted(const std::string& url) { ZVLogger::Info("[AWebViewTest] OnPageStarted: " + url); }

void AWebViewTest::OnPageFinished(const std::string& url) { ZVLogger::Info("[AWebViewTest] OnPageFinished: " + url); }

}  // namespace dirudu

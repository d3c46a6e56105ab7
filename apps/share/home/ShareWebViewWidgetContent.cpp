/*
 * Fills a guest's share window with the shared picture and gives its two bars one common message
 * handler. Init sizes the window and builds the view. In the surround layout a pick-up hangs the
 * layout and the other web windows under the carried window, and the drop takes the layout out
 * again. Closing leaves the channel and, once no web window is open, resets the browser state,
 * which is shared through ShareBrowserState and may be absent.
 */
#include "apps/share/home/ShareWebViewWidgetContent.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/ui/ShareWebViewBars.h"
#include "apps/share/ui/UserShareView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/templates/Templates.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {

namespace {

// False also when there is no browser, so code behind a true result can use Get() without testing
// it again.
bool Around() {
    const ShareBrowserState::Browser* browser = ShareBrowserState::Get();
    return browser && browser->State() == ShareBrowserState::Browser::Around;
}

}  // namespace

ShareWebViewWidgetContent::ShareWebViewWidgetContent(std::shared_ptr<AppInfo> appInfo)
    : WidgetContent(std::move(appInfo)), m_Handler(std::make_shared<MessageHandler>(*this)) {}

void ShareWebViewWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    if (!widget) return;
    SetSize(kContentSize);
    widget->SetWidgetBarWidth(kBarWidth);
    engine::Templates::Instantiate(UserShareView::TemplateName, widget->transform());
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<ShareWebViewBarAdapterFactory>(m_Handler));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<ShareWebViewBottomAdapterFactory>(m_Handler));
}

void ShareWebViewWidgetContent::OnPickUp() {
    WidgetContent::OnPickUp();
    NativeAppInput::RaycastEnabled = false;
    if (!Around() || !RelatedWidget) return;
    // The whole ring moves with the window carried.
    if (const engine::Ref<MoveablePhysicsObject> physics = RelatedWidget->GetComponent<MoveablePhysicsObject>()) {
        physics->enableScale = false;
        physics->enableFarAndNear = false;
        physics->useWorldUpward = true;
    }
    const engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
    // The window changes parent first: if it still stood under the layout, hanging the layout
    // under it next would close a loop in the hierarchy.
    RelatedWidget->transform()->SetParent(home ? home->transform() : engine::Ref<engine::Transform>(), true);
    if (const engine::Ref<engine::Transform> layout = ShareBrowserState::Get()->LayoutTransform())
        layout->SetParent(RelatedWidget->transform(), true);
    // The carried window may be in this list itself and is skipped, since it cannot be its own
    // parent.
    for (const engine::Ref<MovableWidget>& other : WidgetManager::Instance().GetCurrentOpenedWebWidgetList())
        if (other && other.Get() != RelatedWidget.Get()) other->transform()->SetParent(RelatedWidget->transform(), true);
}

void ShareWebViewWidgetContent::OnDrop() {
    WidgetContent::OnDrop();
    // Comes before the null check, so a drop without a window still turns on again what the
    // pick-up turned off.
    NativeAppInput::RaycastEnabled = true;
    if (!RelatedWidget) return;
    if (Around()) {
        // The layout moves up to the window's own parent, so it no longer hangs under the window
        // when AllWidgetBeChild runs.
        if (const engine::Ref<engine::Transform> layout = ShareBrowserState::Get()->LayoutTransform())
            layout->SetParent(RelatedWidget->transform()->parent(), true);
        ShareBrowserState::Get()->AllWidgetBeChild();
    }
    if (const engine::Ref<engine::Rigidbody> body = RelatedWidget->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
}

void ShareWebViewWidgetContent::OnClose() {
    WidgetContent::OnClose();
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance(); share && share->InRoom()) share->LeaveChannel(nullptr);
    ShareBrowserState::Browser* browser = ShareBrowserState::Get();
    if (!browser) return;
    browser->CloseWebInLayout(RelatedWidget);
    // Counted after CloseWebInLayout; while other web windows remain open, the browser keeps its
    // state.
    if (WidgetManager::Instance().GetCurrentOpenedWebWidgetCount() == 0) {
        browser->SetOpeningWeb(false);
        browser->SetState(ShareBrowserState::Browser::Around);
    }
}

}  // namespace dirudu

/*
 * Hooks the browser into the shell's registries and into the share code. Factories for window
 * contents, the icon proxy and the web view module are stored under their keys and run when
 * something is asked for, while the share code gets an adapter and two callbacks. The adapter and
 * the callbacks keep no state of their own: they read and write the static members of
 * WebViewMediator, so each call sees the browser as it is at that moment. The ring of windows may
 * be absent at any of these calls, and each use of it tests for that first.
 */
#include "apps/browser/BrowserRegistrations.h"

#include "apps/browser/homepage/HomePageTemplates.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/LayoutTemplates.h"

#include "apps/browser/WebViewModule.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/vd/WebViewWidgetContent.h"
#include "apps/browser/controls/WebViewModeToggle.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebWindowTemplates.h"
#include "apps/browser/proxy/WebViewIconResourceProxy.h"
#include "apps/share/home/ShareBrowserState.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/collection/WidgetCollectHelper.h"
#include "home/shell/window/MovableWidget.h"


namespace dirudu {

namespace {

// The browser as a share's window sees it.
class ShareBrowser : public ShareBrowserState::Browser {
public:
    // Browser states cross this interface as the enum's plain numbers, so a value read here can be
    // handed back to SetState unchanged. The cast there checks no range: pass only numbers that
    // belong to a WebBrowserState.
    int State() const override { return static_cast<int>(WebViewMediator::CurrentWebBrowserState); }
    void SetState(int state) override { WebViewMediator::CurrentWebBrowserState = static_cast<WebBrowserState>(state); }
    int LastStateBeforeWaterfall() const override { return static_cast<int>(WebViewMediator::LastStateBeforeWaterfall); }
    void SetOpeningWeb(bool opening) override { WebViewMediator::isOpeningWeb = opening; }
    bool OneWebMax() const override { return WebViewMediator::isOneWebMax; }
    void SetOneWebMax(bool max) override { WebViewMediator::isOneWebMax = max; }
    // Without a ring there is no place to offer, and the answer is -1; the transform lookups
    // answer null in the same case, and the calls that return nothing do nothing.
    int GetBlankPosIndex() const override { return Layout() ? Layout()->GetBlankPosIndex() : -1; }
    engine::Ref<engine::Transform> GetTransformByIndex(int index) const override {
        return Layout() ? Layout()->GetTransformByIndex(index) : nullptr;
    }
    void MoveToFrontPos(bool usingGravity) override {
        if (Layout()) Layout()->MoveToFrontPos(usingGravity);
    }
    void OpenNewWeb(const engine::Ref<MovableWidget>& window, int index) override {
        if (Layout()) Layout()->OpenNewWeb(window, index);
    }
    void EnterLayout(const engine::Ref<MovableWidget>& window) override {
        if (Layout()) Layout()->EnterLayout(window);
    }
    void CloseWebInLayout(const engine::Ref<MovableWidget>& window) override {
        if (Layout()) Layout()->CloseWeb(window);
    }
    void EnterAroundLayout(bool immediate) override {
        if (Layout()) Layout()->EnterAroundLayout(immediate);
    }
    void AllWidgetBeChild() override {
        if (Layout()) Layout()->AllWidgetBeChild();
    }
    engine::Ref<engine::Transform> LayoutTransform() const override { return Layout() ? Layout()->transform() : nullptr; }
    void HidePlusDisplay() override {
        if (Layout()) Layout()->HidePlusDisplay();
    }
    void AvoidMaxWidget(const engine::Ref<MovableWidget>& window) override {
        if (Layout()) Layout()->AvoidMaxWidget(window);
    }
    void RefreshAddBtnDisplay() override {
        if (Layout()) Layout()->RefreshAddBtnDisplay();
    }
    // True says that the window has a browser bar and was given the state, not what the state is:
    // passing false to such a window still returns true. A null window, a window without a bar and
    // a bar of another type all end in a null pointer here and return false.
    bool ShareTipState(const engine::Ref<MovableWidget>& window, bool state) override {
        auto* bar = window ? dynamic_cast<WebViewWidgetBarUI*>(window->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).Get())
                           : nullptr;
        if (!bar) return false;
        bar->ShareTipState(state);
        return true;
    }
    // The toggle learns its window only after the template has built it, so code that runs during
    // the build must not count on moveableWidget. Null when the template yields no toggle.
    engine::Ref<engine::Transform> MakeModeToggle(const engine::Ref<engine::Transform>& parent,
                                                  const engine::Ref<MovableWidget>& window) override {
        engine::Ref<WebViewModeToggle> toggle = WebWindowTemplates::BuildModeToggle(parent);
        if (!toggle) return nullptr;
        toggle->moveableWidget = window;
        return toggle->transform();
    }

private:
    // Read afresh at each call instead of being kept, so the adapter can be registered before a
    // ring exists and follows a replaced one.
    static const engine::Ref<Layout5>& Layout() { return WebViewMediator::layout5; }
};

}  // namespace

// The two content names are lookup keys, so renaming one here means renaming it wherever a content
// is asked for by name. The lambdas capture nothing and may therefore outlive this call.
void BrowserRegistrations::Register() {
    const auto page = [](std::shared_ptr<AppInfo> info) { return std::make_shared<VODodIvorWidgetContent>(std::move(info)); };
    WidgetContentRegistry::Register("VODodIvorWidgetContent", page);
    WidgetContentRegistry::Register("WebViewWidgetContent",
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<WebViewWidgetContent>(std::move(info)); });
    IWebViewIconResourceProxy::RegisterFactory([] { return std::make_shared<WebViewIconResourceProxy>(); });
    ModuleRegistry::Register(WebViewModule::NAME, [] { return std::make_shared<WebViewModule>(); });
    // A collection of all windows arranges the browser's ring too.
    WidgetCollectHelper::RegisterWebLayoutHook(
        {[] { return WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around; },
         [] { return WebViewMediator::isOneWebMax; },
         [](bool immediate) {
             // A collection can be asked for while no ring exists; it then leaves the browser
             // alone.
             if (WebViewMediator::layout5) WebViewMediator::layout5->EnterAroundLayout(immediate);
         }});
    // An accepted shared ride takes the browser out of its waterfall.
    ShareBrowserState::Register([] { return WebViewMediator::CurrentWebBrowserState == WebBrowserState::Waterfall; });
    ShareBrowserState::RegisterBrowser(std::make_shared<ShareBrowser>());
    // A shared window closed at the end of its share leaves the ring, which closes up behind it.
    ShareBrowserState::RegisterCloseWeb([](const engine::Ref<MovableWidget>& window) {
        // The ring lets go of the window before the manager closes it, and the count is read after
        // both steps, so it tells what is left.
        if (WebViewMediator::layout5) WebViewMediator::layout5->CloseWeb(window);
        WidgetManager::Instance().CloseSimilarWebWidget(window);
        if (WidgetManager::Instance().GetCurrentOpenedWebWidgetCount() > 0) {
            // Only a browser that stands in its ring is arranged again. With one window left in
            // the Waterfall state, for example, the remaining window stays where it is.
            if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around && WebViewMediator::layout5)
                WebViewMediator::layout5->EnterAroundLayout(false);
        } else {
            // With a count of 0 the state falls back to Around whatever it was, so the waterfall
            // check registered above answers false from here on.
            WebViewMediator::isOpeningWeb = false;
            WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        }
    });
}

void BrowserRegistrations::RegisterTemplates() {
    XRWebViewTemplates::Register();
    WebWindowTemplates::Register();
    HomePageTemplates::Register();
    LayoutTemplates::Register();
}

}  // namespace dirudu

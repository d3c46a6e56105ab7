/*
 * Runs two web views against the simulated phone's web service and checks that a view accepts the
 * display of its own key, shows it at the asked size and closes it when destroyed. Displays arrive
 * and close over several frames, so the test runs frames until a condition holds instead of
 * checking at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "android/tests/web/WebWindowSupport.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "apps/browser/vd/AWebView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/events/EventCenter.h"
#include "phone/web/WebService.h"

namespace dirudu {
namespace {

// The display web view on the phone's web service (without a browser: its displays come, their
// pages never load).
class DisplayWebViewTest : public testing::WebWindowFixture {
protected:
    void SetUp() override {
        WebWindowFixture::SetUp();
        StartWeb();
        // AWebView::Create needs the template, so it is registered before a test makes its views.
        AWebView::RegisterTemplate();
    }
    // Looks the key up in the phone's own list of pages, so the closing is seen from the phone's
    // side and not from the view's.
    bool HasPage(const std::string& key) {
        for (const phone::WebPageInfo& page : Phone().Web().Pages())
            if (page.key == key) return true;
        return false;
    }
};

TEST_F(DisplayWebViewTest, AViewTakesOnlyTheDisplayOfItsKeyShowsItMillimetreAPixelAndClosesItWhenDestroyed) {
    engine::Ref<AWebView> view = AWebView::Create(nullptr, "webview.small", 1280, 720);
    engine::Ref<AWebView> other = AWebView::Create(nullptr, "webview.waiting", 640, 360);
    ASSERT_TRUE(view && other);
    ASSERT_TRUE(RunUntil([&] { return view->display() != nullptr; }, 600));
    EXPECT_EQ(view->display()->GetName(), "webview.small");

    // Another key's display leaves a view waiting.
    EventCenter::Instance()->DispatchEvent(WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, {},
                                           std::shared_ptr<IDisplayProxy>(view->display()));
    // By now the other view may hold its own display or none; either way it must not have taken
    // this one.
    EXPECT_NE(other->display(), view->display());

    // 1280 x 720 asked, a 1920 x 1080 texture on a quad of 1.28 x 0.72, turned top to bottom.
    const engine::Vector3 scale = view->m_ScreenRenderer->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.28f);
    EXPECT_FLOAT_EQ(scale.y, -0.72f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    const engine::Ref<engine::Texture> texture = view->m_ScreenRenderer->material()->mainTexture();
    if (texture) {  // a renderer makes textures
        EXPECT_EQ(texture->width(), AWebView::TEXTURE_WIDTH);
        EXPECT_EQ(texture->height(), AWebView::TEXTURE_HEIGHT);
    }

    // Checked before the view is destroyed, so that the page's later absence can only come from
    // the closing.
    ASSERT_TRUE(HasPage("webview.small"));
    // Both pages are open here; destroying one view must leave the page of the other in the
    // phone's list.
    engine::Object::Destroy(view->sceneObject());
    EXPECT_TRUE(RunUntil([&] { return !HasPage("webview.small"); }, 300)) << "the view's display is closed";
    EXPECT_TRUE(HasPage("webview.waiting")) << "only its own";
    engine::Object::Destroy(other->sceneObject());
    Settle();
}

}  // namespace
}  // namespace dirudu

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/browser/VODodIvor.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/native/NativeHandler.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/native/WebViewScreen3D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/PhoneLog.h"
#include "phone/web/WebService.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/ZVSessionParts.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"

namespace dirudu {
namespace {

using engine::Ref;

// A running session on the simulated glasses with the compositor, the loopback test pages and the
// phone's web views: an immersive page draws into the view's overlay on the phone's drawing thread.
class XRWebViewImmersiveTest : public testing::CompositorFixture {
protected:
    void SetUp() override {
        CompositorFixture::SetUp();
        MainThreadDispather::Initialize();
        m_Services = std::make_unique<ServicesServer>();
        ASSERT_TRUE(m_Services->LoadRoutes());
        ASSERT_TRUE(m_Services->Start(0));
        m_Handler = std::make_unique<NativeHandler>(NativeActivity::GetMainLooper());
        XRWebViewTemplates::Register();
        // The SDK's tracking answers head poses by time; a head turned and moved, so that a submitted
        // pose is told from the identity.
        Manager().Parts().NewTrackingSubsystem = ZVSessionParts::Own().NewTrackingSubsystem;
        Sim().AddPoseKeyframe(0, engine::Pose(engine::Vector3(0.1f, 0.2f, 0.3f), engine::Quaternion::Euler(0, 30, 0)));
        StartRig(false);
    }
    void TearDown() override {
        // What the phone saw tells why a page never reported.
        if (HasFailure())
            for (const std::string& line : m_Phone->Log().Lines()) std::fprintf(stderr, "phone: %s\n", line.c_str());
        if (m_View) engine::Object::DestroyImmediate(m_View->sceneObject());
        m_Handler.reset();
        m_Services.reset();
        CompositorFixture::TearDown();
    }

    // The browser works in real time: frames run, with the phone's threads and the render thread
    // keeping up, until the condition holds or a generous minute has gone.
    bool RunReal(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            m_Phone->Sync();
            Host.RunFrames(1);
            DrainRenderThread();
        }
        return condition();
    }
    phone::WebPageInfo ContainerPage() const {
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages())
            if (page.container) return page;
        return {};
    }
    // Until every step posted to the phone's main looper so far has run.
    void OnPhoneIdle() {
        std::shared_ptr<NativeHandler::WaitForPostExecution> wait = m_Handler->PostAsync([] {});
        ASSERT_TRUE(RunReal([&] { return !wait->keepWaiting(); }));
    }
    void Tap(const engine::Vector2& point) {
        m_View->OnTouch(point, 0, 0);
        m_View->OnTouch(point, 0, 1);
    }

    std::unique_ptr<ServicesServer> m_Services;
    std::unique_ptr<NativeHandler> m_Handler;
    Ref<VODodIvor> m_View;
};

TEST_F(XRWebViewImmersiveTest, AnImmersivePageSwitchesToTheOverlayWithTheDrawnPosesAndBackToTheFlatScreen) {
    m_View = VODodIvor::Create(nullptr, 320, 240, false);
    ASSERT_TRUE(m_View);
    m_View->transform()->SetPosition(engine::Vector3(0, 0, 2));
    m_View->LoadURL(m_Services->GetBaseUrl() + "/web/immersive.html", false);
    ASSERT_TRUE(RunReal([&] { return ContainerPage().title != "" && ContainerPage().pictures > 0; }));

    // A loaded machine's page may show before it takes taps: a tap that found nothing is repeated.
    bool entered = false;
    for (int tap = 0; tap < 6 && !entered; ++tap) {
        Tap({0.5f, 0.5f});
        entered = RunReal([&] { return m_View->IsEnterXR(); }, std::chrono::seconds(15));
    }
    ASSERT_TRUE(entered) << "the page's session started and the overlay's surface went to the container; switching "
                         << m_View->IsSwitching();
    EXPECT_FALSE(m_View->IsSwitching());
    EXPECT_FALSE(m_View->m_Screen2D->sceneObject()->activeSelf());
    EXPECT_TRUE(m_View->m_Screen3D->sceneObject()->activeSelf());
    EXPECT_FALSE(m_View->GetContentTexture()) << "no flat page while immersive";
    const Ref<ZVOverlay> overlay = m_View->m_Screen3D->Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_NE(overlay->GetSurfaceId(), 0u);

    // Each frame the page draws is submitted with the pose it pulled for that frame's time.
    ASSERT_TRUE(RunReal([&] {
        const auto update = Sim().swapchain().LastSurfaceUpdate(overlay->LayerId());
        return update && update->count >= 3;
    }));
    const std::optional<zvsim::SurfaceUpdate> update = Sim().swapchain().LastSurfaceUpdate(overlay->LayerId());
    ASSERT_TRUE(update);
    EXPECT_GT(update->index, 0);
    engine::Pose head;
    ASSERT_TRUE(ZVFrame::GetHeadPoseByTime(head, static_cast<std::uint64_t>(update->presentTime)));
    NativeMat4f expected;
    sdk::ConversionUtility::EnginePoseToApiPose(head, expected);
    const float* submitted = &update->transform.column0.X;
    const std::array<float, 16> wanted = expected.ToFloats();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(submitted[i], wanted[i], 1e-4f) << i;
    EXPECT_LT(wanted[0], 0.9f) << "the turned head's pose, not the identity";

    // A resize re-makes the flat texture but leaves the container alone; touches and the latch stop.
    const phone::WebPageInfo before = ContainerPage();
    const std::int32_t oldTexture = m_View->m_Screen2D->TextureId();
    m_View->SetSize(400, 300);
    EXPECT_NE(m_View->m_Screen2D->TextureId(), oldTexture);
    EXPECT_EQ(ContainerPage().width, before.width);
    EXPECT_EQ(ContainerPage().texture, before.texture);
    m_View->UpdateMeshShape();
    EXPECT_FALSE(m_View->m_Screen2D->sceneObject()->activeSelf());
    Tap({0.5f, 0.5f});
    OnPhoneIdle();
    EXPECT_TRUE(m_View->IsEnterXR()) << "a tap through the view does not reach an immersive page";

    // The page's own end of the session brings the flat screen back, even after the mesh update.
    bool ended = false;
    for (int tap = 0; tap < 6 && !ended; ++tap) {
        m_View->container()->UpdateTouchState({0.5f, 0.5f}, 0, 0);
        m_View->container()->UpdateTouchState({0.5f, 0.5f}, 0, 1);
        ended = RunReal([&] { return !m_View->IsEnterXR(); }, std::chrono::seconds(15));
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(m_View->m_Screen2D->sceneObject()->activeSelf());
    EXPECT_FALSE(m_View->m_Screen3D->sceneObject()->activeSelf());
    EXPECT_FALSE(m_View->m_Screen3D->Overlay());
    EXPECT_EQ(m_View->GetContentTexture(), m_View->m_Screen2D->MainTexture());
}

}  // namespace
}  // namespace dirudu

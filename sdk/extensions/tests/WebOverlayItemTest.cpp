#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "phone/Phone.h"
#include "phone/web/WebService.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"
#include "sdk/extensions/webbridge/AndroidWebViewPlayer.h"
#include "sdk/extensions/webbridge/WebOverlayItem.h"
#include "sdk/core/session/ZVSessionParts.h"
#include "zvapi/HostLink.h"

namespace dirudu {
namespace {

// A page filling its view with one button: red while flat; a tap enters its immersive session,
// where it turns green once it is handed a head pose and both eyes; the next tap leaves it.
const char* const kStereoPage =
    "data:text/html,<body style=\"margin:0\"><button id=\"b\" style=\"width:100vw;height:100vh;border:0;"
    "background:rgb(255,0,0)\"></button><script>let on=false;zvweb.onpose=p=>{if(on)b.style.background="
    "p.head.length==16&&p.eyes.length==2?'rgb(0,255,0)':'rgb(0,0,255)'};b.onpointerdown=()=>{on=!on;"
    "if(on)zvweb.enterImmersive();else{zvweb.exitImmersive();b.style.background='rgb(255,0,0)'}};</script></body>";

// The bridge end to end on the simulated phone: the phone's browser draws the page into the
// overlay's surface, the glasses' pane shows it, and the page's immersive session swaps the overlay.
class WebOverlayItemTest : public testing::CompositorFixture {
protected:
    void SetUp() override {
        CompositorFixture::SetUp();
        Sim().sink().KeepPictures(true);
        ZVDebugger::SetLogLevel(LogLevel::Info);
        // The SDK's own tracking, which predicts the times the web view draws for, on a clock
        // that moves one display period a frame.
        const ZVSessionParts own = ZVSessionParts::Own();
        Manager().Parts().NewTrackingSubsystem = own.NewTrackingSubsystem;
        Manager().Parts().FramePreUpdate = own.FramePreUpdate;
        zvsim::FollowHostFrames(Host, Sim());
        StartRig();
        // The head turns 20 degrees over a minute, so that each time has a pose of its own.
        const std::uint64_t now = Sim().Now();
        Sim().AddPoseKeyframe(now, engine::Pose::identity);
        Sim().AddPoseKeyframe(now + 60'000'000'000ull,
                              engine::Pose(engine::Vector3::zero, engine::Quaternion::Euler(0, 20, 0)));
        // The page 2 m ahead, 1.6 m x 0.9 m: the middle of both eyes.
        m_Overlay = AddOverlay("WebOverlay", {0, 0, 2}, {1.6f, 0.9f, 1}, [](ZVOverlay& overlay) {
            WebOverlayItem::ApplyOverlayAttributes(overlay, WebOverlayItem::WebState::Normal);
        });
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("WebOverlayItem");
        object->SetActive(false);
        Keep(object);
        Item = object->AddComponent<WebOverlayItem>();
        Item->m_WebOverlay = m_Overlay;
        Item->URL = kStereoPage;
        object->SetActive(true);
    }
    void TearDown() override {
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        Host.RemoveSystem("zvapi.clock");
        CompositorFixture::TearDown();
    }

    // Frames (each drawn to the pane) until done holds; false after the time limit.
    bool Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFramesInStep(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // The middle pixel of an eye in the last submitted pane (eyes of 32 x 16).
    static engine::Color32 Middle(int eye) {
        zvsim::Picture pane;
        if (!Sim().sink().LastPicture(pane) || pane.width < 64) return {};
        const std::uint8_t* p = pane.rgba.data() + (static_cast<std::size_t>(8) * pane.width + eye * 32 + 16) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Is(const engine::Color32& c, int r, int g, int b) {
        return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
    }
    bool BothEyes(int r, int g, int b) const { return Is(Middle(0), r, g, b) && Is(Middle(1), r, g, b); }

    // Taps the page's button until its session has switched (a loaded machine's page may not take
    // the first tap yet).
    bool TapUntil(const std::function<bool()>& switched) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            Item->Player()->UpdateTouchState({0.5f, 0.5f}, 0, true);
            Item->Player()->UpdateTouchState({0.5f, 0.5f}, 0, false);
            if (Until(switched, std::chrono::seconds(15))) return true;
        }
        return false;
    }
    bool Switched(bool immersive) const {
        engine::Ref<ZVOverlay> overlay = Item->m_WebOverlay;
        return overlay && !Item->IsInSwitchingMode() && overlay->is3DLayer == immersive &&
               overlay->externalSurfaceWidth == (immersive ? 3840 : 1920) && overlay->GetSurfaceId() != 0;
    }

    engine::Ref<WebOverlayItem> Item;

private:
    engine::Ref<ZVOverlay> m_Overlay;
};

TEST_F(WebOverlayItemTest, ThePageShowsFlatThenSideBySideWhileImmersiveAndEveryFrameCarriesThePoseOfItsTime) {
    ASSERT_TRUE(Until([&] { return BothEyes(255, 0, 0); })) << "the flat page in both eyes";
    ASSERT_TRUE(Item->Player());
    EXPECT_FALSE(Item->m_WebOverlay->is3DLayer);

    // The overlay's newest surface update is the pose the web view was handed for that frame's time.
    const auto updateCarriesItsPose = [&] {
        const std::optional<zvsim::SurfaceUpdate> update = Sim().swapchain().LastSurfaceUpdate(Item->m_WebOverlay->LayerId());
        if (!update || update->count < 3) return false;
        engine::Pose pose;
        if (!ZVFrame::GetHeadPoseByTime(pose, static_cast<std::uint64_t>(update->presentTime))) return false;
        NativeMat4f expected;
        sdk::ConversionUtility::EnginePoseToApiPose(pose, expected);
        const std::array<float, 16> want = expected.ToFloats();
        float got[16];
        static_assert(sizeof got == sizeof update->transform);
        std::memcpy(got, &update->transform, sizeof got);
        for (std::size_t i = 0; i < 16; ++i)
            if (std::abs(got[i] - want[i]) > 1e-4f) return false;
        return true;
    };
    EXPECT_TRUE(Until(updateCarriesItsPose, std::chrono::seconds(20)));

    ASSERT_TRUE(TapUntil([&] { return Switched(true); })) << "the immersive session swaps in the stereo overlay";
    const WebOverlayItem::WebState mode = WebOverlayItem::WebState::XRMode;
    EXPECT_EQ(Item->m_WebOverlay->sourceUVRect[0], engine::Rect(0, 0, 0.5f, 1)) << WebOverlayItem::Name(mode);
    EXPECT_EQ(Item->m_WebOverlay->sourceUVRect[1], engine::Rect(0.5f, 0, 0.5f, 1));
    EXPECT_TRUE(Until([&] { return BothEyes(0, 255, 0); })) << "each eye shows its half of the stereo page";
    EXPECT_TRUE(Until(updateCarriesItsPose, std::chrono::seconds(20))) << "the new overlay's frames too";

    ASSERT_TRUE(TapUntil([&] { return Switched(false); })) << "leaving returns to the flat overlay";
    EXPECT_TRUE(Until([&] { return BothEyes(255, 0, 0); }));

    bool closed = false;
    Item->OnClose.Subscribe([&] { closed = true; });
    Item->Close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Until([&] {
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages())
            if (page.container) return false;
        return true;
    })) << "the web view's page is closed";
}

TEST_F(WebOverlayItemTest, OverlayAttributesOfEachStateAndNoneOfAnUnknownOne) {
    engine::Ref<ZVOverlay> overlay = Item->m_WebOverlay;
    EXPECT_FALSE(WebOverlayItem::ApplyOverlayAttributes(*overlay, static_cast<WebOverlayItem::WebState>(5)));
    EXPECT_EQ(overlay->externalSurfaceWidth, 1920) << "an unknown state changes nothing";
    ASSERT_TRUE(WebOverlayItem::ApplyOverlayAttributes(*overlay, WebOverlayItem::WebState::XRMode));
    EXPECT_EQ(overlay->externalSurfaceWidth, 3840);
    EXPECT_EQ(overlay->externalSurfaceHeight, 1080);
    EXPECT_TRUE(overlay->isExternalSurface);
    EXPECT_TRUE(overlay->is3DLayer);
    Item->Reset(WebOverlayItem::WebState::Normal);
    EXPECT_EQ(overlay->externalSurfaceWidth, 1920);
    EXPECT_FALSE(overlay->is3DLayer);
    EXPECT_EQ(overlay->sourceUVRect[1], engine::Rect(0, 0, 1, 1));
}

}  // namespace
}  // namespace dirudu

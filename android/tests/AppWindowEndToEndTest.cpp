/*
 * Follows one tap all the way round: from a touch on the window's model to the paint app on the
 * phone's display, and back as a changed pixel in the window's texture. OnPhone and OnWindow read
 * the same pixel at the two ends of that path, so a failure shows which half broke.
 */
#include "AppWindowSupport.h"
#include "android/ScreenTouch2.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Texture2D.h"
#include "phone/display/LaunchService.h"

namespace dirudu {
namespace {

constexpr const char* kPaint = "com.example.puzzle";  // its kind is the paint surface

class AppWindowEndToEndTest : public testing::AppWindowFixture {
protected:
    // The all-zero default is neither White nor Ink, since Ink asks for alpha 255. A read without
    // a picture therefore passes neither check, and RunUntil goes on waiting.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool White() const { return r == 255 && g == 255 && b == 255; }
        bool Ink() const { return a == 255 && r < 100 && g < 100 && b < 100; }
    };
    // A pixel of the display's picture on the phone, top row first.
    Pixel OnPhone(int display, int x, int y) {
        Phone().Sync();
        auto picture = Phone().Launcher().Picture(display);
        if (!picture) return {};
        // Four bytes per pixel, row by row: (540, 960) at a width of 1080 starts at byte (960 *
        // 1080 + 540) * 4 = 4149360. The caller keeps x and y inside the picture.
        const std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(y) * picture->width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The same pixel of the window's texture, read back from the GPU (its first row is the display's top).
    static Pixel OnWindow(const BaseApplication2D& window, int x, int y) {
        engine::AsyncGPUReadbackRequest request = engine::AsyncGPUReadback::Request(window.Screen());
        request.WaitForCompletion();
        if (request.hasError()) return {};
        const std::uint8_t* p = &request.GetData()[(static_cast<std::size_t>(y) * request.width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(AppWindowEndToEndTest, ATapOnTheWindowsCentreMarksThePaintAppAtTheDisplaysCentre) {
    StartWindows(true, true);
    ASSERT_TRUE(Launch(kPaint, 1080, 1920));
    std::shared_ptr<BaseApplication2D> window = WindowOf(1);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Screen()) << "the display's texture is on the window";
    // Moves the window off the origin, so that the touch hits the centre only by going through
    // TransformPoint. The local point (0, 0, 0) corresponds to pixel (540, 960) of the 1080 by
    // 1920 display.
    window->Model()->transform()->SetPosition(engine::Vector3(0.2f, 1.5f, 2.0f));
    // The centre must be white before the tap, so that ink found there later can be put down to
    // the tap.
    ASSERT_TRUE(RunUntil([&] { return OnWindow(*window, 540, 960).White(); })) << "the app's blank surface";

    engine::Ref<ScreenTouch2> screen = window->Model()->GetComponent<ScreenTouch2>();
    screen->touch(window->Model()->transform()->TransformPoint(engine::Vector3(0, 0, 0)), false);
    screen->touchUp();
    ASSERT_TRUE(RunUntil([&] { return OnPhone(1, 540, 960).Ink(); })) << "the touch reached the app at (540, 960)";
    EXPECT_TRUE(OnPhone(1, 100, 100).White());
    ASSERT_TRUE(RunUntil([&] { return OnWindow(*window, 540, 960).Ink(); })) << "and the window shows the mark";
    EXPECT_TRUE(OnWindow(*window, 100, 100).White());
    EXPECT_NE(Phone().Control().VirtualDisplays().front().texture, 0u);
}

}  // namespace
}  // namespace dirudu

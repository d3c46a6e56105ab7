/*
 * Checks canvas scaling, the drawing order and depth of graphics, alpha passed down through
 * groups, and how events treat their listeners. Canvas size, scale and depth are worked out while
 * the host runs a frame, so these tests change a setting, run one frame and then read. The
 * raycastable list and the inherited alpha are read right after a change, with no frame between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace {

using uitest::ExpectRect;
using uitest::MakeRect;

TEST(CanvasTest, AScreenCanvasFillsTheScreenAtItsScale)
{
    Host host;
    auto root = MakeRect("Canvas");
    auto canvas = root->sceneObject()->AddComponent<Canvas>();
    auto scaler = root->sceneObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({960, 540});
    host.RunFrames(1);
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float scale = w / 960.0f; // matching the width
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5);
    // The rect is measured in canvas units around a centred pivot, the position in screen pixels.
    // On a 1920 x 1080 screen the scale would be 2, the rect (-480, -270, 960, 540) and the
    // position (960, 540).
    ExpectRect(root->rect(), {-w / scale / 2, -h / scale / 2, w / scale, h / scale});
    uitest::ExpectVec(root->position(), {w / 2, h / 2, 0});
    // Matching the height instead, and the blend of both in log space.
    scaler->SetMatchWidthOrHeight(1.0f);
    host.RunFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), h / 540.0f, 1e-5);
    // Chosen so that the width ratio is 1 and the height ratio is 4 on any screen size. Halfway in
    // log space gives 2^((0 + 2) / 2) = 2, where a linear blend would give 2.5.
    scaler->SetReferenceResolution({w, h / 4});
    scaler->SetMatchWidthOrHeight(0.5f);
    host.RunFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4) << "sqrt(1 * 4)";
}

TEST(CanvasTest, GraphicsAreRegisteredInDrawingOrderWithDepths)
{
    Host host;
    auto root = MakeRect("Canvas");
    auto canvas = root->sceneObject()->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto a = MakeRect("A", root)->sceneObject()->AddComponent<Image>();
    auto b = MakeRect("B", root)->sceneObject()->AddComponent<Image>();
    auto child = MakeRect("A1", a->transform())->sceneObject()->AddComponent<Image>();
    EXPECT_EQ(a->depth(), -1) << "not drawn yet";
    host.RunFrames(1);
    // Depth counts parents before their children and siblings in order, so A1 comes before B
    // although it was created later.
    EXPECT_EQ(a->depth(), 0);
    EXPECT_EQ(child->depth(), 1);
    EXPECT_EQ(b->depth(), 2);
    // Moving B to the front changes the order to B, A, A1; the registry shows it after the next
    // frame.
    b->transform()->SetAsFirstSibling();
    host.RunFrames(1);
    const auto& list = GraphicRegistry::GetGraphicsForCanvas(canvas);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0] == b);
    EXPECT_TRUE(list[1] == a);
    EXPECT_TRUE(list[2] == child);
    // Switched off, a graphic leaves the registry and its depth is gone.
    a->SetEnabled(false);
    host.RunFrames(1);
    EXPECT_EQ(a->depth(), -1);
    // Disabling A takes out just that graphic; its child A1 stays registered beside B.
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(canvas).size(), 2u);
    // Not a raycast target: drawn, but not raycastable.
    child->SetRaycastTarget(false);
    EXPECT_EQ(GraphicRegistry::GetRaycastableGraphicsForCanvas(canvas).size(), 1u);
}

TEST(CanvasTest, CanvasGroupsMultiplyAlphaUnlessIgnoringParents)
{
    Host host;
    auto root = MakeRect("Root");
    root->sceneObject()->AddComponent<Canvas>();
    root->sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto mid = MakeRect("Mid", root);
    auto group = mid->sceneObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto image = MakeRect("Image", mid)->sceneObject()->AddComponent<Image>();
    // Both groups count: 0.5 * 0.5 = 0.25. Ignoring parent groups below cuts the root's factor and
    // leaves the group's own 0.5.
    EXPECT_NEAR(image->canvasRenderer()->GetInheritedAlpha(), 0.25f, 1e-6);
    group->SetIgnoreParentGroups(true);
    EXPECT_NEAR(image->canvasRenderer()->GetInheritedAlpha(), 0.5f, 1e-6);
    group->SetEnabled(false);
    EXPECT_NEAR(image->canvasRenderer()->GetInheritedAlpha(), 0.5f, 1e-6);
}

// Persistent listeners and those added at run time are kept apart: RemoveAllListeners clears the
// second kind only.
TEST(UIEventTest, RemovingAllListenersKeepsTheTemplatesOnes)
{
    UIEvent<float> changed;
    std::vector<std::string> calls;
    changed.AddPersistentListener([&](float) { calls.push_back("template"); });
    const EventToken runtime = changed.AddListener([&](float) { calls.push_back("runtime"); });
    // Placed between two working listeners, so the entry from the one after it shows that an
    // exception does not end the round of calls.
    changed.AddListener([&](float) { throw std::runtime_error("listener failed"); });
    changed.AddListener([&](float) { calls.push_back("after"); });
    Host host; // the failing listener is logged through the host's log
    changed.Invoke(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "runtime", "after"}));
    // The token from AddListener removes that one listener, and true confirms it was found. The
    // failing listener and the last one are left for RemoveAllListeners.
    EXPECT_TRUE(changed.RemoveListener(runtime));
    changed.RemoveAllListeners();
    calls.clear();
    changed.Invoke(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
    EXPECT_EQ(changed.GetPersistentEventCount(), 1);
}

} // namespace
} // namespace engine

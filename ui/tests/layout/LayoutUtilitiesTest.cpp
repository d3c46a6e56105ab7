/*
 * Runs the layout helper components inside a simulated engine host and checks the sizes, positions
 * and timings they produce. Each test builds its scene objects, sets the component's public
 * fields, then steps the host or calls the trigger directly, since some effects come with a frame
 * and others at once. The expected numbers depend on that sequence, above all where timers are
 * counted in steps.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "ui/layout/AdjustToMaxRectTransformSize.h"
#include "ui/layout/AdjustToTargetRectTransform.h"
#include "ui/layout/DelayActiveObjects.h"
#include "ui/layout/DelayRefreshLayoutGroup.h"
#include "ui/layout/DontRePlayAnimateOnEnable.h"
#include "ui/layout/ImageSwitcher.h"
#include "ui/layout/RadialLayout.h"
#include "ui/layout/RadialLayoutHandle.h"
#include "ui/layout/RectTransformCollider.h"
#include "ui/layout/RectTransformForceRebuildOnChange.h"
#include "ui/layout/SpriteAdjustRectTransform.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// The size goes in as sizeDelta and is read back through rect(); the two agree while the anchors
// coincide, and no test here moves them.
Ref<RectTransform> Rect(const std::string& name, Vector2 size, const Ref<engine::Transform>& parent = nullptr) {
    Ref<RectTransform> rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// A layout group that counts its horizontal layout passes.
class CountingLayoutGroup : public engine::HorizontalLayoutGroup {
public:
    void SetLayoutHorizontal() override {
        ++passes;
        engine::HorizontalLayoutGroup::SetLayoutHorizontal();
    }
    int passes = 0;
};

class LayoutUtilitiesTest : public ::testing::Test {
protected:
    // gtest constructs the fixture anew for each test. The host is declared first and is therefore
    // destroyed after the log capture.
    engine::Host m_Host;
    engine::testing::LogCapture m_Log;
};

TEST_F(LayoutUtilitiesTest, ARectangleTakesTheLargestOfItsRectanglesPlusOffsets) {
    struct Case {
        std::vector<float> widths;
        bool ownScale;
        float expected;
    };
    // The largest width plus the offset is divided by the rectangle's own scale of 2 when ownScale
    // is set: (180 + 20) / 2 = 100, and 200 without it. With nothing to measure, the offset alone
    // gives 20 / 2 = 10.
    const Case cases[] = {{{100.0f, 180.0f}, true, 100.0f}, {{100.0f, 180.0f}, false, 200.0f}, {{}, true, 10.0f}};
    for (const Case& c : cases) {
        Ref<RectTransform> self = Rect("Self", {1.0f, 1.0f});
        self->SetLocalScale({2.0f, 2.0f, 1.0f});
        Ref<AdjustToMaxRectTransformSize> adjust = self->sceneObject()->AddComponent<AdjustToMaxRectTransformSize>();
        adjust->adjustWidth = true;
        adjust->widthOffset = 20.0f;
        adjust->caculateSelfScale = c.ownScale;
        // The null entry must be skipped; in the third case it is the sole entry.
        adjust->rectTransformArr.push_back(nullptr);
        for (float width : c.widths) adjust->rectTransformArr.push_back(Rect("Measured", {width, 30.0f}));
        m_Host.RunFrames(1);
        EXPECT_FLOAT_EQ(self->rect().width, c.expected);
        EXPECT_FLOAT_EQ(self->rect().height, 1.0f) << "the height is left alone";
    }

    Ref<RectTransform> follower = Rect("Follower", {1.0f, 1.0f});
    Ref<AdjustToTargetRectTransform> toTarget = follower->sceneObject()->AddComponent<AdjustToTargetRectTransform>();
    toTarget->targetTF = Rect("Target", {50.0f, 60.0f});
    toTarget->adjustHeight = true;
    toTarget->heightOffset = 4.0f;
    m_Host.RunFrames(1);
    EXPECT_FLOAT_EQ(follower->rect().height, 64.0f);
}

TEST_F(LayoutUtilitiesTest, SizingWithoutARectangleLogsAndSwitchesOff) {
    // No frame runs before the checks, so the components have to notice the missing RectTransform
    // and disable themselves while being added.
    Ref<engine::Behaviour> toMax = SceneObject::Create("Plain")->AddComponent<AdjustToMaxRectTransformSize>();
    Ref<engine::Behaviour> toTarget = SceneObject::Create("Plain")->AddComponent<AdjustToTargetRectTransform>();
    EXPECT_FALSE(toMax->enabled());
    EXPECT_FALSE(toTarget->enabled());
    EXPECT_TRUE(m_Log.Contains(engine::LogType::Error, "Find No RectTransform !"));
}

TEST_F(LayoutUtilitiesTest, CollidersAndSpritesFollowTheirRectangles) {
    Ref<RectTransform> once = Rect("Once", {30.0f, 40.0f});
    Ref<engine::BoxCollider> box = once->sceneObject()->AddComponent<engine::BoxCollider>();
    // The depth of 5 lets the checks tell that resizing replaces x and y but keeps z.
    box->SetSize({1.0f, 1.0f, 5.0f});
    once->sceneObject()->AddComponent<RectTransformCollider>()->updateOnlyOnce = true;
    m_Host.RunFrames(1);
    EXPECT_EQ(box->size(), engine::Vector3(30.0f, 40.0f, 5.0f));
    once->SetSizeDelta({70.0f, 80.0f});
    m_Host.RunFrames(2);
    EXPECT_EQ(box->size(), engine::Vector3(30.0f, 40.0f, 5.0f)) << "sized in its first frame only";

    Ref<engine::SpriteRenderer> sprite = SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    Ref<SpriteAdjustRectTransform> adjust = sprite->sceneObject()->AddComponent<SpriteAdjustRectTransform>();
    // The sprite follows the rectangle resized above, now 70 x 80. At 100 rectangle units to one
    // sprite unit that makes 0.7 x 0.8.
    adjust->targetRectTransform = once;
    m_Host.RunFrames(1);
    EXPECT_FLOAT_EQ(sprite->size().x, 0.7f);
    EXPECT_FLOAT_EQ(sprite->size().y, 0.8f);
}

TEST_F(LayoutUtilitiesTest, LayoutsAreRebuiltOnASizeChangeAndAfterADelay) {
    // Returns the second child, whose place depends on the first child's width; the caller reaches
    // the group through parent().
    const auto group = [](const std::string& name) {
        Ref<RectTransform> rect = Rect(name, {200.0f, 20.0f});
        rect->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
        Rect("A", {50.0f, 20.0f}, rect);
        Ref<RectTransform> second = Rect("B", {50.0f, 20.0f}, rect);
        return second;
    };
    Ref<RectTransform> rebuiltOnChange = group("OnChange");
    Ref<RectTransform> watcher = Rect("Watcher", {10.0f, 10.0f});
    watcher->sceneObject()->AddComponent<RectTransformForceRebuildOnChange>()->forceRebuildTarget =
        rebuiltOnChange->parent().As<RectTransform>();
    // No frame runs between this reading and the check, so the move has to come from the watcher's
    // size change itself.
    const float before = rebuiltOnChange->localPosition().x;
    watcher->SetSizeDelta({20.0f, 20.0f});
    EXPECT_NE(rebuiltOnChange->localPosition().x, before) << "rebuilt at once";

    // The engine lays out dirty layouts itself, so the forced rebuilds are counted.
    Ref<RectTransform> delayed = Rect("Delayed", {200.0f, 20.0f});
    Ref<CountingLayoutGroup> counted = delayed->sceneObject()->AddComponent<CountingLayoutGroup>();
    Rect("A", {50.0f, 20.0f}, delayed);
    delayed->sceneObject()->AddComponent<DelayRefreshLayoutGroup>();
    m_Host.Step(0.1f);  // it starts here
    // The first frame may include the engine's own layout passes, so later checks count from this
    // value and not from zero.
    const int settled = counted->passes;
    // 0.15 s after the start is short of the delay; the next step reaches 0.25 s and brings one
    // extra pass.
    m_Host.Step(0.15f);
    EXPECT_EQ(counted->passes, settled);
    m_Host.Step(0.1f);
    EXPECT_EQ(counted->passes, settled + 1) << "0.2 s after its start";
    // Nineteen steps make 4.75 s since the delayed pass, still under the interval; the twentieth
    // completes 5 s.
    for (int i = 0; i < 19; ++i) m_Host.Step(0.25f);
    EXPECT_EQ(counted->passes, settled + 1);
    m_Host.Step(0.25f);
    EXPECT_EQ(counted->passes, settled + 2) << "then every 5 s";
}

TEST_F(LayoutUtilitiesTest, ObjectsAreActivatedOneByOne) {
    std::vector<Ref<SceneObject>> objects;
    Ref<DelayActiveObjects> delay = SceneObject::Create("Delay")->AddComponent<DelayActiveObjects>();
    for (int i = 0; i < 3; ++i) {
        objects.push_back(SceneObject::Create("Object"));
        objects.back()->SetActive(false);
        delay->objectsToActive.push_back(objects.back());
    }
    // The component's list becomes first, null, second, third, while objects keeps its three
    // entries, so the indexes below still match real objects.
    delay->objectsToActive.insert(delay->objectsToActive.begin() + 1, nullptr);
    // -1 marks an object not yet seen active. The last one is due around frame 82, within the 100
    // frames run.
    std::vector<int> activatedAtFrame(3, -1);
    for (int frame = 1; frame <= 100; ++frame) {
        m_Host.Step(0.1f);
        for (int i = 0; i < 3; ++i)
            if (activatedAtFrame[i] < 0 && objects[i]->activeSelf()) activatedAtFrame[i] = frame;
    }
    // The first frame starts it; each object follows 2 s (20 frames) after the one before.
    EXPECT_EQ(activatedAtFrame[1] - activatedAtFrame[0], 40) << "a null entry also waits its turn";
    EXPECT_EQ(activatedAtFrame[2] - activatedAtFrame[1], 20);
    // The tolerance admits frames 21 to 23: summed steps of 0.1 s are not exact in floating point
    // and may cross the 2 s limit a frame late.
    EXPECT_NEAR(activatedAtFrame[0], 22, 1);
}

TEST_F(LayoutUtilitiesTest, AnAnimationShownAgainGoesOnWhereItStopped) {
    Ref<engine::AnimationClip> clip = engine::Object::New<engine::AnimationClip>();
    // The curve rises from 0 to 1 in one second, so x equals the normalized time within a loop.
    clip->SetCurve("", "localPosition.x", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clip->SetWrapMode(engine::WrapMode::Loop);
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Spin", clip);
    Ref<SceneObject> object = SceneObject::Create("Animated");
    object->SetActive(false);
    object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    Ref<DontRePlayAnimateOnEnable> keep = object->AddComponent<DontRePlayAnimateOnEnable>();
    object->SetActive(true);
    for (int i = 0; i < 4; ++i) m_Host.Step(0.1f);
    EXPECT_NEAR(keep->animateTime(), 0.4f, 1e-3f);
    object->SetActive(false);
    // Hidden time must not count: the clip resumes at 0.4, not at 0.9, nor at 0 as after a
    // restart.
    m_Host.Step(0.5f);
    object->SetActive(true);
    EXPECT_NEAR(object->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-3f);
    // One more step must reach 0.5, which shows that the clip plays on and does not just hold the
    // restored pose.
    m_Host.Step(0.1f);
    EXPECT_NEAR(object->transform()->localPosition().x, 0.5f, 1e-3f);
}

TEST_F(LayoutUtilitiesTest, AnImageSwitcherCyclesItsPicturesAtItsParentsHeight) {
    const auto sprite = [](int width, int height) {
        return engine::Sprite::Create(engine::Object::New<engine::Texture2D>(width, height),
                                      engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
    };
    Ref<RectTransform> parent = Rect("Bar", {300.0f, 50.0f});
    Ref<RectTransform> own = Rect("Switch", {10.0f, 50.0f}, parent);
    // Kept inactive until the sprites are assigned, so the switcher finds its list filled when it
    // is enabled.
    own->sceneObject()->SetActive(false);
    own->sceneObject()->AddComponent<engine::Image>();
    Ref<ImageSwitcher> switcher = own->sceneObject()->AddComponent<ImageSwitcher>();
    switcher->sprites = {sprite(200, 100), sprite(50, 50), sprite(25, 50)};
    own->sceneObject()->SetActive(true);
    m_Host.RunFrames(1);
    EXPECT_FLOAT_EQ(own->rect().width, 100.0f);
    // Each picture keeps its proportions at a height of 50: 50 * 50 / 50 = 50, 50 * 25 / 50 = 25,
    // then 50 * 200 / 100 = 100 after wrapping to the first.
    const float widths[] = {50.0f, 25.0f, 100.0f};
    for (int i = 0; i < 3; ++i) {
        // The test adds no button itself; it relies on one being there once the switcher has been
        // added.
        own->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_EQ(switcher->curIndex, (i + 1) % 3);
        EXPECT_EQ(own->GetComponent<engine::Image>()->sprite(), switcher->sprites[static_cast<std::size_t>(switcher->curIndex)]);
        EXPECT_FLOAT_EQ(own->rect().width, widths[i]);
    }
}

TEST_F(LayoutUtilitiesTest, ARadialLayoutGetsItsItemsAroundACircle) {
    // The factory builds a new item on each call. It has to be registered before the frame in
    // which the handle creates its items by this name.
    engine::Templates::Register("Views/RadialItem", [] { return Rect("Item", {40.0f, 30.0f})->sceneObject(); });
    Ref<RectTransform> wheel = Rect("Wheel", {10.0f, 10.0f});
    Ref<RadialLayout> layout = wheel->sceneObject()->AddComponent<RadialLayout>();
    layout->fDistance = 100.0f;
    layout->StartAngle = 90.0f;
    Ref<RadialLayoutHandle> handle = wheel->sceneObject()->AddComponent<RadialLayoutHandle>();
    handle->m_ItemObj = "Views/RadialItem";
    m_Host.RunFrames(1);
    ASSERT_EQ(handle->items().size(), 36u);
    EXPECT_FLOAT_EQ(wheel->sizeDelta().x, 640.0f);
    EXPECT_FLOAT_EQ(wheel->sizeDelta().y, 40.0f * 36.0f);

    layout->SetLayoutHorizontal();
    const auto position = [&](std::size_t k) { return handle->items()[k]->transform()->localPosition(); };
    // Angles run counterclockwise from the positive x axis, so the start angle of 90 puts child 0
    // at (0, 100). Thirty-six children share 360 degrees, which brings child 9 to 90 + 9 * 10 =
    // 180 degrees, at (-100, 0).
    EXPECT_NEAR(position(0).x, 0.0f, 1e-3f);
    EXPECT_NEAR(position(0).y, 100.0f, 1e-3f);
    EXPECT_NEAR(position(9).x, -100.0f, 1e-3f) << "10 degrees a child";
    EXPECT_NEAR(position(9).y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace dirudu

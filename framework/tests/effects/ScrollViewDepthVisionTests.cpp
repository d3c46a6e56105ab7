/*
 * Checks how list items fold at the lower end of a scroll view: past a fold line they are held in
 * place, pushed back in z and faded, while a background shifts slightly inside a band. The fixture
 * builds the view and its content, and MakeItem adds an item with the depth and alpha components.
 * Their work happens in host steps, so each test places items, steps the host and reads the
 * rectangles and alpha. An item measures itself first and does not fold before that has succeeded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/effects/ScrollViewDepthVision.h"
#include "framework/effects/ScrollViewItemAlpha.h"

namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A vertical list 500 high at the origin, its content at the centre, items 100 high without
// spacing: five slots, fold line 50 − 250 = −200 below the view's centre.
class DepthVision : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the host exists by the time the scene
    // objects are created.
    DepthVision() {
        Ref<SceneObject> view = SceneObject::Create("ScrollView");
        Ref<RectTransform> viewRect = view->AddComponent<RectTransform>();
        viewRect->SetSizeDelta(Vector2(300.0f, 500.0f));
        view->AddComponent<engine::ScrollRect>();
        Ref<SceneObject> content = SceneObject::Create("Content", viewRect);
        m_Content = content->AddComponent<RectTransform>();
        // The content has the size of the view and is centred in it, so an item's anchored y
        // equals its world y until the content is moved.
        m_Content->SetSizeDelta(Vector2(300.0f, 500.0f));
    }

    // Handles to the parts of one item that the tests read or change.
    struct Item {
        Ref<RectTransform> rect;
        Ref<RectTransform> background;
        Ref<dirudu::ScrollViewDepthVision> vision;
        Ref<engine::CanvasGroup> group;
    };

    // configuredHeight goes into the component's own size field and rectHeight into the real
    // rectangle. Passing 0 for both stands for an item that has not been laid out yet.
    Item MakeItem(float y, float configuredHeight = 100.0f, float rectHeight = 100.0f) {
        Item item;
        Ref<SceneObject> obj = SceneObject::Create("Item", m_Content);
        // Inactive until the background and size are set, so activation does not meet a
        // half-configured item.
        obj->SetActive(false);
        item.rect = obj->AddComponent<RectTransform>();
        item.rect->SetSizeDelta(Vector2(300.0f, rectHeight));
        item.rect->SetAnchoredPosition(Vector2(0.0f, y));
        Ref<SceneObject> bg = SceneObject::Create("Background", item.rect);
        item.background = bg->AddComponent<RectTransform>();
        item.vision = obj->AddComponent<dirudu::ScrollViewDepthVision>();
        item.vision->m_BgTarget = item.background;
        item.vision->m_ItemViewSize = Vector2(300.0f, configuredHeight);
        item.group = obj->AddComponent<engine::CanvasGroup>();
        obj->AddComponent<dirudu::ScrollViewItemAlpha>();
        obj->SetActive(true);
        return item;
    }

    engine::Host m_Host;
    Ref<RectTransform> m_Content;
};

TEST_F(DepthVision, StartUpMeasuresTheViewAndTheCanvasFactor) {
    Item item = MakeItem(0.0f);
    m_Host.Step(0.016f);
    EXPECT_TRUE(item.vision->initComplete());
    EXPECT_FLOAT_EQ(item.vision->contentViewHeight(), 500.0f);
    // 500 of view height divided by 100 of item height gives 5.
    EXPECT_FLOAT_EQ(item.vision->spaceCount(), 5.0f);
    EXPECT_FLOAT_EQ(item.vision->m_CanvasScaleNegate, 1.0f);  // unscaled item: one world unit per canvas unit
}

TEST_F(DepthVision, AnItemPastTheFoldLineIsPinnedSunkAndFaded) {
    // Lies above the fold line at −200 and serves as the control: its depth and alpha must not
    // change.
    Item above = MakeItem(0.0f);
    Item below = MakeItem(-250.0f);  // half an item height below the fold line
    std::vector<float> folds;
    below.vision->FoldAction.Subscribe([&](float amount) { folds.push_back(amount); });
    m_Host.Step(0.016f);
    // The item is 50 past the line, half of its height of 100. It is held at −200, its z of 50
    // matches that distance, and its alpha drops by the fold amount of 0.5.
    EXPECT_NEAR(below.rect->position().y, -200.0f, 1e-3f);
    EXPECT_NEAR(below.rect->anchoredPosition3D().z, 50.0f, 1e-3f);
    EXPECT_NEAR(below.group->alpha(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(above.rect->anchoredPosition3D().z, 0.0f);
    EXPECT_FLOAT_EQ(above.group->alpha(), 1.0f);
    // One step reports the fold exactly once, with the same 0.5 that the fade uses.
    ASSERT_EQ(folds.size(), 1u);
    EXPECT_NEAR(folds[0], 0.5f, 1e-5f);

    // Frames later it stays pinned; scrolled up by 100, it is a quarter of the way back.
    m_Host.Step(0.016f);
    EXPECT_NEAR(below.rect->anchoredPosition3D().z, 50.0f, 1e-3f);
    m_Content->SetAnchoredPosition(Vector2(0.0f, 100.0f));
    m_Host.Step(0.016f);
    // −250 + 100 = −150 lies above the line at −200, so the item returns to its own anchored y
    // with no depth and full alpha. The layout position must therefore survive the time spent
    // pinned.
    EXPECT_NEAR(below.rect->anchoredPosition3D().y, -250.0f, 1e-3f);
    EXPECT_NEAR(below.rect->position().y, -150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(below.rect->anchoredPosition3D().z, 0.0f);
    EXPECT_FLOAT_EQ(below.group->alpha(), 1.0f);
}

TEST_F(DepthVision, BackgroundShiftsAgainstTheItemInsideTheBand) {
    Item item = MakeItem(-100.0f);
    // Folding is switched off so that the background shift is tested alone.
    item.vision->m_FoldSwitch = false;
    // The x of 7 and z of 3 are there to show that the shift changes y and leaves the other axes
    // alone.
    item.background->SetAnchoredPosition3D(Vector3(7.0f, 0.0f, 3.0f));
    m_Host.Step(0.016f);
    // An item 100 below the centre moves its background 10 upwards, a tenth of the offset in the
    // opposite direction.
    EXPECT_NEAR(item.background->anchoredPosition3D().y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(item.background->anchoredPosition3D().x, 7.0f);
    EXPECT_FLOAT_EQ(item.background->anchoredPosition3D().z, 3.0f);
    // Outside the band of (500 + 100) / 2 the background keeps its last position.
    m_Content->SetAnchoredPosition(Vector2(0.0f, 450.0f));
    // The item now sits at −100 + 450 = 350, beyond the limit of 300, so the background is no
    // longer updated.
    m_Host.Step(0.016f);
    EXPECT_NEAR(item.background->anchoredPosition3D().y, 10.0f, 1e-4f);
}

TEST_F(DepthVision, AnItemMeasuredAfterLayoutStartsInTheFirstFrameWithAHeight) {
    Item item = MakeItem(-250.0f, 0.0f, 0.0f);
    m_Host.Step(0.016f);
    // Without a height there is nothing to measure, so start-up stays open. The item keeps full
    // alpha although it already lies below the fold line.
    EXPECT_FALSE(item.vision->initComplete());
    EXPECT_FLOAT_EQ(item.group->alpha(), 1.0f);
    // Gives the rectangle a height as a layout pass would. The next step copies it into the
    // configured size and derives 500 / 100 = 5 slots from it.
    item.rect->SetSizeDelta(Vector2(300.0f, 100.0f));
    m_Host.Step(0.016f);
    EXPECT_TRUE(item.vision->initComplete());
    EXPECT_FLOAT_EQ(item.vision->m_ItemViewSize.y, 100.0f);
    EXPECT_FLOAT_EQ(item.vision->spaceCount(), 5.0f);
    m_Host.Step(0.016f);
    EXPECT_NEAR(item.group->alpha(), 0.5f, 1e-5f);
}

}  // namespace

/*
 * Tests two image lists. The switch view shows many images through three reused slots: tests set
 * the scroll position and the trigger's press and release, run frames, and check which image it
 * glides to and what each slot has been given. The fade view builds its items from a template and
 * lowers their opacity with the distance from a reference point. The controller state is shared by
 * the whole process, so the trigger helper clears it when its fixture ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/ZVInput.h"
#include "ui/views/images/FadeScrollViewHandle.h"
#include "ui/views/images/SwitchScrollViewHandle.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// The trigger's press and release as the tests set them frame by frame, in the domain hand's
// controller state as a provider would write it.
struct Trigger {
    // Replaces both masks instead of adding to them, so Set(false, false) ends a press or release
    // that would otherwise be seen again in the next frame.
    void Set(bool down, bool up) {
        ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
        state.buttonsDown = down ? ControllerButton::TRIGGER : NoButton;
        state.buttonsUp = up ? ControllerButton::TRIGGER : NoButton;
    }
    ~Trigger() { ZVInput::Reset(); }
};

// Seven images in a 960 x 470 view with 40 between images; InitByCount(7, 0) runs when created.
class SwitchScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::Image> view = m_Ui.AddImage("ScrollView", nullptr, {0, 0, 960, 470});
        Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        Ref<RectTransform> content = engine::uitest::MakeRect("Content", view->transform());
        // Anchors and pivot at the middle of the left edge make slot positions count from the left
        // end of the content, so image 0 sits at x = 0.
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // With the scroll rect's own inertia off, only the handle's glide moves the content after
        // a release.
        scroll->SetInertia(false);
        Ref<SceneObject> holder = SceneObject::Create("Handle");
        // Held inactive while the fields are filled in, because the handle initialises itself on
        // activation and needs the scroll rect, content and slots by then.
        holder->SetActive(false);
        m_Handle = holder->AddComponent<SwitchScrollViewHandle>();
        m_Handle->m_ScrollRect = scroll;
        m_Handle->m_Content = content;
        m_Handle->m_ScrollSpace = 40.0f;
        // Pointers to the handle's fields, so that one loop can fill the three image and rectangle
        // pairs.
        Ref<engine::RawImage>* images[] = {&m_Handle->m_RawImageFirst, &m_Handle->m_RawImageSecond, &m_Handle->m_RawImageThird};
        Ref<RectTransform>* rects[] = {&m_Handle->m_FirstRects, &m_Handle->m_SecondRects, &m_Handle->m_ThirdRects};
        for (int slot = 0; slot < 3; ++slot) {
            Ref<RectTransform> rect = engine::uitest::MakeRect("Slot", content);
            *rects[slot] = rect;
            *images[slot] = rect->sceneObject()->AddComponent<engine::RawImage>();
        }
        m_Scroll = scroll;
        holder->SetActive(true);
        m_Ui.Frame({0, 0});
    }

    bool Shown(int slot) const {
        const Ref<engine::RawImage>& image =
            slot == 0 ? m_Handle->m_RawImageFirst : slot == 1 ? m_Handle->m_RawImageSecond : m_Handle->m_RawImageThird;
        return image->sceneObject()->activeSelf();
    }
    Vector2 SlotPosition(int slot) const {
        const Ref<RectTransform>& rect =
            slot == 0 ? m_Handle->m_FirstRects : slot == 1 ? m_Handle->m_SecondRects : m_Handle->m_ThirdRects;
        return rect->anchoredPosition();
    }

    // Presses at `from`, moves to `to` and lets go, then lets the glide finish.
    void Drag(float from, float to) {
        // Set before the press frame, since the handle takes the position at the press as the
        // start of the drag.
        m_Scroll->SetHorizontalNormalizedPosition(from);
        m_Trigger.Set(true, false);
        m_Ui.Frame({0, 0});
        m_Trigger.Set(false, false);
        m_Scroll->SetHorizontalNormalizedPosition(to);
        m_Trigger.Set(false, true);
        // The end position and the release arrive in the same frame. The direction and length of
        // the drag come from the difference between this frame and the press.
        m_Ui.Frame({0, 0});
        m_Trigger.Set(false, false);
        // Frames for the glide to run out, so the checks that follow see the resting position.
        for (int frame = 0; frame < 20; ++frame) m_Ui.Frame({0, 0});
    }

    engine::uitest::OverlayUI m_Ui;
    Trigger m_Trigger;
    Ref<engine::ScrollRect> m_Scroll;
    Ref<SwitchScrollViewHandle> m_Handle;
};

TEST_F(SwitchScrollViewTest, SevenImagesLieAtEvenPositionsAndTheFirstShowsWithItsNeighbour) {
    ASSERT_EQ(m_Handle->posList().size(), 7u);
    // Normalized positions run from 0 to 1, so seven images leave six gaps of 1/6.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(m_Handle->posList()[static_cast<std::size_t>(i)], i / 6.0f, 1e-5) << i;
    EXPECT_EQ((std::vector<bool>{Shown(0), Shown(1), Shown(2)}), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(SlotPosition(0), Vector2(0, 50));
    // One image step is the view width plus the spacing: 960 + 40 = 1000.
    EXPECT_EQ(SlotPosition(1), Vector2(1000, 50));
    EXPECT_EQ(SlotPosition(2), Vector2(1000, 50));  // the unused slot waits at image 1
}

TEST_F(SwitchScrollViewTest, ADragGlidesToTheNearestImageAtMostOneAway) {
    struct Case {
        const char* name;
        float from, to;
        int image;
        int preparedSlot, preparedIndex;
    };
    const std::vector<Case> cases = {
        {"extended to 0.2, nearest image 1", 0.0f, 0.1f, 1, 2, 2},
        {"a fast drag moves one image", 0.0f, 0.6f, 1, 2, 2},
        {"clamped at the first image", 0.05f, 0.0f, 0, 1, 1},
    };
    // In the second case 0.6 is closest to image 4 (4/6 ≈ 0.667), but a drag may move one image
    // only, so it ends at 1. Having arrived there, the handle puts image 2 into slot 2, at x =
    // 2000, ready for the next drag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to image 0, as the previous case may have ended on another image.
        m_Handle->InitByCount(7, 0);
        Drag(c.from, c.to);
        EXPECT_EQ(m_Handle->imageIndex(), c.image);
        EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), c.image / 6.0f, 1e-4);
        EXPECT_EQ(m_Handle->slotIndex(c.preparedSlot), c.preparedIndex);
        EXPECT_TRUE(Shown(c.preparedSlot));
        EXPECT_EQ(SlotPosition(c.preparedSlot), Vector2(1000.0f * static_cast<float>(c.preparedIndex), 50));
    }
}

TEST_F(SwitchScrollViewTest, DraggingBackPreparesTheImageBehind) {
    m_Handle->InitByCount(7, 0);
    Drag(0.0f, 0.1f);
    // Press and release at the same place: the position 2/6 is itself image 2, one away from the
    // current image 1.
    Drag(2.0f / 6.0f, 2.0f / 6.0f);  // to image 2
    ASSERT_EQ(m_Handle->imageIndex(), 2);
    // 1.5/6 is midway between images 1 and 2; the extension in the direction of the drag settles
    // it on image 1.
    Drag(2.0f / 6.0f, 1.5f / 6.0f);
    EXPECT_EQ(m_Handle->imageIndex(), 1);
    EXPECT_TRUE(m_Handle->isRightMove());
    EXPECT_EQ(m_Handle->slotIndex(0), 0);
    EXPECT_EQ(SlotPosition(0), Vector2(0, 50));
}

TEST_F(SwitchScrollViewTest, InitPosOutsideTheListChangesNothingAndDeselectingSnapsBack) {
    Drag(0.0f, 0.1f);
    // Valid indices are 0 to 6, so 7 and −1 are the nearest values outside on either side.
    m_Handle->InitPos(7);
    m_Handle->InitPos(-1);
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 1.0f / 6.0f, 1e-4);
    EXPECT_EQ(m_Handle->slotIndex(2), 2);
    // Moves the content without a trigger press, so the current image stays 1 and deselecting has
    // to return to 1/6.
    m_Scroll->SetHorizontalNormalizedPosition(0.4f);
    m_Handle->DeSelected();
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 1.0f / 6.0f, 1e-4);
}

TEST_F(SwitchScrollViewTest, ImagesFitTheSlotBoxWithoutEnlarging) {
    struct Case {
        Vector2 image, fitted;
    };
    const std::vector<Case> cases = {
        {{1920, 1080}, {960.0f * 470.0f / 540.0f, 470}}, {{1920, 800}, {960, 400}}, {{800, 400}, {800, 400}},
        {{400, 940}, {200, 470}}, {{960, 470}, {960, 470}},
    };
    for (const Case& c : cases) {
        // The image is first brought down to the width of 960, then to the height of 470 if it is
        // still too tall: 1920 x 1080 becomes 960 x 540 and then about 835.6 x 470. An image of
        // 800 x 400 already fits and keeps its size.
        m_Handle->SetViewSize(c.image.x, c.image.y, m_Handle->m_RawImageFirst);
        const Vector2 size = m_Handle->m_FirstRects->rect().Size();
        EXPECT_NEAR(size.x, c.fitted.x, 0.05f) << c.image.x << " x " << c.image.y;
        EXPECT_NEAR(size.y, c.fitted.y, 0.05f) << c.image.x << " x " << c.image.y;
    }
}

TEST(FadeScrollViewTest, ItemsAreOpaqueNearTheReferenceThenDropAndFade) {
    struct Case {
        float distance, alpha;
    };
    // Opacity does not slide down from 1: it holds up to 1.15 and at 1.16 drops straight to 1 −
    // 1.16 · 0.68 ≈ 0.211. At 1.47 it is about 0.0004, just short of zero.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f}, {1.15f, 1.0f}, {1.16f, 1.0f - 1.16f * 0.68f}, {1.47f, 1.0f - 1.47f * 0.68f}})
        EXPECT_NEAR(ContentItem::AlphaAt(c.distance, 0.39f, 0.68f, 0.55f), c.alpha, 1e-5) << c.distance;
}

TEST(FadeScrollViewTest, TenItemsAreMadeInOrderAndFadeByDistance) {
    engine::Host host;
    Ref<engine::Transform> reference = SceneObject::Create("Reference")->transform();
    engine::Templates::Register("Views/Test/FadeItem", [reference] {
        Ref<SceneObject> item = SceneObject::Create("Item");
        // The template is inactive, so the handle has to activate each copy; that also lets the
        // fields below be set first.
        item->SetActive(false);
        Ref<ContentItem> content = item->AddComponent<ContentItem>();
        content->m_StandardTrans = reference;
        content->m_CanvasGroup = item->AddComponent<engine::CanvasGroup>();
        return item;
    });
    Ref<SceneObject> list = SceneObject::Create("List");
    Ref<FadeScrollViewHandle> handle = list->AddComponent<FadeScrollViewHandle>();
    handle->m_Content = list->transform();
    handle->m_ContentItem = "Views/Test/FadeItem";
    host.RunFrames(1);
    // Fatal on a mismatch, because the loop below would ask for children that do not exist.
    ASSERT_EQ(list->transform()->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        Ref<SceneObject> item = list->transform()->GetChild(i)->sceneObject();
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(item->GetComponent<ContentItem>()->index, i);
    }
    Ref<engine::Transform> far = list->transform()->GetChild(9);
    // Counting the depth of 5 would make the distance about 5.14 and the item invisible. Sideways
    // it is only 1.2, which gives 1 − 1.2 · 0.68 = 0.184.
    far->SetPosition(engine::Vector3(1.2f, 0.0f, 5.0f));  // depth is not counted
    host.RunFrames(1);
    EXPECT_NEAR(far->sceneObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f - 1.2f * 0.68f, 1e-4);
    // Item 0 was not moved and is still at the reference, so it shows that moving one item leaves
    // the others opaque.
    EXPECT_FLOAT_EQ(list->transform()->GetChild(0)->sceneObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
}  // namespace dirudu

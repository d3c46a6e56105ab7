/*
 * Checks the smaller parts of a window: the move tip's mask, the button that covers a tiny window,
 * hover effects on buttons and the elements that fade with pointing and hovering. The tests set
 * the pointed and hovered states directly instead of aiming the laser, then step frames, because
 * the parts react to those states and run their tweens as frames pass. Some fade elements reach
 * the window through its bar, so the bar must be bound to the window before the frames run.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/PhotoWidgetFadeMoveBtnElement.h"
#include "home/shell/window/VodWidgetFadeCanvasElement.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBigMoveTip.h"
#include "home/shell/window/WidgetButtonStateTransition.h"
#include "home/shell/window/WidgetFadeCanvasElement.h"
#include "home/shell/window/WidgetFadeMainBarElement.h"
#include "home/shell/window/WidgetIconLabelFadeBehaviour.h"
#include "home/shell/window/WidgetMoveTipMask.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/tips/MoveGuideTip.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

class WindowPartsTest : public testing::WindowFixture {
protected:
    Ref<WidgetMoveTipMask> Mask(const Ref<MovableWidget>& widget) {
        return widget->m_MoveGuideTip->widgetMoveTipMask->GetComponent<WidgetMoveTipMask>();
    }
    float MaskHeight(const Ref<MovableWidget>& widget) { return Mask(widget)->maskImg->rectTransform()->sizeDelta().y; }
};

TEST_F(WindowPartsTest, TheMoveTipMaskGrowsDownTheHeldWindowAndRestartsFromZeroOnEveryPickUp) {
    Ref<MovableWidget> widget = OpenWindow(false);  // 0.9 m high: 900 - 200 canvas units
    widget->PickUp();
    EXPECT_TRUE(Mask(widget)->maskImg->enabled());
    EXPECT_FLOAT_EQ(MaskHeight(widget), 0.0f);
    // At 0.2 s the growth is still under way, so Drop interrupts it and the second pick up can
    // show that no old tween carries on. 50 frames are then enough for the full 700.
    Step(20);
    const float halfway = MaskHeight(widget);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 700.0f);
    widget->Drop();
    EXPECT_FALSE(Mask(widget)->maskImg->enabled());
    widget->PickUp();
    EXPECT_FLOAT_EQ(MaskHeight(widget), 0.0f) << "from zero again, the unfinished growth stopped";
    Step(50);
    EXPECT_NEAR(MaskHeight(widget), 700.0f, 1e-3f);
}

TEST_F(WindowPartsTest, TheBigMoveButtonCoversASmallPointedWindowAndPicksItUp) {
    Ref<MovableWidget> widget = OpenWindow(false);
    Ref<WidgetBigMoveTip> tip = widget->GetComponentInChildren<WidgetBigMoveTip>(true);
    ASSERT_TRUE(tip);
    Ref<SceneObject> button = tip->moveBtn->sceneObject();
    EXPECT_FALSE(button->activeSelf());
    // A small size alone does not show the button; the window must be pointed at as well, which is
    // why the two conditions are set one after the other.
    widget->transform()->SetLocalScale(engine::Vector3::one * 0.1f);  // below 0.1 × 2 m
    Step(1);
    EXPECT_FALSE(button->activeSelf()) << "not pointed at";
    widget->SetBeingPointAt(true);
    Step(1);
    ASSERT_TRUE(button->activeSelf());
    // The size is in canvas units, 1.6 m and 0.9 m times 1000, and leaves out the window's scale
    // of 0.1.
    EXPECT_EQ(button->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(1600, 900));
    tip->moveBtn->onClick().Invoke();
    EXPECT_TRUE(widget->isPickedUp());
    widget->transform()->SetLocalScale(engine::Vector3::one);
    Step(1);
    EXPECT_FALSE(button->activeSelf()) << "grown past the limit";
}

TEST_F(WindowPartsTest, AWindowButtonLiftsItsIconAndShowsItsBackgroundOnHover) {
    Ref<MovableWidget> widget = OpenWindow(false);
    Ref<WidgetButtonStateTransition> transition = widget->m_CloseBtn->GetComponent<WidgetButtonStateTransition>();
    ASSERT_TRUE(transition);
    EXPECT_FALSE(transition->m_IconBg->activeSelf());
    // Hover and Out switch the background within the call, so it is checked without a frame. The
    // icon's move along z is a tween and gets 30 frames to finish.
    widget->m_CloseBtn->Hover();
    EXPECT_TRUE(transition->m_IconBg->activeSelf());
    Step(30);
    EXPECT_NEAR(transition->m_Icon->transform()->localPosition().z, -20.0f, 1e-3f);
    widget->m_CloseBtn->Out();
    EXPECT_FALSE(transition->m_IconBg->activeSelf());
    Step(30);
    EXPECT_NEAR(transition->m_Icon->transform()->localPosition().z, 0.0f, 1e-3f) << "played back on out";
}

// A fade element on an object of its own, bound to the window's bar.
template <class T>
Ref<T> Element(const Ref<MovableWidget>& widget) {
    Ref<T> element = SceneObject::Create("Fade")->AddComponent<T>();
    element->widgetComponentAdapter = widget->widgetBarUI();
    return element;
}

TEST_F(WindowPartsTest, FadesActOnlyWhenTheirDecisionChangesAndRestartFromTheCurrentAlpha) {
    Ref<MovableWidget> widget = OpenWindow(false);
    // The fixture's SizedContent registers no part factories, so opening has not built the bar as
    // a part. This call binds the bar to the window, which the fade element needs to learn whether
    // it is pointed at.
    widget->widgetBarUI()->Init(widget);
    Ref<WidgetFadeCanvasElement> element = Element<WidgetFadeCanvasElement>(widget);
    Step(10);
    EXPECT_FLOAT_EQ(element->canvasGroup()->alpha(), 0.0f) << "false from the start: no fade";

    widget->SetBeingPointAt(true);
    // 0.2 s into a fade of 1.8 s leaves the alpha strictly between 0 and 1. Turning back must not
    // jump to 1 first, which the comparison with partly would catch.
    Step(20);
    const float partly = element->canvasGroup()->alpha();
    EXPECT_GT(partly, 0.0f);
    EXPECT_LT(partly, 1.0f);
    widget->SetBeingPointAt(false);
    Step(1);
    EXPECT_LE(element->canvasGroup()->alpha(), partly) << "the fade out starts where the fade in stood";
    Step(72);
    EXPECT_NEAR(element->canvasGroup()->alpha(), 0.0f, 1e-3f) << "0.7 s out";
    widget->SetBeingPointAt(true);
    // Fading in is slower than fading out: 175 frames are 1.75 s, just short of 1.8 s, and ten
    // more make 1.85 s.
    Step(175);
    EXPECT_LT(element->canvasGroup()->alpha(), 1.0f) << "1.8 s in";
    Step(10);
    EXPECT_NEAR(element->canvasGroup()->alpha(), 1.0f, 1e-3f);
}

TEST_F(WindowPartsTest, EachFadeShowsByItsOwnRule) {
    Ref<MovableWidget> widget = OpenWindow(false);
    widget->widgetBarUI()->Init(widget);
    Ref<ARInteractiveItem> item = SceneObject::Create("Item")->AddComponent<ARInteractiveItem>();
    Ref<ARInteractiveItem> photo = SceneObject::Create("Photo")->AddComponent<ARInteractiveItem>();

    Ref<WidgetFadeCanvasElement> hoveredOnly = Element<WidgetFadeCanvasElement>(widget);
    hoveredOnly->interactiveItem = item;
    Ref<WidgetFadeCanvasElement> notPointed = Element<WidgetFadeCanvasElement>(widget);
    notPointed->conditionWidgetPointAt = false;
    Ref<WidgetFadeMainBarElement> mainBar = Element<WidgetFadeMainBarElement>(widget);
    mainBar->interactiveItem = item;
    // The video and photo elements get no adapter; in the table below their results follow
    // hovering alone.
    Ref<VodWidgetFadeCanvasElement> vodMain = SceneObject::Create("VodMain")->AddComponent<VodWidgetFadeCanvasElement>();
    vodMain->IsMainBar = true;
    vodMain->interactiveItem = item;
    Ref<PhotoWidgetFadeMoveBtnElement> photoMove =
        SceneObject::Create("PhotoMove")->AddComponent<PhotoWidgetFadeMoveBtnElement>();
    photoMove->interactiveItem = item;
    photoMove->PhotoInterItem = photo;
    Ref<WidgetIconLabelFadeBehaviour> label = SceneObject::Create("Label")->AddComponent<WidgetIconLabelFadeBehaviour>();
    label->m_Widget = widget;
    label->m_InteractiveItem = item;
    Step(1);
    EXPECT_FLOAT_EQ(vodMain->canvasGroup()->alpha(), 1.0f) << "the video's main bar starts shown";

    struct Case {
        bool pointed, itemHovered, photoHovered, inputFocused;
        bool hoveredOnly, notPointed, mainBar, vodMain, photoMove;
    };
    // The rows fit these rules: hoveredOnly needs pointing and item hover, notPointed needs no
    // pointing, mainBar needs pointing without item hover or else input focus, vodMain needs no
    // item hover, and photoMove needs both item and photo hover. In the last row the item is
    // hovered but the window is not pointed at, so hoveredOnly stays hidden while the focused
    // input keeps mainBar shown.
    for (const Case& c : {Case{true, true, true, false, true, false, false, false, true},
                          Case{true, false, false, false, false, false, true, true, false},
                          Case{false, false, false, false, false, true, false, true, false},
                          Case{false, true, false, true, false, true, true, false, false}}) {
        widget->SetBeingPointAt(c.pointed);
        item->IsHovering = c.itemHovered;
        photo->IsHovering = c.photoHovered;
        mainBar->SetInputFocused(c.inputFocused);
        // Two seconds outlast the 1.8 s fade in measured in the test above, so the alphas have
        // settled when they are compared with 0.99.
        Step(200);
        const auto shown = [](const auto& element) { return element->canvasGroup()->alpha() > 0.99f; };
        EXPECT_EQ(shown(hoveredOnly), c.hoveredOnly) << c.pointed << c.itemHovered;
        EXPECT_EQ(shown(notPointed), c.notPointed) << c.pointed << c.itemHovered;
        EXPECT_EQ(shown(mainBar), c.mainBar) << c.pointed << c.itemHovered << c.inputFocused;
        EXPECT_EQ(shown(vodMain), c.vodMain) << c.itemHovered;
        EXPECT_EQ(shown(photoMove), c.photoMove) << c.itemHovered << c.photoHovered;
    }

    // The icon label: gone at once when the window is not pointed at, eased back otherwise.
    widget->SetBeingPointAt(true);
    item->IsHovering = false;
    Step(300);
    Ref<engine::CanvasGroup> labelGroup = label->GetComponent<engine::CanvasGroup>();
    EXPECT_GT(labelGroup->alpha(), 0.9f);
    widget->SetBeingPointAt(false);
    Step(1);
    EXPECT_FLOAT_EQ(labelGroup->alpha(), 0.0f);

    // Picking the photo up fades its move button out without changing what was decided.
    item->IsHovering = photo->IsHovering = true;
    Step(200);
    ASSERT_GT(photoMove->canvasGroup()->alpha(), 0.99f);
    // Both hover flags stay as they are, so the element's decision remains visible and no new fade
    // in starts against this fade out. Code reading currentVisible must therefore not take it for
    // the alpha.
    photo->OnSelected.Invoke();
    Step(100);
    EXPECT_NEAR(photoMove->canvasGroup()->alpha(), 0.0f, 1e-3f);
    EXPECT_TRUE(photoMove->currentVisible());
}

}  // namespace
}  // namespace dirudu

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "ui/views/images/SwitchScrollViewHandle.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// The domain hand's controller as a provider would write it, frame by frame.
void Controller(ControllerButton held, ControllerButton down, ControllerButton up, bool touching = false,
                Vector2 touch = {}, Vector2 delta = {}) {
    ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
    state.buttonsState = held;
    state.buttonsDown = down;
    state.buttonsUp = up;
    state.isTouching = touching;
    state.touchPos = touch;
    state.deltaTouch = delta;
}

// A page view of 400 x 300 pages whose scroll view has a focus receiver; the receiver's trigger is
// a box 2 m ahead of the scripted laser, so the view has the focus.
class PageViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
        engine::Templates::Register("Views/Test/Page", [] { return engine::uitest::MakeRect("Page")->sceneObject(); });
        Ref<engine::Image> view = m_Ui.AddImage("PageView", nullptr, {0, 0, 400, 300});
        view->sceneObject()->SetActive(false);
        Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        m_Content = engine::uitest::MakeRect("Content", view->transform());
        m_Content->SetAnchorMin({0, 0});
        m_Content->SetAnchorMax({0, 1});
        m_Content->SetPivot({0, 0.5f});
        m_Content->SetSizeDelta({0, 0});
        scroll->SetContent(m_Content);
        scroll->SetVertical(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        Ref<SceneObject> focus = SceneObject::Create("Focus");
        focus->transform()->SetPosition({0, 0, 2});
        focus->AddComponent<engine::BoxCollider>();
        m_Receiver = view->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
        m_Receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
        m_View = view->sceneObject()->AddComponent<MXPageView>();
        m_View->m_PagePrefab = "Views/Test/Page";
        m_View->scrollViewFocusReceiver = m_Receiver;
        view->sceneObject()->SetActive(true);
    }
    void TearDown() override { m_Pointer.reset(); }
    void Pages(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(m_View->AddPage());
        m_Ui.Frame({0, 0});
    }

    engine::uitest::OverlayUI m_Ui;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Ref<RectTransform> m_Content;
    Ref<ScrollViewFocusReceiver> m_Receiver;
    Ref<MXPageView> m_View;
};

TEST_F(PageViewFocusTest, TheReceiversOverscrollShrinksWithThePages) {
    Pages(1);
    EXPECT_FLOAT_EQ(m_Receiver->ScrollLimitOffset, 0.2f);
    Pages(3);
    EXPECT_FLOAT_EQ(m_Receiver->ScrollLimitOffset, 0.05f);
}

TEST_F(PageViewFocusTest, WhileTheFingerDragsThePagesStayPutAndItsEndTurnsAPage) {
    Pages(3);
    ASSERT_TRUE(m_Receiver->focusTrigger->IsFocusing());
    Controller(ControllerButton::TRIGGER, ControllerButton::TRIGGER, NoButton, true, {0.5f, 0.5f});
    m_Ui.Frame({0, 0});
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.5f, 0.5f});
    m_Ui.Frame({0, 0});
    EXPECT_TRUE(m_View->IsDrag());
    // 0.225 pad units to the left move the 1200-unit content by 0.075 of its 800 hidden units,
    // 60 units: more than a tenth of a page.
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.275f, 0.5f}, {-0.225f, 0});
    m_Ui.Frame({0, 0});
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.275f, 0.5f});
    m_Ui.Frame({0, 0});
    EXPECT_NEAR(m_Content->localPosition().x, -60.0f, 0.5f) << "the content is the finger's";
    Controller(NoButton, NoButton, ControllerButton::TRIGGER);
    m_Ui.Frame({0, 0});
    EXPECT_FALSE(m_View->IsDrag());
    EXPECT_EQ(m_View->SelectPage(), 1);
    ZVInput::Reset();
}

// The image browser's scroll view with a focus receiver, and the view's pointable item.
class SwitchScrollViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::Image> view = m_Ui.AddImage("ScrollView", nullptr, {0, 0, 960, 470});
        Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        Ref<RectTransform> content = engine::uitest::MakeRect("Content", view->transform());
        scroll->SetContent(content);
        m_Receiver = view->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
        Ref<SceneObject> holder = SceneObject::Create("Handle");
        holder->SetActive(false);
        m_Item = holder->AddComponent<ARInteractiveItem>();
        m_Handle = holder->AddComponent<SwitchScrollViewHandle>();
        m_Handle->m_ScrollRect = scroll;
        m_Handle->m_Content = content;
        m_Handle->m_ARInteract = m_Item;
        holder->SetActive(true);
    }

    engine::uitest::OverlayUI m_Ui;
    Ref<ScrollViewFocusReceiver> m_Receiver;
    Ref<ARInteractiveItem> m_Item;
    Ref<SwitchScrollViewHandle> m_Handle;
};

TEST_F(SwitchScrollViewFocusTest, TheReceiverScrollsOnlyWhileTheViewIsHoveredAndNotCarried) {
    EXPECT_EQ(m_Handle->scrollReceiver(), m_Receiver);
    EXPECT_FLOAT_EQ(m_Receiver->TouchScrollUnit, 1000.0f);
    EXPECT_TRUE(m_Receiver->IsControlMove);
    EXPECT_FLOAT_EQ(m_Receiver->JudgeMoveDistance, 0.03f);
    m_Item->Out();
    EXPECT_FALSE(m_Receiver->enabled());
    m_Item->Hover();
    EXPECT_TRUE(m_Receiver->enabled());
    m_Item->OnSelected.Invoke();
    EXPECT_FALSE(m_Receiver->enabled());
}

}  // namespace
}  // namespace dirudu

/*
 * Feeds made-up pointer events to the on-screen controller and checks the records it sends to the
 * bound receiver. A hit on the touch area is turned from its world position into a touch position
 * between -1 and 1 on each axis, while the other buttons contribute only their pressed state.
 * Every event in the sequence gives one record of the whole state, and the pressed flags carry
 * over to the next, so the order of the events matters.
 */
#include "sdk/input/phone/MultiScreenController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"
#include "sdk/input/ZVButton.h"

namespace dirudu {
namespace {

// Copies each record in order of arrival, so a whole sequence can be compared after the events
// have been fired.
class Receiver : public ISystemButtonStateReceiver {
public:
    void OnDataReceived(const SystemButtonState& state) override { States.push_back(state); }
    std::vector<SystemButtonState> States;
};

// The on-screen controller with a touch area 2 wide and 1 high centred at (1, 2, 3), and two
// buttons beside it.
class MultiScreenControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Controller = engine::SceneObject::Create("Controller")->AddComponent<MultiScreenController>();
        engine::Ref<engine::SceneObject> area = engine::SceneObject::Create("TouchArea");
        engine::Ref<engine::RectTransform> rect = area->AddComponent<engine::RectTransform>();
        // With the position set below, the area's edges lie at x 0 and 2 and at y 1.5 and 2.5.
        rect->SetSizeDelta({2, 1});
        rect->SetPosition({1, 2, 3});
        m_Controller->Trigger = area->AddComponent<ZVButton>();
        m_Controller->App = engine::SceneObject::Create("App")->AddComponent<ZVButton>();
        m_Controller->Home = engine::SceneObject::Create("Home")->AddComponent<ZVButton>();
        // Binding comes after the three buttons are assigned, since it is what connects them to
        // the controller. The controller gets a plain pointer, so the receiver must outlive the
        // binding.
        m_Controller->BindReceiver(&m_Receiver);
    }

    // What a button reports to the controller, as the button's pointer events do.
    static void Fire(const engine::Ref<ZVButton>& button, const char* key, const engine::Vector3& at = {}) {
        engine::RaycastResult hit;
        hit.worldPosition = at;
        button->TriggerEvent(key, button->sceneObject(), hit);
    }

    // Declared first, so the engine's host exists before SetUp creates scene objects and goes
    // after the other members.
    engine::Host m_Host;
    Receiver m_Receiver;
    engine::Ref<MultiScreenController> m_Controller;
};

TEST_F(MultiScreenControllerTest, TheTouchPositionRunsAcrossTheAreaAndHoldsAtItsEdges) {
    // Traced for (1.5, 2.25): 0.5 right of the centre over a half width of 1 gives 0.5, and 0.25
    // above it over a half height of 0.5 gives 0.5. Each axis is held at its edge separately, so
    // (5, 2) gives (1, 0).
    const struct {
        engine::Vector3 Hit;
        engine::Vector2 Touch;
    } cases[] = {
        {{1, 2, 3}, {0, 0}},             // the pivot
        {{1.5f, 2.25f, 3}, {0.5f, 0.5f}},
        {{0.5f, 1.75f, 3}, {-0.5f, -0.5f}},
        {{2, 2.5f, 3}, {1, 1}},          // the top right corner
        {{5, 2, 3}, {1, 0}},             // beyond the right edge
        {{-3, 2, 3}, {-1, 0}},
        {{1, 2.5f, 3}, {0, 1}},          // the top edge above the pivot
        {{1, -4, 3}, {0, -1}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 touch = m_Controller->TouchPosition(c.Hit);
        EXPECT_NEAR(touch.x, c.Touch.x, 1e-4f) << c.Hit.x << "," << c.Hit.y;
        EXPECT_NEAR(touch.y, c.Touch.y, 1e-4f) << c.Hit.x << "," << c.Hit.y;
    }
}

TEST_F(MultiScreenControllerTest, PressesAndHoversOfTheButtonsReportRecords) {
    // The position lies far off the touch area on purpose: if the app button's hits were used, the
    // record would hold 1, 1 instead of 0, 0.
    Fire(m_Controller->App, ZVButton::Enter, {9, 9, 9});
    Fire(m_Controller->Trigger, ZVButton::Hover, {1.5f, 2, 3});
    Fire(m_Controller->Trigger, ZVButton::Enter, {0.5f, 2.25f, 3});
    Fire(m_Controller->App, ZVButton::Exit);
    Fire(m_Controller->Home, ZVButton::Enter);
    // The exit carries a position inside the area, yet its record has the touch at 0, 0, so
    // leaving clears the touch position.
    Fire(m_Controller->Trigger, ZVButton::Exit, {1.5f, 2, 3});
    const struct {
        // In these records the flags stand for app, touch area and home. Rows four and five show
        // that an event of another button reports the touch at 0, 0 even while the area's flag is
        // still set.
        std::array<bool, 3> Buttons;
        float X, Y;
    } expected[] = {
        {{true, false, false}, 0, 0},     // app, and no touch position off the area
        {{true, false, false}, 0.5f, 0},  // hovering the area: a position, the touch released
        {{true, true, false}, -0.5f, 0.5f},
        {{false, true, false}, 0, 0},
        {{false, true, true}, 0, 0},
        {{false, false, true}, 0, 0},
    };
    // Asserted before the loop, which would otherwise index past the end if too few records had
    // arrived.
    ASSERT_EQ(m_Receiver.States.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_Receiver.States[i].buttons, expected[i].Buttons) << i;
        EXPECT_FLOAT_EQ(m_Receiver.States[i].touch_x, expected[i].X) << i;
        EXPECT_FLOAT_EQ(m_Receiver.States[i].touch_y, expected[i].Y) << i;
    }

    // Unbound, the buttons report to nobody.
    m_Controller->BindReceiver(nullptr);
    EXPECT_FALSE(m_Controller->App->TriggerEvent);
}

}  // namespace
}  // namespace dirudu

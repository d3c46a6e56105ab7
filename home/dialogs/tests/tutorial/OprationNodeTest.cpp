#include "home/dialogs/tutorial/OprationNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "home/dialogs/tests/support/EmulatedControllerFixture.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

// Operation nodes on the emulated controller, their per-frame check run after each frame as the
// tutorial's updater would.
class OprationNodeTest : public testing::EmulatedControllerFixture {
protected:
    void SetUp() override {
        EmulatedControllerFixture::SetUp();
        Frames(1);
    }
    void TearDown() override {
        EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
        EditorControllerProvider::SetControllerIsTouching(false);
        EditorControllerProvider::SetControllerTouchPoint(0, 0);
        InputFixture::TearDown();
    }
    static TutorialNodeInfo Info(const std::string& param) {
        TutorialNodeInfo info;
        info.id = "op";
        info.tutorialType = "OprationNode";
        info.param = param;
        return info;
    }
    // Frames of 0.05 s for `seconds`, each followed by the node's check; stops once it is done.
    void Run(OprationNode& node, float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f && !node.isDone; passed += 0.05f) {
            Host->Step(0.05f);
            node.OnUpdate();
        }
    }
    static void Trigger(bool down) { EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, down ? 1 : 0); }
};

TEST_F(OprationNodeTest, ALongPressCompletesOnlyWhenTheTouchStaysStill) {
    OprationNode node(Info("{'name':'LongPressTrigger'}"));
    node.OnEnter();
    Trigger(true);
    Run(node, 1.3f);
    EXPECT_TRUE(node.isDone);

    OprationNode moved(Info("{'name':'LongPressTrigger'}"));
    moved.OnEnter();
    EditorControllerProvider::SetControllerIsTouching(true);
    EditorControllerProvider::SetControllerTouchPoint(0.5f, 0.5f);
    Trigger(false);
    Run(moved, 0.1f);
    Trigger(true);
    Run(moved, 0.5f);
    EditorControllerProvider::SetControllerTouchPoint(0.5f, 0.62f);
    Run(moved, 1.5f);
    EXPECT_FALSE(moved.isDone) << "a move ends the press";
    Trigger(false);
    Run(moved, 0.1f);
    Trigger(true);
    Run(moved, 1.1f);
    EXPECT_FALSE(moved.isDone);
    Run(moved, 0.2f);
    EXPECT_TRUE(moved.isDone) << "a new still press counts";
}

TEST_F(OprationNodeTest, OperationsCompleteOnTheirButtonOrTime) {
    OprationNode automatic(Info("{'name':'Automatic','delay':'2'}"));
    automatic.OnEnter();
    Run(automatic, 1.9f);
    EXPECT_FALSE(automatic.isDone);
    Run(automatic, 0.15f);
    EXPECT_TRUE(automatic.isDone);

    OprationNode click(Info("{'name':'ClickHome'}"));
    OprationNode manual(Info("{'name':'Manual'}"));
    click.OnEnter();
    manual.OnEnter();
    Trigger(true);
    Run(click, 0.2f);
    EXPECT_FALSE(click.isDone) << "the trigger is not the home button";
    EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 1);
    Run(click, 0.1f);
    EXPECT_TRUE(click.isDone);
    Run(manual, 8.0f);
    EXPECT_FALSE(manual.isDone);

    // Without a name the node has no operation and is not timed.
    OprationNode nameless(Info("{'delay':'1'}"));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[OprationNode] param error:op"), 1);
    nameless.OnEnter();
    Run(nameless, 2.0f);
    EXPECT_FALSE(nameless.isDone);
}

}  // namespace
}  // namespace dirudu

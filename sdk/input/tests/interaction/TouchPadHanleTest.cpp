/*
 * Presses, moves and releases the scripted touchpad and checks the order in which TouchPadHanle
 * calls its four actions.
 */
#include "sdk/input/interaction/TouchPadHanle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

class TouchPadHanleTest : public testing::PointerFixture {};

TEST_F(TouchPadHanleTest, APressReportsDownHeldOneMoveAndUp) {
    engine::Ref<TouchPadHanle> handle = engine::SceneObject::Create("Pad")->AddComponent<TouchPadHanle>();
    std::vector<std::string> log;
    handle->SetBtnDownAction([&] { log.push_back("down"); });
    handle->SetBtnAction([&] { log.push_back("held"); });
    handle->SetTouchBtnMoveAction([&] { log.push_back("moved"); });
    handle->SetTouchUpAction([&] { log.push_back("up"); });
    Frames(1);
    Scripted->Touching[0] = true;
    Scripted->Touch[0] = {0.1f, 0.1f};
    Trigger(true);
    Frames(1);
    Frames(1);
    // The finger moves 0.15 along y while the button stays down, which must set the moved flag
    // within the next frame.
    Scripted->Touch[0] = {0.1f, 0.25f};
    Frames(1);
    EXPECT_TRUE(handle->GetIsTouchMoved());
    // Two more frames with the button down and the finger still: they may add neither another
    // "held" nor a second "moved".
    Frames(2);
    Trigger(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "held", "held", "moved", "up"}));
    // The release clears the flag, so the next press starts as unmoved.
    EXPECT_FALSE(handle->GetIsTouchMoved());
}

}  // namespace
}  // namespace dirudu

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/ShutdownDialog.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;

// Without a session the dialogs stand 1.5 m along +z, before the pointer rig's lasers; the right
// laser presses their buttons.
class DialogAnswersLaserTest : public testing::PointerFixture {
protected:
    // Aims the right laser at the panel's button and presses and releases the trigger on it.
    void Press(const Ref<BaseDialog>& dialog, const char* name) {
        ASSERT_TRUE(dialog->IsShown());
        Ref<engine::Transform> button = dialog->transform()->Find(name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(AimRightLaserAtButton(button)) << name;
        Trigger(true);
        Frames(2, 0.01f);
        Trigger(false);
        Frames(2, 0.01f);
    }
};

TEST_F(DialogAnswersLaserTest, TheShutdownQuestionsButtonsExitAndCancel) {
    int exits = 0, cancels = 0;
    Ref<ShutdownDialog> shutdown =
        ShutdownDialog::Builder().SetOnExit([&] { ++exits; }).SetOnCancel([&] { ++cancels; }).Create();
    ASSERT_TRUE(shutdown);
    Frames(20, 0.01f);  // past its fade-in
    Press(shutdown, ShutdownDialog::EXIT_BUTTON);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(cancels, 0);
    Press(shutdown, ShutdownDialog::CANCEL_BUTTON);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(shutdown->IsShown());
}

TEST_F(DialogAnswersLaserTest, AQuestionWithoutCancelTextOffersOnlyItsConfirmation) {
    int confirms = 0;
    Ref<QuestionDialog_Common> question =
        QuestionDialog_Common::Builder().SetTextContent("Close all?", "Close", "", false).SetOnConfirm([&] { ++confirms; }).Create();
    ASSERT_TRUE(question);
    Frames(20, 0.01f);  // past its fade-in
    EXPECT_FALSE(question->transform()->Find(QuestionDialog_Common::CANCEL_BUTTON)->sceneObject()->activeInHierarchy());
    Press(question, QuestionDialog_Common::CONFIRM_BUTTON);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(question->IsShown());
}

}  // namespace
}  // namespace dirudu

/*
 * Checks the dialogs that ask or tell the wearer something: timed messages through the framework's
 * service, the question, the shutdown question, the camera alert and the tracking mode switch.
 * Each is opened through its builder or service into the default container, answered by calling
 * its click handlers directly, and then looked up again by id or label. Time moves in steps of 0.1
 * s, so waits are chosen to fall clearly before or after a fade or timeout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "framework/dialogs/MessageDialogService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/ContainerMessageDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/ShutdownDialog.h"
#include "home/dialogs/monitors/TrackingModeMediator.h"

namespace dirudu {
namespace {

// Frames of 0.1 s on the manual clock, texts by key from a small table.
class DialogPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has a text for one key only and returns an empty string for the others, which makes
        // LocalizedText fall back to showing the key. That is why the tests can compare messages
        // with their keys.
        LocalizedText::Register([](const std::string& key) { return key == "common_confirm" ? std::string("OK") : std::string(); });
    }
    // Both registrations are static and would outlive the test, so they are cleared even in tests
    // that set only one of them.
    void TearDown() override {
        LocalizedText::Register(nullptr);
        MessageDialogService::Register(nullptr);
    }
    void Seconds(float seconds) {
        // Adding 0.1f repeatedly drifts a little; the slack of 1e-4 keeps a sum that lands just
        // under the target from causing one step too many.
        for (float done = 0.0f; done < seconds - 1e-4f; done += 0.1f) m_Host.Step(0.1f);
    }
    static engine::Ref<DialogContainer> Dialogs() { return DialogContainer::Instance(); }

    engine::Host m_Host;
};

// Uses the service as the framework does, by id only. The first message has a time limit and the
// second has none and waits behind it.
TEST_F(DialogPanelsTest, TheFrameworksMessageDialogIsThereUntilItsTimeIsUp) {
    MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
    const int timed = MessageDialogService::Show("dialog_widget_permission_not_allow_network_problem", 3.0f);
    const int waiting = MessageDialogService::Show("kept", 0.0f);
    ASSERT_GT(timed, 0);
    EXPECT_NE(timed, waiting);
    EXPECT_TRUE(MessageDialogService::Has(waiting)) << "waiting counts";
    // The first message ends at about 0.15 + 3.0 = 3.15 s, so it is still there at 3.1 s and gone
    // at 3.3 s.
    Seconds(3.1f);
    EXPECT_TRUE(MessageDialogService::Has(timed)) << "timed from the end of its fade-in";
    Seconds(0.2f);
    EXPECT_FALSE(MessageDialogService::Has(timed));
    EXPECT_TRUE(MessageDialogService::Has(waiting)) << "no time, no end";
    EXPECT_FALSE(MessageDialogService::Has(-1));
}

TEST_F(DialogPanelsTest, AQuestionIsFoundByItsLabelUntilItIsAnsweredOnce) {
    int confirmed = 0;
    engine::Ref<QuestionDialog_Common> question = QuestionDialog_Common::Builder()
                                                          .SetTextContent("question_key", "common_confirm", "", true)
                                                          .SetLabel("Hint")
                                                          .SetOnConfirm([&] { ++confirmed; })
                                                          .Create();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->m_ConfirmBtnTxt->text(), "OK");
    EXPECT_EQ(question->m_Message->text(), "question_key") << "a key without a text shows the key";
    // The text's parent is the button, so the whole button is hidden and not just its label.
    EXPECT_FALSE(question->m_CancelBtnTxt->transform()->parent()->sceneObject()->activeSelf()) << "no cancel text";
    EXPECT_EQ(Dialogs()->GetDialogByLabel<QuestionDialog_Common>("Hint"), question);
    EXPECT_FALSE(Dialogs()->GetDialogByLabel<RGBCameraErrorAlertDialog>("Hint")) << "by type too";
    Seconds(10.0f);
    EXPECT_TRUE(question->IsShown()) << "a question waits for its answer";

    question->OnClickConfirmButton();
    // No frame has run since the first click, so the dialog still exists while it closes; the
    // second click must not run the action again.
    question->OnClickConfirmButton();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(question->IsShown());
    EXPECT_FALSE(Dialogs()->GetDialogByLabel<QuestionDialog_Common>("Hint"));
}

// The two buttons differ: exit runs its action and leaves the dialog open and findable, while
// cancel runs its action once and closes it.
TEST_F(DialogPanelsTest, TheShutdownQuestionStaysAfterItsExitAndGoesOnItsCancel) {
    int exits = 0, cancels = 0;
    engine::Ref<ShutdownDialog> shutdown =
        ShutdownDialog::Builder().SetOnExit([&] { ++exits; }).SetOnCancel([&] { ++cancels; }).Create();
    ASSERT_TRUE(shutdown);
    Seconds(10.0f);
    EXPECT_TRUE(shutdown->IsShown()) << "it waits for its answer";
    // The exit action shuts the application down; until then the question stays.
    shutdown->OnClickExitButton();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(shutdown->IsShown());
    EXPECT_EQ(Dialogs()->GetDialog<ShutdownDialog>(shutdown->id), shutdown);

    shutdown->OnClickCancelButton();
    shutdown->OnClickCancelButton();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(shutdown->IsShown());
    EXPECT_FALSE(Dialogs()->GetDialog<ShutdownDialog>(shutdown->id));
    // Still readable after the close, because the object lives on through its fade-out and no
    // frame has been stepped since.
    EXPECT_EQ(shutdown->MessageText(), ShutdownDialog::MESSAGE_KEY) << "the template's text";
}

TEST_F(DialogPanelsTest, TheRgbCameraAlertTellsItsConfirmationThenItsCloseOnce) {
    // One list for both callbacks, since their order is checked as well as their number.
    std::vector<std::string> calls;
    auto alert = RGBCameraErrorAlertDialog::Builder()
                     .SetTextContent("content", "common_confirm", true)
                     .SetTitle("Title", false)
                     .SetIcon("Views/Dialogs/Icons/RGBCameraError")
                     .SetOnConfirm([&](bool confirmed) { calls.push_back(confirmed ? "confirm" : "no"); })
                     .SetOnClose([&] { calls.push_back("close"); })
                     .Create();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->m_Title->text(), "Title");
    EXPECT_EQ(alert->m_ConfirmBtnTxt->text(), "OK");
    EXPECT_TRUE(alert->m_IconAnchor->Find("RGBCameraError"));
    Seconds(0.2f);
    alert->OnClickConfirmButton();
    alert->OnClickConfirmButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm"}));
    // Longer than the 0.30 s a closing dialog takes, so the close action has run by now; before
    // this wait the list held the confirmation alone.
    Seconds(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "close"})) << "after its fade-out";
}

TEST_F(DialogPanelsTest, ASwitchDialogIsNotDoubledAndGoesByItselfAfterItsResult) {
    // The result is not used; the call asks for the default container before the mediator needs
    // it.
    Dialogs();
    TrackingModeMediator::ShowSwitchSlamDialog(2, "tip_tracking_0dof_on");
    m_Host.Step(0.1f);
    // Asked for while the first switch dialog is still open, so it must neither queue a second
    // dialog nor replace the pending result.
    TrackingModeMediator::ShowSwitchSlamDialog(0, "tip_tracking_6dof_on");
    // Looked up as BaseDialog, which fits whatever dialog class the mediator uses, so the label
    // alone decides.
    auto note = Dialogs()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->MessageText(), "tip_tracking_switch");
    EXPECT_TRUE(note->IsShown());
    EXPECT_EQ(Dialogs()->pendingCount(), 0u) << "the open switch dialog stays the only one";
    // Brings the time to 1.0 s after the first request, by when the text has changed from the
    // switching notice to the result.
    Seconds(0.9f);
    EXPECT_EQ(note->MessageText(), "tip_tracking_0dof_on") << "the first switch's result";
    // At 4.9 s the dialog has gone without a click or a close from the test.
    Seconds(3.9f);
    EXPECT_FALSE(Dialogs()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL));
}

}  // namespace
}  // namespace dirudu

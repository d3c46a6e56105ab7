/*
 * Opens the status bar's dialogs through ShellStatusBarHome and plays the user's clicks on the
 * dialog objects that the shared DialogContainer returns for each id. Callbacks only bump
 * counters, so the test can tell a dialog that reported from one that merely closed. A second test
 * checks that a mode change is refused when nothing can carry it out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/ShutdownDialog.h"
#include "home/shell/statusbar/ShellStatusBarHome.h"

namespace dirudu {
namespace {

// The status bar's calls reach the dialog container's dialogs, each told apart by its id.
TEST(ShellStatusBarHomeTest, TheBarsDialogsOpenInTheContainerAndAnswerItsCallbacks) {
    engine::Host host;
    ShellStatusBarHome home;
    const engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs);

    int exits = 0, confirms = 0, closes = 0;
    const int shutdown = home.OpenShutdownDialog([&] { ++exits; });
    // The question is opened while the shutdown dialog is still up, so it queues behind it. It
    // gets its id at once and can be asked about before it is shown.
    const int question = home.OpenQuestionDialog("mirror_key", "common_confirm", "common_cancel", [&] { ++confirms; });
    ASSERT_GT(shutdown, 0);
    ASSERT_GT(question, 0);
    EXPECT_NE(shutdown, question);
    EXPECT_TRUE(home.IsDialogOpen(shutdown));
    EXPECT_TRUE(home.IsDialogOpen(question)) << "waiting behind the first is open too";

    dialogs->GetDialog<ShutdownDialog>(shutdown)->OnClickExitButton();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(home.IsDialogOpen(shutdown)) << "it stays while the application shuts down";
    // Cancelling frees the container for the waiting question, which is why its message is read
    // only after this.
    dialogs->GetDialog<ShutdownDialog>(shutdown)->OnClickCancelButton();
    EXPECT_FALSE(home.IsDialogOpen(shutdown));
    const engine::Ref<QuestionDialog_Common> shown = dialogs->GetDialog<QuestionDialog_Common>(question);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->m_Message->text(), "mirror_key");
    shown->OnClickConfirmButton();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(home.IsDialogOpen(question));

    // The alert's confirmation closes it: the bar hears of it once.
    ASSERT_TRUE(home.OpenRGBCameraErrorDialog("content_key", "confirm_key", "title_key", "", [&] { ++closes; }));
    host.Step(0.1f);
    const engine::Ref<RGBCameraErrorAlertDialog> alert = dialogs->current().As<RGBCameraErrorAlertDialog>();
    ASSERT_TRUE(alert);
    alert->OnClickConfirmButton();
    // Four steps make 0.4 s, and the count is read only then, so a second report during the fade
    // would be caught.
    for (int i = 0; i < 4; ++i) host.Step(0.1f);  // its fade-out
    EXPECT_EQ(closes, 1);
}

TEST(ShellStatusBarHomeTest, WithoutAHomeCentreOrWithAnUnknownModeNoTrackingModeChanges) {
    engine::Host host;
    ShellStatusBarHome home;
    for (int mode : {-1, 0, 2, 3}) EXPECT_FALSE(home.ChangeSlamMode(mode, true)) << mode;
}

}  // namespace
}  // namespace dirudu

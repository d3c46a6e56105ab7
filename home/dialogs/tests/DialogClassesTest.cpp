/*
 * Puts the dialog classes through the same life in one table-driven test: creation, entry into the
 * container, popup sound, waiting, button press and close. Each row says how to build the class,
 * how to recognise the built dialog and what to expect of it. All rows share one DialogContainer
 * and one running position in the effect players, so each must leave the container empty and its
 * sounds collected before the next. Two further tests cover a second press on a closing dialog and
 * the way a question and messages share the container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/input/InputTextFilter.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/dialogs/ShutdownDialog.h"
#include "ui/tests/audio/AudioTestSupport.h"

namespace dirudu {
namespace {

using engine::Ref;

constexpr const char* kPopup = "Notification_Popup.wav";
constexpr const char* kConfirm = "Notification_Confirm.wav";
constexpr const char* kCancel = "Notification_Cancel.wav";
constexpr const char* kIcon = "Views/Dialogs/Icons/LaserLost";

// The dialogs with the sound manager playing their effects, on frames of 0.05 s.
class DialogClassesTest : public testing::AudioFixture {
protected:
    // The effects are set up before Start, and the templates are registered before any builder is
    // used.
    void SetUp() override {
        for (const char* sound : {kPopup, kConfirm, kCancel}) Effect(sound, 0.1);
        // Every effect counts, however soon after the last of its clip.
        Start(R"("_shouldAdjustSEVolumeRate": false)");
        DialogTemplates::Register();
    }
    // The effects started since the last call, by name (the players are taken in turn).
    std::vector<std::string> Started() {
        // The players form a ring, and m_Seen is the first one not yet reported. With four
        // players, m_Seen at 3 and the next at 1, this reads players 3 and 0 and stops. Fewer
        // effects than there are players may start between two calls: a full round would bring the
        // next player back to m_Seen and look like silence.
        std::vector<std::string> names;
        const int count = Effects()->AudioPlayerNum();
        for (int next = Effects()->nextAudioPlayerNo(); m_Seen != next; m_Seen = (m_Seen + 1) % count)
            names.push_back(EffectPlayer(static_cast<std::size_t>(m_Seen)).CurrentAudioName());
        return names;
    }
    // Carries over between calls, which makes each call to Started also a way to discard what has
    // played so far.
    int m_Seen = 0;
    // Runs the button's click handlers directly, without a pointer. A failed assertion here ends
    // only this function, and the calling test goes on.
    static void Click(BaseDialog& dialog, const char* button) {
        Ref<engine::Transform> found = dialog.transform()->Find(button);
        ASSERT_TRUE(found) << button;
        found->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // A null text reads as empty, so a mark can be asked for even while the dialog is just
    // entering the container.
    static std::string TextOf(const Ref<engine::Text>& text) { return text ? text->text() : std::string(); }
};

// One row a class: its builder given a mark (its label, else a text or an action it fills in),
// how to read the mark back, and what it does.
struct ClassRow {
    const char* name;
    // The mark travels through build and comes back through the reader below. Where a class has no
    // suitable text, the row uses whatever it can observe: ShutdownDialog reports the mark when
    // its exit action is set.
    std::function<Ref<BaseDialog>(const std::string& mark)> build;
    std::function<std::string(BaseDialog& dialog)> mark;
    // The expected DialogPriority as a number; the test also puts it back after trying another
    // one.
    int priority;
    // True if the builder fills the dialog in before adding it to the container, so that
    // onDialogEnter already sees the mark. False if the dialog enters empty and is filled in
    // afterwards.
    bool fillFirst;
    bool closesItself;  // within five seconds of becoming visible
    const char* button;  // the template's button pressed, or none
    // Null still checks something when there is a button: the press must then play no effect.
    const char* sound;  // what pressing it plays, or none
    // True for dialogs whose button only runs its action and leaves the closing to the caller.
    bool staysAfterPress;
};

template <class T>
T& As(BaseDialog& dialog) {
    // An unchecked cast, valid only because a row's reader is given the dialog that the same row
    // built.
    return static_cast<T&>(dialog);
}

std::string LabelOf(BaseDialog& dialog) { return dialog.Label(); }

// A new dialog class is covered by adding a row. The loop depends on its order: the reader is
// chosen before the dialog is built, and the sounds are collected after each stage so that they
// can be told apart.
TEST_F(DialogClassesTest, EveryClassBuildsWithItsPriorityOrderTimerButtonsAndSounds) {
    const std::vector<ClassRow> rows = {
        {"AlertDialog_Common",
         [](const std::string& mark) { return AlertDialog_Common::Builder().SetIcon(kIcon).SetMessage("m").SetLabel(mark).Create(); },
         LabelOf, 0, true, false, nullptr, nullptr, false},
        {"LaserLostDialog_Common",
         [](const std::string& mark) { return LaserLostDialog_Common::Builder().SetIcon(kIcon).SetLabel(mark).Create(); }, LabelOf,
         0, true, false, LaserLostDialog_Common::GOT_IT_BUTTON, kConfirm, false},
        {"LowBatteryDialog_Common",
         [](const std::string& mark) { return LowBatteryDialog_Common::Builder().SetIcon(kIcon).SetLabel(mark).Create(); }, LabelOf,
         0, true, false, LowBatteryDialog_Common::GOT_IT_BUTTON, kConfirm, false},
        {"PictureSaveDialog", [](const std::string& mark) { return PictureSaveDialog::Builder().SetLabel(mark).Create(); }, LabelOf,
         0, true, false, nullptr, nullptr, false},
        {"AlertDialog", [](const std::string& mark) { return AlertDialog::Builder().SetTitle(mark, false).Create(); },
         [](BaseDialog& d) { return TextOf(As<AlertDialog>(d).m_Title); }, 0, false, false, AlertDialog::CONFIRM_BUTTON, kConfirm,
         false},
        {"RGBCameraErrorAlertDialog",
         [](const std::string& mark) { return RGBCameraErrorAlertDialog::Builder().SetTitle(mark, false).Create(); },
         [](BaseDialog& d) { return TextOf(As<RGBCameraErrorAlertDialog>(d).m_Title); }, 0, false, false,
         RGBCameraErrorAlertDialog::CONFIRM_BUTTON, nullptr, false},
        {"LowBatteryDialog", [](const std::string& mark) { return LowBatteryDialog::Builder().SetMessage(mark).Create(); },
         [](BaseDialog& d) { return As<LowBatteryDialog>(d).m_Message; }, 0, false, false, nullptr, nullptr, false},
        {"QuestionDialog_Common",
         [](const std::string& mark) {
             // The mark is the label, so the texts can be anything, but the cancel text must not
             // be empty: the row presses the cancel button, which is left out without one.
             return QuestionDialog_Common::Builder().SetTextContent("q", "Yes", "No", false).SetLabel(mark).Create();
         },
         LabelOf, 7, false, false, QuestionDialog_Common::CANCEL_BUTTON, kCancel, false},
        {"MediaPlayDialog_Common",
         [](const std::string& mark) {
             // The media question answers to the button names declared by QuestionDialog_Common,
             // as do the icon question and the pushed message in their rows.
             return MediaPlayDialog_Common::Builder().SetTextContent("q", "Yes", "No", true).SetLabel(mark).Create();
         },
         LabelOf, 8, false, false, QuestionDialog_Common::CONFIRM_BUTTON, kConfirm, false},
        {"MediaPlayWithIconDialog_Common",
         [](const std::string& mark) {
             // Takes a title ahead of the question, one text more than the two classes above.
             return MediaPlayWithIconDialog_Common::Builder()
                 .SetIcon(kIcon)
                 .SetTextContent("t", "q", "Yes", "No", false)
                 .SetLabel(mark)
                 .Create();
         },
         LabelOf, 0, false, false, QuestionDialog_Common::CONFIRM_BUTTON, kConfirm, false},
        {"ShutdownDialog", [](const std::string&) { return ShutdownDialog::Builder().SetOnExit([] {}).Create(); },
         [](BaseDialog& d) { return std::string(As<ShutdownDialog>(d).onExitAction ? "mark" : ""); }, 7, false, false,
         ShutdownDialog::EXIT_BUTTON, kConfirm, true},
        {"RenameGroupDialog", [](const std::string& mark) { return RenameGroupDialog::Builder().SetText(mark).Create(); },
         [](BaseDialog& d) { return As<RenameGroupDialog>(d).m_InputField->text(); }, 0, false, false, RenameDialog::CONFIRM_BUTTON,
         kConfirm, false},
        {"RenameGroupDialog_Common",
         [](const std::string& mark) { return RenameGroupDialog_Common::Builder().SetText(mark).SetMessage("m").Create(); },
         [](BaseDialog& d) { return As<RenameGroupDialog_Common>(d).m_InputField->text(); }, 0, false, false,
         RenameDialog::CONFIRM_BUTTON, kConfirm, false},
        {"BundleRenameDialog", [](const std::string& mark) { return BundleRenameDialog::Builder().SetText(mark).Create(); },
         [](BaseDialog& d) { return As<BundleRenameDialog>(d).m_InputField->text(); }, 0, false, false, RenameDialog::CONFIRM_BUTTON,
         kConfirm, false},
        {"PhoneCallDialog", [](const std::string& mark) { return PhoneCallDialog::Builder().SetNumber(mark).Create(); },
         [](BaseDialog& d) { return TextOf(As<PhoneCallDialog>(d).m_NumberText); }, 0, false, false, PhoneCallDialog::ACCEPT_BUTTON,
         nullptr, true},
        {"PhoneCallTipDialog", [](const std::string& mark) { return PhoneCallTipDialog::Builder().SetPhoneNumber(mark).Create(); },
         [](BaseDialog& d) { return TextOf(As<PhoneCallTipDialog>(d).m_PhoneNumber); }, 6, false, true, nullptr, nullptr, false},
        {"SmsMessageDialog", [](const std::string& mark) { return SmsMessageDialog::Builder().SetPhoneNumber(mark).Create(); },
         [](BaseDialog& d) { return TextOf(As<SmsMessageDialog>(d).m_PhoneNumber); }, 3, false, true, nullptr, nullptr, false},
        {"PushMsgDialog_Common",
         [](const std::string& mark) {
             // The empty url keeps the template's picture, so this row needs no server. The cancel
             // text is there for the button that the row presses.
             return PushMsgDialog_Common::Builder().SetTextContent("t", "c", "", "Open", "Later", false).SetLabel(mark).Create();
         },
         LabelOf, 0, false, false, QuestionDialog_Common::CANCEL_BUTTON, kCancel, false},
    };
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs);
    std::string markAtEnter;
    std::function<std::string(BaseDialog&)> readMark;
    // Entering can happen inside Create, before the test holds the dialog, so the mark is captured
    // from the event. The handler looks through readMark when it is called, so one subscription
    // serves every row.
    dialogs->onDialogEnter.Subscribe([&](BaseDialog& dialog) { markAtEnter = readMark(dialog); });
    for (const ClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to be set before build, which may raise the event at once; the previous row's reader
        // would cast the dialog to the wrong class.
        readMark = row.mark;
        // Differs from both expected results, so an event that never came is not mistaken for a
        // dialog that entered empty.
        markAtEnter = "none";
        Ref<BaseDialog> dialog = row.build("mark");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->sceneObject()->name(), row.name) << "from its own template";
        EXPECT_EQ(static_cast<int>(dialog->Priority()), row.priority);
        EXPECT_TRUE(dialog->IsShown()) << "shown at once in an empty container";
        EXPECT_EQ(markAtEnter, row.fillFirst ? "mark" : "") << "filled before or after it was added";
        // By the time Create returns the mark is in place, whichever order the class uses.
        EXPECT_EQ(row.mark(*dialog), "mark");
        // Each class lets SetPriority reach the priority it is ranked by.
        dialog->SetPriority(DialogPriority::PRIORITY_5);
        EXPECT_EQ(dialog->Priority(), DialogPriority::PRIORITY_5);
        // Restores the class's own priority, so the rest of the row runs with it.
        dialog->SetPriority(static_cast<DialogPriority>(row.priority));

        // Four frames are enough for the dialog to become visible and for its popup sound to
        // start.
        Run(0.2f);
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_EQ(Started(), std::vector<std::string>{kPopup}) << "it pops up with a sound";
        // With the 0.2 s before it this makes 5.2 s, past the limit of those that close
        // themselves. The others must still be known to the container.
        Run(5.0f);
        EXPECT_EQ(static_cast<bool>(dialogs->GetDialog(dialog->id)), !row.closesItself);
        if (row.button) {
            Click(*dialog, row.button);
            // The popup sound was collected above, so what is left can only come from the press.
            EXPECT_EQ(Started(), row.sound ? std::vector<std::string>{row.sound} : std::vector<std::string>{});
            EXPECT_EQ(dialog->IsShown(), row.staysAfterPress);
        }
        // For dialogs already closed by their button or their timer this is a second Close, which
        // must do no harm.
        dialog->Close();
        Run(0.4f);
        // The next row expects its dialog to be shown at once, and that requires an empty
        // container.
        EXPECT_FALSE(dialogs->current());
        // Discards anything played during the close, so that the next row finds just its own popup
        // sound.
        Started();
    }
}

TEST_F(DialogClassesTest, LaserLostsDontShowAgainRunsOnlyItsActionWithTheConfirmSound) {
    int dontShow = 0, gotIt = 0;
    Ref<LaserLostDialog_Common> laser = LaserLostDialog_Common::Builder()
                                            .SetIcon(kIcon)
                                            .SetLabel(DialogLabelConstants::LaserLost)
                                            .SetOnDontShowAgainAction([&] { ++dontShow; })
                                            .SetOnGotItAction([&] { ++gotIt; })
                                            .Create();
    ASSERT_TRUE(laser);
    Run(0.2f);
    // Drops the popup sound, leaving only what the presses play.
    Started();
    Click(*laser, LaserLostDialog_Common::DONT_SHOW_AGAIN_BUTTON);
    // Pressed in the same frame, while the dialog is closing but its buttons can still be found.
    // The press must neither run the action nor play a second confirm sound.
    Click(*laser, LaserLostDialog_Common::GOT_IT_BUTTON);
    EXPECT_EQ(dontShow, 1);
    EXPECT_EQ(gotIt, 0) << "closed by the first";
    EXPECT_FALSE(laser->IsShown());
    EXPECT_EQ(Started(), std::vector<std::string>{kConfirm});
}

// Follows one question past two messages: the one already showing is dropped for good, and the one
// that comes later waits until the question is answered.
TEST_F(DialogClassesTest, AQuestionPushesAsideAMessageAndMessagesWaitBehindIt) {
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    std::vector<std::string> entered;
    dialogs->onDialogEnter.Subscribe([&](BaseDialog& dialog) { entered.push_back(dialog.Label()); });
    Ref<MessageDialog> message = MessageDialog::Builder().SetMessage("first").SetLabel("message").Create();
    // Lets the message become visible first, so that the question displaces a dialog that is
    // really on show.
    Run(0.2f);
    Ref<QuestionDialog_Common> question =
        QuestionDialog_Common::Builder().SetTextContent("q", "Yes", "", false).SetLabel("question").Create();
    EXPECT_EQ(dialogs->current(), question) << "at once";
    // Looking it up by id covers the waiting dialogs as well as the current one.
    EXPECT_FALSE(dialogs->GetDialog(message->id)) << "the message gave way and is not queued again";
    EXPECT_EQ(question->Label(), "question");
    // The message is filled in before it is added and enters with its label. The question is added
    // first, so a handler of onDialogEnter can't rely on a question's label.
    EXPECT_EQ(entered, (std::vector<std::string>{"message", ""})) << "the question was entered before its label was set";

    Ref<MessageDialog> later = MessageDialog::Builder().SetMessage("later").SetLabel("later").Create();
    EXPECT_EQ(dialogs->current(), question);
    Run(0.2f);
    question->OnClickConfirmButton();
    // No frame has run since the answer: the waiting message becomes current within the call that
    // closes the question.
    EXPECT_EQ(dialogs->current(), later) << "once the question is answered";
}

}  // namespace
}  // namespace dirudu

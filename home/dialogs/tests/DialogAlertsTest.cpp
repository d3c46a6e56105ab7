/*
 * Checks the alert dialogs on a host that is stepped by hand: how long they stay, how they take
 * their size, what their actions report and how a picture preview flies in. The clock moves only
 * through Seconds, so the timings do not depend on how fast the test runs. A test builds its
 * dialog, steps past the fade-in, acts and then looks. A Ref turns false when its object is
 * destroyed, which tells a dialog that is gone from one merely hidden. Rounds in a loop close what
 * they opened and step on, so that the next starts without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

constexpr const char* kIcon = "Views/Dialogs/Icons/BatteryRed";

// Frames of 0.05 s on the manual clock.
class DialogAlertsTest : public ::testing::Test {
protected:
    void SetUp() override { DialogTemplates::Register(); }
    void Seconds(float seconds) {
        // The half rounds to the nearest whole frame, where a product slightly below a whole
        // number would otherwise lose one: 3.1 s gives 62.5, cut to 62 frames, and 0.25 s gives
        // 5.5, cut to 5.
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) m_Host.Step(0.05f);
    }
    static float Height(const BaseDialog& dialog) { return dialog.rect()->sizeDelta().y; }

    engine::Host m_Host;
};

TEST_F(DialogAlertsTest, AnAlertStaysOrClosesByItsTimeoutFromWhenItShows) {
    // Both -1 and 0 mean that the alert stays; only the 3 s one closes by itself.
    for (float timeout : {-1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeout);
        Ref<AlertDialog_Common> alert = AlertDialog_Common::Builder().SetIcon(kIcon).SetMessage("m").SetAliveTimeout(timeout).Create();
        ASSERT_TRUE(alert);
        // The icon is a child of the anchor, named after the last part of its path.
        EXPECT_TRUE(alert->m_IconAnchor->Find("BatteryRed"));
        // A timeout counted from creation would have fired by 3.1 s. The alert is still there, and
        // closes within the next 0.1 s, because the count begins after the fade-in.
        Seconds(3.1f);
        EXPECT_TRUE(alert->IsShown()) << "timed from the end of its fade-in";
        Seconds(0.1f);
        EXPECT_EQ(alert->IsShown(), timeout <= 0.0f);
        Seconds(7.0f);
        // The closed alert may be destroyed by now, so the Ref is tested before it is used.
        EXPECT_EQ(alert && alert->IsShown(), timeout <= 0.0f);
        if (alert) alert->Close();
        Seconds(0.4f);
    }
}

TEST_F(DialogAlertsTest, TheCommonAlertGrowsWithItsMessageAtOnceAndTheAcknowledgementsKeepTheirHeight) {
    Ref<AlertDialog_Common> alert = AlertDialog_Common::Builder().SetIcon(kIcon).SetMessage("one line").Create();
    ASSERT_TRUE(alert);
    const float initial = alert->m_InitialSizeY;
    // The dialog grows by what the message has beyond one line of 26: a height of 78 adds 78 - 26
    // = 52.
    alert->m_Message->rectTransform()->SetSizeDelta(engine::Vector2(560, 78));
    EXPECT_FLOAT_EQ(Height(*alert), initial + 52.0f);

    // The new size is there in the call that sets the text, though the view is laid out later.
    alert->SetMessage("one\ntwo\nthree");
    const float lines = alert->m_Message->rectTransform()->sizeDelta().y;
    // 52 is two lines of 26, so three lines must come out taller than that.
    EXPECT_GT(lines, 52.0f);
    EXPECT_FLOAT_EQ(Height(*alert), initial + lines - 26.0f);

    Ref<LaserLostDialog_Common> laser = LaserLostDialog_Common::Builder().SetIcon(kIcon).SetMessage("one\ntwo\nthree").Create();
    Ref<LowBatteryDialog_Common> battery = LowBatteryDialog_Common::Builder().SetIcon(kIcon).SetMessage("one\ntwo\nthree").Create();
    ASSERT_TRUE(laser && battery);
    // The resize that made the common alert 52 taller must leave these two as they were. The casts
    // give both the one base type that the list needs.
    for (AlertDialog_Common* fixed : {static_cast<AlertDialog_Common*>(laser.Get()), static_cast<AlertDialog_Common*>(battery.Get())}) {
        fixed->m_Message->rectTransform()->SetSizeDelta(engine::Vector2(560, 78));
        EXPECT_FLOAT_EQ(Height(*fixed), fixed->m_InitialSizeY) << fixed->sceneObject()->name();
    }
}

// The box starts on and is switched off before the click, so an action that reported the default
// state would tell true and fail here.
TEST_F(DialogAlertsTest, TheClassicAlertTellsTheCheckBoxAsItIsAtTheClick) {
    std::vector<bool> told;
    Ref<AlertDialog> alert = AlertDialog::Builder()
                                 .SetTitle("Title", false)
                                 .SetTextContent("Don't ask again", "OK", false)
                                 .SetToggleDefaultState(true)
                                 .SetOnConfirm([&](bool isOn) { told.push_back(isOn); })
                                 .Create();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->m_Toggle->isOn());
    EXPECT_EQ(alert->m_ToggleTxt->text(), "Don't ask again");
    EXPECT_EQ(alert->m_ConfirmBtnTxt->text(), "OK");
    Seconds(0.2f);
    alert->m_Toggle->SetIsOn(false);
    alert->OnClickConfirmButton();
    // The second click comes when the dialog is already closing and must not run the action again.
    alert->OnClickConfirmButton();
    // The braces make a vector of one element, false, so this checks the number of calls as well
    // as the value.
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(alert->IsShown());
}

TEST_F(DialogAlertsTest, TheCameraAlertsCloseActionRunsAfterItsFadeHoweverItCloses) {
    enum class How { Confirm, Timeout, Preempted };
    // The close action must run once in each case. Confirming also runs the confirm action, ahead
    // of it; a timeout and a dialog pushed out by another one run the close action alone.
    for (How how : {How::Confirm, How::Timeout, How::Preempted}) {
        SCOPED_TRACE(static_cast<int>(how));
        std::vector<std::string> calls;
        Ref<RGBCameraErrorAlertDialog> alert = RGBCameraErrorAlertDialog::Builder()
                                                   .SetTextContent("m", "OK", false)
                                                   .SetAliveTimeout(how == How::Timeout ? 1.0f : 0.0f)
                                                   .SetOnConfirm([&](bool value) { calls.push_back(value ? "true" : "false"); })
                                                   .SetOnClose([&] { calls.push_back("close"); })
                                                   .Create();
        ASSERT_TRUE(alert);
        Seconds(0.2f);
        Ref<QuestionDialog_Common> question;
        if (how == How::Confirm) alert->OnClickConfirmButton();
        // The 0.2 s above cover the fade-in, so the 1 s timeout has run out after this step.
        if (how == How::Timeout) Seconds(1.0f);
        // Showing a question is enough to take the alert off; nothing closes it directly.
        if (how == How::Preempted) question = QuestionDialog_Common::Builder().SetTextContent("q", "Yes", "", false).Create();
        EXPECT_FALSE(alert->IsShown());
        // Confirming is reported at the click itself, while the close action is still to come in
        // all three cases.
        EXPECT_EQ(calls, how == How::Confirm ? std::vector<std::string>{"true"} : std::vector<std::string>{});
        Seconds(0.25f);
        EXPECT_EQ(calls.size(), how == How::Confirm ? 1u : 0u) << "not before the fade is over";
        // This makes 0.5 s since the closing began, which is past the end of the fade.
        Seconds(0.25f);
        const std::vector<std::string> expected =
            how == How::Confirm ? std::vector<std::string>{"true", "close"} : std::vector<std::string>{"close"};
        EXPECT_EQ(calls, expected);
        if (question) question->Close();
        Seconds(0.4f);
    }
}

TEST_F(DialogAlertsTest, TheCountdownShowsFiveToOneASecondEachThenRunsItsActionOnce) {
    int actions = 0;
    Ref<LowBatteryDialog> countdown = LowBatteryDialog::Builder().SetMessage("Off in {0} s").SetConfirm([&] { ++actions; }).Create();
    ASSERT_TRUE(countdown);
    std::vector<std::string> shown;
    // Moves the readings off the whole seconds: they are taken at 0.2 s, 1.2 s and so on up to 4.2
    // s after creation, each within the time its number is shown. The loop ends at 5.2 s, when the
    // action must have run.
    Seconds(0.2f);
    for (int second = 0; second < 5; ++second) {
        shown.push_back(countdown->m_MessageText->text());
        Seconds(1.0f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Off in 5 s", "Off in 4 s", "Off in 3 s", "Off in 2 s", "Off in 1 s"}));
    EXPECT_EQ(actions, 1);
    // Long enough for a second countdown, which must not happen. The dialog does not close itself
    // after its action either.
    Seconds(5.0f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(countdown->IsShown()) << "its action decides what comes next";
}

// The caller puts the preview 1.5 m before the head, turned like it.
Ref<engine::SceneObject> Preview() {
    Ref<engine::SceneObject> preview = engine::SceneObject::Create("Preview");
    preview->transform()->SetPosition(Vector3(0.2f, 0.1f, 1.5f));
    preview->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 20.0f, 0.0f));
    return preview;
}

TEST_F(DialogAlertsTest, ThePreviewFliesIntoTheSavedAlertFromItsPlaceOnAnInCubicCurve) {
    Ref<engine::SceneObject> preview = Preview();
    Ref<PictureSaveDialog> saved = PictureSaveDialog::Builder()
                                       .SetTitle("Saved")
                                       .SetMessage("In the album")
                                       .SetAliveTimeout(3.0f)
                                       .SetPriority(DialogPriority::PRIORITY_7)
                                       .SetPreview(preview)
                                       .Create();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_Title->text(), "Saved");
    EXPECT_EQ(saved->m_IconAnchor->childCount(), 0) << "no icon template: the preview takes its place";
    Seconds(0.55f);
    EXPECT_FALSE(preview->transform()->parent());
    Seconds(0.1f);
    ASSERT_EQ(preview->transform()->parent(), saved->m_IconAnchor);
    // The preview keeps its place in the world when it gets its parent, so its local position
    // starts far from zero and shrinks as it flies.
    const float start = preview->transform()->localPosition().Magnitude();
    EXPECT_GT(start, 100.0f) << "where it stood, in the anchor's millimetres";
    Seconds(0.5f);
    // An in-cubic curve has covered only 0.5 cubed, or 0.125, at half its time and leaves 0.875 of
    // the way, above the 0.75 asked for. A linear flight would leave 0.5 and fail.
    EXPECT_GT(preview->transform()->localPosition().Magnitude(), 0.75f * start) << "slow at first";
    Seconds(0.6f);
    // The flight ends at the anchor's origin, at 0.7 of full scale and with no turn of its own
    // relative to the anchor.
    EXPECT_LT(preview->transform()->localPosition().Magnitude(), 1e-3f);
    EXPECT_NEAR(preview->transform()->localScale().x, 0.7f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(preview->transform()->localRotation(), engine::Quaternion::identity), 0.0f, 0.01f);
}

TEST_F(DialogAlertsTest, ASavedAlertClosedBeforeTheFlightLeavesThePreviewWhereItIs) {
    // The alert goes once by its own Close and once because a question takes its place; the
    // outcome for the preview must be the same.
    for (bool preempted : {false, true}) {
        SCOPED_TRACE(preempted);
        Ref<engine::SceneObject> preview = Preview();
        Ref<PictureSaveDialog> saved = PictureSaveDialog::Builder().SetPreview(preview).Create();
        ASSERT_TRUE(saved);
        // Early enough that the preview has not been taken over yet, as the flight starts only
        // after 0.55 s.
        Seconds(0.3f);
        Ref<QuestionDialog_Common> question;
        if (preempted)
            question = QuestionDialog_Common::Builder().SetTextContent("q", "Yes", "", false).Create();
        else
            saved->Close();
        // Runs past the time at which the flight would have begun and ended, so one that was not
        // cancelled would have moved the preview.
        Seconds(2.0f);
        // Until the flight begins the preview belongs to the caller: it outlives the alert, and
        // the test has to destroy it itself.
        ASSERT_TRUE(preview);
        EXPECT_FALSE(preview->transform()->parent());
        EXPECT_EQ(preview->transform()->position(), Vector3(0.2f, 0.1f, 1.5f));
        EXPECT_FALSE(saved);
        if (question) question->Close();
        Seconds(0.4f);
        engine::Object::Destroy(preview);
    }
}

}  // namespace
}  // namespace dirudu

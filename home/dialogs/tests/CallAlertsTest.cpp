/*
 * Plays calls and messages on a simulated phone and checks which notices appear, when they go and
 * what reaches the log. The fixture puts both mediators on one object; most tests act through
 * Phone().Control(), while one calls the call mediator directly to choose the order of events
 * itself. Notices do not appear within the call that causes them, so the tests wait with RunUntil
 * for a change, or with Settle to see that none comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "android/tests/AndroidTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/alerts/PhoneCallMediator.h"
#include "home/dialogs/alerts/SmsMessageMediator.h"
#include "phone/PhoneControl.h"
#include "phone/app/Telephony.h"

namespace dirudu {
namespace {

using engine::Ref;
using phone::CallState;

// The phone and the host with both mediators, in the design of the parameter.
class CallAlertsTest : public testing::AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        // The design is a global setting reached by reference. Its value is kept here and put back
        // in TearDown, or the choice of one test would carry over into the next.
        m_Common = AppSettings::UseCommonDesign();
        Start();
        // The dispatcher and the templates are ready before the mediators exist, since a call is
        // first handed to the main thread and then shown as a dialog.
        MainThreadDispatcher::Instance()->Initialize();
        DialogTemplates::Register();
        m_Mediators = engine::SceneObject::Create("Alerts");
        m_Mediators->AddComponent<PhoneCallMediator>();
        m_Mediators->AddComponent<SmsMessageMediator>();
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_Common;
        AndroidFixture::TearDown();
    }

    template <class T>
    static std::vector<Ref<T>> Shown() {
        std::vector<Ref<T>> shown;
        for (Ref<T> dialog : engine::Object::FindObjectsOfType<T>())
            if (dialog->IsShown()) shown.push_back(dialog);
        return shown;
    }
    // Shown or waiting their turn.
    template <class T>
    static std::vector<Ref<T>> All() {
        // The argument true also takes in inactive objects, which Shown leaves out.
        return engine::Object::FindObjectsOfType<T>(true);
    }
    // A plain substring search over the lines logged so far, so a check that a text is absent
    // covers the whole test up to that point.
    bool Logged(const std::string& text) const {
        for (const auto& line : m_Log->Lines())
            if (line.Message.find(text) != std::string::npos) return true;
        return false;
    }

    Ref<engine::SceneObject> m_Mediators;
    bool m_Common = false;
};

// An incoming call shows the number (no contact name) and goes when the call ends or is missed;
// the log carries the last four digits only; an outgoing call shows nothing.
TEST_F(CallAlertsTest, AnIncomingCallShowsUntilItEndsOrIsMissed) {
    AppSettings::UseCommonDesign() = false;
    // Ringing, Offhook, Idle makes an answered call, and Ringing, Idle a missed one. The notice
    // must go in both cases.
    for (CallState end : {CallState::Offhook, CallState::Idle}) {
        SCOPED_TRACE(end == CallState::Offhook ? "answered, then ended" : "missed");
        Phone().Control().SetCallState("5550123", CallState::Ringing);
        ASSERT_TRUE(RunUntil([] { return Shown<PhoneCallTipDialog>().size() == 1; }));
        EXPECT_EQ(Shown<PhoneCallTipDialog>()[0]->MessageText(), "5550123");
        if (end == CallState::Offhook) Phone().Control().SetCallState("5550123", CallState::Offhook);
        Phone().Control().SetCallState("5550123", CallState::Idle);
        // The 60 limits the wait; without the limit a notice that closes late would still pass.
        ASSERT_TRUE(RunUntil([] { return Shown<PhoneCallTipDialog>().empty(); }, 60)) << "closed within a second";
    }
    // The three escaped bytes are an ellipsis in UTF-8. The literal is split after them because a
    // hex escape takes in all hex digits that follow, and would swallow the 0123. The two lines
    // checked are logged before and after the change to the main thread.
    EXPECT_TRUE(Logged("[PhoneCallMediator] OnIncomingCallStart: number = \xE2\x80\xA6" "0123, startDate = "));
    EXPECT_TRUE(Logged("[PhoneCallMediator] OnIncomingCallStart cb in main thread: number = \xE2\x80\xA6" "0123"));
    EXPECT_FALSE(Logged("5550123")) << "no full number in the log";

    Settle(30);
    // Going to Offhook with no Ringing before it is what makes this call an outgoing one.
    Phone().Control().SetCallState("5559876", CallState::Offhook);
    Settle(30);
    Phone().Control().SetCallState("5559876", CallState::Idle);
    Settle(30);
    EXPECT_TRUE(Shown<PhoneCallTipDialog>().empty()) << "an outgoing call shows nothing";
}

// Two calls announced one after the other: each call's end takes away its own notice only.
TEST_F(CallAlertsTest, EachCallsEndClosesOnlyItsOwnDialog) {
    AppSettings::UseCommonDesign() = false;
    Ref<PhoneCallMediator> mediator = m_Mediators->GetComponent<PhoneCallMediator>();
    ASSERT_TRUE(mediator);
    // The mediator is called directly, with a start date for each call that its end repeats.
    mediator->OnIncomingCallStart("5550001", 1000);
    mediator->OnIncomingCallStart("5550002", 2000);
    // Counts with All, as the second notice may still be waiting behind the first.
    ASSERT_TRUE(RunUntil([] { return All<PhoneCallTipDialog>().size() == 2; }));
    const auto numbers = [] {
        std::vector<std::string> shown;
        for (const Ref<PhoneCallTipDialog>& dialog : All<PhoneCallTipDialog>()) shown.push_back(dialog->MessageText());
        // Sorted, so that the comparison does not depend on the order in which the objects are
        // found.
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    mediator->OnIncomingCallEnd("5550001", 1000, 3000);
    ASSERT_TRUE(RunUntil([] { return All<PhoneCallTipDialog>().size() == 1; }, 60));
    // Waits a little longer, so that a second notice closing by mistake would show up in the check
    // below.
    Settle(10);
    EXPECT_EQ(numbers(), std::vector<std::string>{"5550002"}) << "the second call still rings";
    // The same end is reported again: it must find nothing left to close and must not take the
    // other call's notice instead.
    mediator->OnIncomingCallEnd("5550001", 1000, 3000);
    Settle(10);
    EXPECT_EQ(numbers(), std::vector<std::string>{"5550002"}) << "an ended call closes nothing more";
    mediator->OnMissCall("5550002", 2000);
    ASSERT_TRUE(RunUntil([] { return All<PhoneCallTipDialog>().empty(); }, 60));
}

// Reads the timeout from the alert and does not wait for it to pass. The call ends first here, and
// that alone must close the alert; the classic dialog must not appear beside it.
TEST_F(CallAlertsTest, TheCommonDesignAlertsTheCallForFiveSecondsAtMost) {
    AppSettings::UseCommonDesign() = true;
    Phone().Control().SetCallState("5550123", CallState::Ringing);
    ASSERT_TRUE(RunUntil([] { return Shown<AlertDialog_Common>().size() == 1; }));
    Ref<AlertDialog_Common> alert = Shown<AlertDialog_Common>()[0];
    EXPECT_EQ(alert->Label(), DialogLabelConstants::IncomingCall);
    EXPECT_FLOAT_EQ(alert->m_AliveTimeout, PhoneCallMediator::COMMON_ALIVE_SECONDS);
    EXPECT_EQ(alert->m_IconPath, PhoneCallMediator::ICON);
    Phone().Control().SetCallState("5550123", CallState::Idle);
    ASSERT_TRUE(RunUntil([] { return Shown<AlertDialog_Common>().empty(); }, 60));
    EXPECT_TRUE(Shown<PhoneCallTipDialog>().empty());
}

// Each SMS gets its own notice with the sender; an MMS shows the sender without text; a mediator
// that is gone hears no later message.
TEST_F(CallAlertsTest, EveryMessageGetsItsNoticeUntilTheMediatorIsGone) {
    AppSettings::UseCommonDesign() = false;
    // The same sender as before, to show that messages are not merged by number.
    Phone().Control().ReceiveMessage("+4420", "hello");
    Phone().Control().ReceiveMessage("+4420", "again");
    Phone().Control().ReceiveMms("+4421");
    ASSERT_TRUE(RunUntil([] { return All<SmsMessageDialog>().size() == 3; }));
    std::vector<std::string> senders;
    for (const Ref<SmsMessageDialog>& notice : All<SmsMessageDialog>()) senders.push_back(notice->MessageText());
    std::sort(senders.begin(), senders.end());
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(senders, (std::vector<std::string>{"+4420", "+4420", "+4421"}));
    EXPECT_FALSE(Logged("hello")) << "the text stays out of the log";
    EXPECT_TRUE(Logged("[SmsMessageMediator] OnMmsReceive: number = \xE2\x80\xA6" "4421"));

    // Destroyed at once, so the mediators are gone before the next message comes in. The three
    // notices already made outlive them, which is why the count below stays at 3.
    engine::Object::DestroyImmediate(m_Mediators);
    Phone().Control().ReceiveMessage("+4420", "late");
    Settle(30);
    EXPECT_EQ(All<SmsMessageDialog>().size(), 3u) << "nothing new after the mediator went";
}

}  // namespace
}  // namespace dirudu

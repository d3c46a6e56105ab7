/*
 * Checks what the answering dialogs do with their texts, buttons, actions and timers, by creating
 * them through their builders and reading the views' fields directly. The fixture registers the
 * templates and an analytics recorder before each test. Dialog time moves in fixed frames, so a
 * test typically creates a dialog, steps past its appearance, answers it, and steps again until it
 * has gone. The picture test adds a local HTTP server and runs frames until its reply has taken
 * effect. The rename limit has an Android fixture of its own, because its outcome is a toast read
 * back from the simulated phone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "android/tests/AndroidTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/input/InputTextFilter.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/dialogs/tests/support/EventNameAnalytics.h"

namespace dirudu {
namespace {

using engine::Ref;

// Frames of 0.05 s on the manual clock, with the analytics recorded.
class DialogAnswersTest : public ::testing::Test {
protected:
    // The builders make their views from the registered templates, so this has to come before any
    // Create. The recorder writes into m_Events, which the tests compare as a whole list, so an
    // extra event fails them as well as a missing one.
    void SetUp() override {
        DialogTemplates::Register();
        DataAnalysisManager::Install(std::make_unique<testing::EventNameAnalytics>(m_Events));
    }
    // Runs before the fixture's members are destroyed, so the recorder is removed while the
    // m_Events it writes to still exists.
    void TearDown() override { DataAnalysisManager::Reset(); }
    void Seconds(float seconds) {
        // Rounds to the nearest whole frame, twenty to the second: 0.15 s gives 3 + 0.5, cut to 3
        // frames, and 5.1 s gives 102. Without the added half, a product landing just below a
        // whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) m_Host.Step(0.05f);
    }
    static bool CancelShown(const AnswerDialog& dialog) {
        // The button is reached as the parent of its caption. activeSelf reads the button's own
        // switch, so the answer doesn't depend on whether the dialog around it is active.
        return dialog.m_CancelBtnTxt->transform()->parent()->sceneObject()->activeSelf();
    }

    // Declared first, so the host exists before the log capture and the event list and is
    // destroyed after them.
    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::vector<std::string> m_Events;
};

// A question class, built with a cancel text and the media flag asked for before or after the texts.
template <class TBuilder>
Ref<AnswerDialog> Question(const std::string& cancel, bool mediaFirst, bool& cancelled) {
    // The builder is a named variable because the flag is set in a separate statement, before or
    // after the texts. The cancel action holds a reference to the caller's bool, which therefore
    // has to outlive the dialog.
    TBuilder builder;
    if (mediaFirst) builder.SetMediaPlayerState(true);
    builder.SetTextContent("q", "Yes", cancel, false).SetOnCancel([&cancelled] { cancelled = true; });
    if (!mediaFirst) builder.SetMediaPlayerState(true);
    return builder.Create();
}

// Gives the icon question the same four-argument SetTextContent as the other two builders, so that
// Question can be instantiated with it.
class IconQuestionBuilder : public MediaPlayWithIconDialog_Common::Builder {
public:
    // Question default-constructs its builder and knows nothing of icons, so the icon is set here.
    IconQuestionBuilder() { SetIcon("Views/Dialogs/Icons/IncomingCall"); }
    IconQuestionBuilder& SetTextContent(std::string message, std::string confirm, std::string cancel, bool isKey) {
        // Supplies the title that the shared signature has no place for. The qualified name is
        // needed: this class's own SetTextContent hides the base one.
        MediaPlayWithIconDialog_Common::Builder::SetTextContent("t", std::move(message), std::move(confirm), std::move(cancel), isKey);
        return *this;
    }
};

// Runs each class through both orders of the builder calls, first without a cancel text and then
// with one. Setting the texts clears the media flag, so SetMediaPlayerState only takes effect when
// it comes after SetTextContent.
TEST_F(DialogAnswersTest, AnEmptyCancelTextLeavesOutTheCancelAndTheMediaOutlineFollowsTheTexts) {
    using Build = Ref<AnswerDialog> (*)(const std::string&, bool, bool&);
    struct Case {
        const char* name;
        Build build;
    };
    // The three instantiations return Ref<AnswerDialog> with identical parameters, which lets
    // plain function pointers stand in one table.
    for (const Case& c : {Case{"question", &Question<QuestionDialog_Common::Builder>},
                          Case{"media", &Question<MediaPlayDialog_Common::Builder>}, Case{"icon", &Question<IconQuestionBuilder>}}) {
        SCOPED_TRACE(c.name);
        for (bool mediaFirst : {true, false}) {
            bool cancelled = false;
            // SetOnCancel is called here too, yet the dialog ends up without a cancel action: the
            // empty text drops the action along with the button.
            Ref<AnswerDialog> without = c.build("", mediaFirst, cancelled);
            ASSERT_TRUE(without);
            EXPECT_FALSE(CancelShown(*without));
            EXPECT_FALSE(without->onCancelAction) << "no cancel action either";
            // With mediaFirst true the flag is set and then cleared by the texts, so the ordinary
            // outline shows. With false the flag comes last and the media outline shows. The two
            // are never on together.
            EXPECT_EQ(without->m_BgOutLineMediaObj->activeSelf(), !mediaFirst) << "the texts reset the media flag";
            EXPECT_EQ(without->m_BgOutLineObj->activeSelf(), mediaFirst);
            without->Close();
            Ref<AnswerDialog> with = c.build("No", mediaFirst, cancelled);
            EXPECT_TRUE(CancelShown(*with));
            Seconds(0.2f);
            with->OnClickCancelButton();
            EXPECT_TRUE(cancelled);
            // Eight frames let the closed dialog leave before the next pass creates another one.
            Seconds(0.4f);
        }
    }
}

TEST_F(DialogAnswersTest, TheIconQuestionHoldsItsIconAndTitle) {
    Ref<AnswerDialog> question =
        MediaPlayWithIconDialog_Common::Builder().SetIcon("Views/Dialogs/Icons/IncomingCall").SetTextContent("Share", "Join?", "Yes", "No", false).Create();
    ASSERT_TRUE(question);
    // Create hands back the base type here. The cast is valid because this builder makes a
    // MediaPlayWithIconDialog_Common.
    auto& icon = static_cast<MediaPlayWithIconDialog_Common&>(*question);
    EXPECT_EQ(icon.m_Title->text(), "Share");
    EXPECT_EQ(icon.m_Message->text(), "Join?");
    // The icon's object is found under the anchor by the last part of its path, IncomingCall.
    EXPECT_TRUE(icon.m_IconAnchor->Find("IncomingCall"));
}

// The third text argument is the picture's url, left empty here, and the fifth is the cancel text.
// The last argument asks for the texts to be treated as keys, which this class ignores.
TEST_F(DialogAnswersTest, ThePushedMessageKeepsItsPictureWithoutAUrlAndItsOutlinesWhateverTheFlag) {
    int confirmed = 0;
    Ref<PushMsgDialog_Common> pushed = PushMsgDialog_Common::Builder()
                                           .SetTextContent("Title", "msg_key", "", "Open", "", true)
                                           .SetMediaPlayerState(true)
                                           .SetOnConfirm([&] { ++confirmed; })
                                           .SetLabel("push")
                                           .Create();
    ASSERT_TRUE(pushed);
    // The missing url is reported once as an error, but the dialog is still created and usable.
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "PushMsgDialog_Common, url is null or empty!"), 1);
    EXPECT_TRUE(pushed->m_MessageIcon->sprite()) << "the template's picture stays";
    EXPECT_EQ(pushed->m_Title->text(), "Title");
    EXPECT_EQ(pushed->m_Message->text(), "msg_key") << "pushed texts are never keys";
    EXPECT_FALSE(CancelShown(*pushed));
    EXPECT_TRUE(pushed->m_BgOutLineObj->activeSelf());
    // The flag was set after the texts, the order that turns the media outline on in the other
    // question classes. A pushed message keeps the ordinary outline regardless.
    EXPECT_FALSE(pushed->m_BgOutLineMediaObj->activeSelf());
    Seconds(0.2f);
    // Despite its name, m_ExitBtn gives the confirming answer: it runs the confirm action, records
    // OPEN_EVENT and closes the dialog.
    pushed->m_ExitBtn->onClick().Invoke();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(m_Events, std::vector<std::string>{PushMsgDialog_Common::OPEN_EVENT});
    EXPECT_FALSE(pushed->IsShown());
}

// Goes through three downloads in turn: one that succeeds, one that fails, and one still pending
// when its dialog is closed.
TEST_F(DialogAnswersTest, ThePushedPictureFillsTheImageWhenItComesAndIsDroppedWithTheView) {
    engine::nettest::TestServer server;
    // The sides differ, 6 by 3, so a sprite with width and height swapped, or cut to a square,
    // would be noticed.
    const std::vector<std::uint8_t> png = engine::Object::New<engine::Texture2D>(6, 3)->EncodeToPNG();
    const std::string body(png.begin(), png.end());
    server.server().Get("/picture.png", [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "image/png");
    });
    server.AddStall("/slow.png");
    server.Start();
    auto build = [&](const std::string& path) {
        return PushMsgDialog_Common::Builder().SetTextContent("T", "C", server.Url(path), "Open", "Later", false).Create();
    };
    const std::string failed = "[PushMsgDialog_Common] Request link texture failed!";

    Ref<PushMsgDialog_Common> pushed = build("/picture.png");
    // Read before any frame is run, so it is still the template's picture; the wait below ends
    // when the sprite is no longer this one.
    const Ref<engine::Sprite> templatePicture = pushed->m_MessageIcon->sprite();
    ASSERT_TRUE(engine::nettest::RunFramesUntil(m_Host, [&] { return pushed->m_MessageIcon->sprite() != templatePicture; }));
    const Ref<engine::Sprite> picture = pushed->m_MessageIcon->sprite();
    EXPECT_EQ(picture->texture()->width(), 6);
    EXPECT_EQ(picture->rect().width, 6.0f) << "the whole picture";
    EXPECT_EQ(picture->rect().height, 3.0f);
    pushed->Close();
    Seconds(0.5f);

    // No handler was added for this path, so the server answers with an error status. The failure
    // is logged once and the sprite is left alone.
    Ref<PushMsgDialog_Common> missing = build("/none.png");
    const Ref<engine::Sprite> missingTemplatePicture = missing->m_MessageIcon->sprite();
    ASSERT_TRUE(engine::nettest::RunFramesUntil(m_Host, [&] { return m_Log.Count(engine::LogType::Error, failed) == 1; }));
    EXPECT_EQ(missing->m_MessageIcon->sprite(), missingTemplatePicture) << "the template's picture stays";
    missing->Close();
    Seconds(0.5f);

    Ref<PushMsgDialog_Common> slow = build("/slow.png");
    // Closing only after the request has reached the server makes sure that the download is really
    // under way when the view goes.
    ASSERT_TRUE(server.WaitForStall());
    slow->Close();
    Seconds(0.5f);
    // The reference tests false once the dialog's object is destroyed, so the reply released below
    // finds no view.
    EXPECT_FALSE(slow);
    server.ReleaseStalls();
    Seconds(1.0f);
    // The one entry is from the missing picture above; the abandoned download adds none.
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, failed), 1) << "nothing comes for a view that is gone";
}

TEST_F(DialogAnswersTest, ACallPanelShowsWhoCallsAndOnlyItsCallerClosesIt) {
    Ref<PhoneCallDialog> unknown = PhoneCallDialog::Builder().SetNumber("").Create();
    ASSERT_TRUE(unknown);
    // An empty number is replaced by a general caption.
    EXPECT_EQ(unknown->m_NumberText->text(), "Incoming Call");
    Seconds(0.2f);
    // Neither action was set. Both calls must cope with that and leave the panel open.
    unknown->Decline();
    unknown->Accept();
    EXPECT_TRUE(unknown->IsShown()) << "nothing to run, nothing closes";
    unknown->Close();
    Seconds(0.4f);

    int accepted = 0, declined = 0;
    Ref<PhoneCallDialog> call =
        PhoneCallDialog::Builder().SetNumber("+1 555 0100").SetOnAccept([&] { ++accepted; }).SetOnDecline([&] { ++declined; }).Create();
    EXPECT_EQ(call->m_NumberText->text(), "+1 555 0100");
    Seconds(0.2f);
    call->transform()->Find(PhoneCallDialog::DECLINE_BUTTON)->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);
    // Declining runs the action and nothing more. Whoever created the panel has to call Close,
    // unlike the questions, which close themselves when answered.
    EXPECT_TRUE(call->IsShown());
}

TEST_F(DialogAnswersTest, TheCallTipIsLoggedOnceAndTheTipAndTheMessageGoFiveSecondsAfterTheyShow) {
    for (bool isTip : {true, false}) {
        SCOPED_TRACE(isTip);
        // The first pass leaves the tip's event behind, and the second expects an empty list.
        m_Events.clear();
        Ref<NumberNoticeDialog> notice;
        if (isTip)
            notice = PhoneCallTipDialog::Builder().SetPhoneNumber("Ann").SetMessage("calling").Create();
        else
            notice = SmsMessageDialog::Builder().SetPhoneNumber("Ann").SetMessage("See you").Create();
        ASSERT_TRUE(notice);
        const std::string line = notice->m_Message->text();
        EXPECT_EQ(notice->m_PhoneNumber->text(), "Ann");
        EXPECT_TRUE(m_Events.empty()) << "not before it shows";
        // The five seconds count from when the notice has become visible, not from Create. It is
        // therefore still there after 102 frames, 5.1 s, and gone two frames later at 5.2 s.
        Seconds(5.1f);
        EXPECT_TRUE(notice->IsShown());
        EXPECT_EQ(notice->m_Message->text(), line) << "the message line keeps the template's text";
        Seconds(0.1f);
        EXPECT_FALSE(notice->IsShown());
        EXPECT_EQ(m_Events, isTip ? std::vector<std::string>{PhoneCallTipDialog::POP_EVENT} : std::vector<std::string>{});
        Seconds(0.4f);
    }
}

TEST_F(DialogAnswersTest, RenamingEnablesConfirmForAnyNameAndHandsTheShownNameOverOnceAfterTheClose) {
    std::vector<std::string> names;
    // Starts as true so that the check at the end also fails if the action never ran.
    bool shownAtConfirm = true;
    Ref<RenameGroupDialog_Common> rename = RenameGroupDialog_Common::Builder()
                                               .SetText("Games")
                                               .SetMessage("Name the group")
                                               .SetOnConfirm([&](const std::string& name) {
                                                   names.push_back(name);
                                                   shownAtConfirm = DialogContainer::Instance()->current().Get() != nullptr;
                                               })
                                               .Create();
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->m_Message->text(), "Name the group");
    EXPECT_EQ(rename->m_InputField->text(), "Games");
    // The prompt's field wraps the engine's own input field; the inner one is used to edit as a
    // user would.
    Ref<engine::InputField> field = rename->m_InputField->m_InputField;
    field->SetText("");
    EXPECT_FALSE(rename->m_ConfirmButton->interactable());
    field->Append("W");
    EXPECT_TRUE(rename->m_ConfirmButton->interactable());
    // Replaces the typed W, so the name handed over has to be read from the field at confirmation
    // and not kept from the builder.
    rename->m_InputField->SetText("Work");
    Seconds(0.2f);
    rename->OnClickConfirmButton();
    // The second press finds the prompt already closing and must not hand the name over again.
    rename->OnClickConfirmButton();
    EXPECT_EQ(names, std::vector<std::string>{"Work"});
    EXPECT_FALSE(shownAtConfirm) << "the prompt was told to close first";
}

TEST_F(DialogAnswersTest, TheBundleIconGrowsInThePromptAndGoesEarlyInItsClose) {
    Ref<engine::SceneObject> icon = engine::SceneObject::Create("BundleIcon");
    // Scale and position start away from their usual values, so the checks below can tell that
    // adding the icon changed both.
    icon->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    icon->transform()->SetLocalPosition(engine::Vector3(5.0f, 5.0f, 5.0f));
    Ref<BundleRenameDialog> rename = BundleRenameDialog::Builder().SetText("Work").AddIcon(icon).Create();
    ASSERT_TRUE(rename);
    EXPECT_EQ(icon->transform()->parent(), rename->m_IconAnchor);
    EXPECT_NEAR(icon->transform()->localScale().x, 3.4f, 1e-5f);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3::zero);
    Seconds(0.2f);
    rename->Close();
    Seconds(0.1f);
    EXPECT_TRUE(rename->m_IconAnchor->sceneObject()->activeSelf());
    // Three more frames bring the close to 0.25 s. The anchor was still active at 0.1 s, so it is
    // switched off between those two moments.
    Seconds(0.15f);
    EXPECT_FALSE(rename->m_IconAnchor->sceneObject()->activeSelf()) << "0.15 s into the close";
}

// The limit's toast goes to the simulated phone.
class RenameLimitTest : public testing::AndroidFixture {};

TEST_F(RenameLimitTest, TypingPastTheLimitToastsTheLimitOfTheGroupOrTheBundle) {
    Start();
    // Wraps each key in angle brackets, so the toasts show which keys were looked up and in what
    // order.
    LocalizedText::Register([](const std::string& key) { return "<" + key + ">"; });
    DialogTemplates::Register();
    Ref<RenameGroupDialog> group = RenameGroupDialog::Builder().SetText("abcdefghijklmno").Create();
    ASSERT_TRUE(group);
    // The fifteen letters fill the field to its limit. With the caret at the end, the p is a
    // sixteenth letter and not a replacement.
    group->m_InputField->m_InputField->MoveTextEnd(false);
    group->m_InputField->m_InputField->Append("p");
    EXPECT_EQ(group->m_InputField->m_InputField->text(), "abcdefghijklmno") << "the filter refused it";
    group->Close();
    Settle(30);
    Ref<BundleRenameDialog> bundle = BundleRenameDialog::Builder().SetText("abcdefghijklmno").Create();
    ASSERT_TRUE(bundle);
    bundle->m_InputField->m_InputField->MoveTextEnd(false);
    bundle->m_InputField->m_InputField->Append("p");
    // The toasts are read from the phone's lines, so the phone has to catch up first.
    ASSERT_TRUE(Phone().Sync());
    const std::vector<std::string> toasts = PhoneLines("Toast: show");
    ASSERT_EQ(toasts.size(), 2u);
    // A toast joins two texts with a line break. The group's comes first because its prompt was
    // tried first; the bundle has keys of its own.
    EXPECT_NE(toasts[0].find("<dialog_rename_group_tip_2>\n<dialog_rename_group_tip_3>"), std::string::npos) << toasts[0];
    EXPECT_NE(toasts[1].find("<dialog_rename_bundle_tip_2>\n<dialog_rename_bundle_tip_3>"), std::string::npos) << toasts[1];
    // The lookup is registered statically and would otherwise stay in place for tests that run
    // later.
    LocalizedText::Register(nullptr);
}

}  // namespace
}  // namespace dirudu

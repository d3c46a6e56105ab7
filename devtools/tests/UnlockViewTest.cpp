/*
 * Drives the UnlockView keypad through the click events of its keys, buttons and background, then
 * reads back its display, the dialog container's current message and the developer mode flag.
 * SetUp builds a fresh keypad for each test on the fixture's phone canvas, with the access code
 * already in place. Some effects are checked as soon as a click returns and others after a stepped
 * frame, so the position of each Frames call is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devtools/debug/UnlockView.h"
#include "devtools/tests/support/DebugToolsFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/settings/DebugSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

using engine::Ref;

class UnlockViewTest : public testing::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        // PhoneCanvas also registers the virtual displayer, without which no toast is shown, so it
        // comes before the container and the keypad that sit under it.
        m_Canvas = PhoneCanvas();
        m_Container = engine::SceneObject::Create("Dialogs", m_Canvas)->AddComponent<DialogContainer>();
        m_Keypad = UnlockView::Create(m_Canvas);
        // A fatal failure in SetUp skips the test body, so the tests use m_Keypad without checking
        // it first.
        ASSERT_TRUE(m_Keypad);
        Frames(1);
    }

    // Looks a key up by its value, not its position, so DASH and HASH work like digits. An unknown
    // value fails the test, but FAIL leaves only this function and the caller runs on.
    void Press(int value) {
        for (const Ref<KeyBoardNumberButton>& key : m_Keypad->m_NumberBtns)
            if (key->m_Value == value) return key->m_Button->onClick().Invoke();
        FAIL() << "no key " << value;
    }
    void Type(const std::vector<int>& digits) {
        for (int digit : digits) Press(digit);
    }
    std::string Entry() const { return m_Keypad->m_Result->text(); }
    std::string ToastShown() const {
        const Ref<BaseDialog> dialog = m_Container->current();
        return dialog ? dialog->MessageText() : std::string();
    }

    Ref<engine::Transform> m_Canvas;
    Ref<DialogContainer> m_Container;
    Ref<UnlockView> m_Keypad;
};

TEST_F(UnlockViewTest, TheKeypadFillsThePhoneCanvasAndItsKeysAreLabelled) {
    EXPECT_EQ(m_Keypad->transform()->parent(), m_Canvas);
    const auto rect = m_Keypad->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().width, 1080.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 1920.0f);
    ASSERT_EQ(m_Keypad->m_NumberBtns.size(), 12u);
    std::vector<std::string> labels;
    for (const Ref<KeyBoardNumberButton>& key : m_Keypad->m_NumberBtns) labels.push_back(key->m_Text->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "#"}));
}

TEST_F(UnlockViewTest, TheEntryTakesEightDigitsAndIgnoresTheSignKeys) {
    Press(KeyBoardNumberButton::DASH);
    Press(KeyBoardNumberButton::HASH);
    EXPECT_EQ(Entry(), "");
    Type({1, 2, 3});
    EXPECT_EQ(Entry(), "1 2 3 ");
    Press(KeyBoardNumberButton::HASH);
    // Three digits are already in, so 8 takes the eighth place and 9 meets a full entry.
    Type({4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Entry(), "1 2 3 4 5 6 7 8 ") << "the ninth digit is ignored";
    m_Keypad->m_ClearBtn->onClick().Invoke();
    EXPECT_EQ(Entry(), "");
}

TEST_F(UnlockViewTest, OnlyTheWholeCodeEntersDeveloperModeClosesTheKeypadAndToastsForTwoSeconds) {
    struct Case {
        std::vector<int> digits;
        const char* what;
    };
    for (const Case& wrong : {Case{{3, 1, 4, 1, 5, 9, 2}, "seven correct digits"},
                              Case{{3, 1, 4, 1, 5, 9, 2, 7}, "a wrong last digit"},
                              Case{{}, "nothing"}}) {
        SCOPED_TRACE(wrong.what);
        // A wrong code stays on the display. Without this, the first case's seven digits would
        // remain and the next case's leading 3 would become the eighth.
        m_Keypad->Clear();
        Type(wrong.digits);
        const std::string before = Entry();
        m_Keypad->m_CommitBtn->onClick().Invoke();
        Frames(1);
        EXPECT_TRUE(m_Keypad) << "the keypad stays open";
        EXPECT_FALSE(Constant::UseDebugView());
        EXPECT_EQ(Entry(), before) << "a wrong code stays on the display";
        EXPECT_EQ(ToastShown(), "");
    }
    m_Keypad->m_ClearBtn->onClick().Invoke();
    Type({3, 1, 4, 1, 5, 9, 2, 6});
    m_Keypad->m_CommitBtn->onClick().Invoke();
    // No frame is stepped before these checks: mode and toast must be in place when the click
    // returns, while the keypad's closing is checked a frame later.
    EXPECT_TRUE(Constant::UseDebugView());
    EXPECT_TRUE(UnlockView::isUnlocked());
    EXPECT_EQ(ToastShown(), UnlockView::FIRST_UNLOCK_TOAST);
    const auto toast = m_Container->current().As<MessageDialog>();
    ASSERT_TRUE(toast);
    EXPECT_FLOAT_EQ(toast->m_AliveTimeout, UnlockView::TOAST_SECONDS);
    Frames(1);
    EXPECT_FALSE(m_Keypad) << "the keypad closes";
}

TEST_F(UnlockViewTest, TheBackgroundClosesTheKeypadOnlyFromItsSecondSecondOn) {
    Frames(40, 0.02f);  // 0.8 s open
    m_Keypad->m_BG->OnClick.Invoke();
    Frames(1);
    ASSERT_TRUE(m_Keypad) << "a click in the first second is not handled";
    Type({1, 2});
    // SetUp's frame, the 41 above and these 20 make 62 steps of 0.02 s, so the next click comes at
    // 1.24 s.
    Frames(20, 0.02f);
    m_Keypad->m_BG->OnClick.Invoke();
    Frames(1);
    EXPECT_FALSE(m_Keypad);
    EXPECT_FALSE(Constant::UseDebugView());
}

TEST_F(UnlockViewTest, TheRepeatToastSaysAlreadyAndNoContainerShowsNothing) {
    UnlockView::ShowUnlockToast(false);
    EXPECT_EQ(ToastShown(), UnlockView::ALREADY_UNLOCKED_TOAST);
    ZVSessionManager::Instance().SetVirtualDisplayer({});
    // The first toast has to be gone before the second call, or its text would still be read as
    // the current message.
    m_Container->CloseDialog(m_Container->current()->id);
    Frames(30);
    UnlockView::ShowUnlockToast(true);
    EXPECT_EQ(ToastShown(), "") << "no virtual displayer: nothing is shown";
}

TEST_F(UnlockViewTest, TheAccessCodeIsReadFromTheDebugConfiguration) {
    struct Case {
        const char* setting;
        std::vector<int> code;
    };
    for (const Case& c : {Case{"31415926", {3, 1, 4, 1, 5, 9, 2, 6}}, Case{"3141592", {}}, Case{"3141592a", {}},
                          Case{"", {}}}) {
        SCOPED_TRACE(c.setting);
        // SetUp filled the code directly, so it is dropped here to make PassWords() take it from
        // the setting.
        UnlockView::Reset();
        Ref<DebugSettings> settings = DebugSettings::Instance();
        ASSERT_TRUE(settings);
        settings->developerAccessCode = c.setting;
        EXPECT_EQ(UnlockView::PassWords(), c.code);
    }
}

}  // namespace
}  // namespace dirudu

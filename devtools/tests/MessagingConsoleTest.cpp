/*
 * Plays a user at the messaging console, with a real server on loopback and the console drawn by
 * the immediate-mode GUI. Helpers find elements in the list drawn by the last frame, queue a
 * click, scroll or text, and step a frame so the console handles it. Results are read from the
 * console's static text, where an operation's synchronous answer appears first and its
 * asynchronous one some frames later. Because that text accumulates, a test clears it before
 * waiting for wording that an earlier operation has already written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "app/dirudu-services/ImServer.h"
#include "app/dirudu-services/ServiceSigner.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "devtools/diagnostics/TestApi.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/imgui/GUI.h"
#include "engine/render/Screen.h"
#include "vendor/im/ImClient.h"

namespace dirudu {
namespace {

// The same id is entered in the console and signed into the user signature, and the two have to
// agree for a login to succeed.
constexpr std::int64_t kAppId = 1400012345;

// The console's scene against a messaging server on loopback, driven by clicks and typing as a
// person at the window would.
class MessagingConsoleTest : public ::testing::Test {
protected:
    // The server gets the same signer that Signature uses, so what the tests sign is checked with
    // the same secret. The signer is declared first and therefore already constructed here.
    MessagingConsoleTest() : m_Server(m_Signer) {}

    void SetUp() override {
        // The console lays its buttons out for the screen, which an earlier test of the program
        // may have left at another size; its fields and text are static and outlive a console.
        m_Screen = {engine::Screen::width(), engine::Screen::height()};
        engine::Screen::SetResolution(1920, 1080);
        TestApi::data.clear();
        TestApi::userid.clear();
        TestApi::touserid.clear();
        TestApi::user_sig.clear();
        TestApi::sdkappid.clear();
        TestApi::lastMsg.reset();
        TestApi::scrollPosition = {};
        m_Server.AddUser("bob", "Bob");
        ASSERT_TRUE(m_Server.Start());
        // Set after the start, when the server's port is known, and before a test presses Init.
        ShareIMSDK::SetServer("127.0.0.1", m_Server.GetPort());
    }
    void TearDown() override {
        // The console goes while its server is still running, and a test that never opened one has
        // nothing to destroy.
        if (m_Console) engine::Object::DestroyImmediate(m_Console->sceneObject());
        m_Server.Stop();
        engine::Screen::SetResolution(m_Screen.first, m_Screen.second);
    }
    // The frame draws the console once, so the helpers find its elements in the draw list.
    void Open() {
        m_Console = engine::SceneObject::Create("TestApi")->AddComponent<TestApi>();
        Frame();
    }
    void Frame() { m_Host.Step(1.0f / 60.0f); }
    // The first element of that kind and text, or null. It describes the last frame drawn, so
    // Press looks its button up again after each scroll.
    const engine::GUI::Element* Drawn(engine::GUI::ElementKind kind, const std::string& text) {
        for (const engine::GUI::Element& element : engine::GUI::drawList())
            if (element.kind == kind && element.text == text) return &element;
        return nullptr;
    }
    // Scrolls the operations' view until the button shows whole, then clicks it.
    void Press(const std::string& operation) {
        // The bound turns a button that cannot be scrolled into view into a failure instead of an
        // endless loop.
        for (int notch = 0; notch < 200; ++notch) {
            const engine::GUI::Element* button = Drawn(engine::GUI::ElementKind::Button, operation);
            ASSERT_NE(button, nullptr) << operation;
            const float top = button->rect.y, bottom = button->rect.YMax();
            // Both edges must lie inside the clip, so the click cannot land on a part that is cut
            // off.
            if (top >= button->clip.y && bottom <= button->clip.YMax()) {
                engine::GUI::Click({button->rect.x + 5, top + 5});
                Frame();
                return;
            }
            // One notch towards the button. With a view from 200 to 600, a button at 590 to 650
            // reaches past the bottom without starting above the top, so the notch is -1; one at
            // 180 starts above the view and gives +1.
            const float notches = top < button->clip.y ? 1.0f : -1.0f;
            engine::GUI::Scroll({button->clip.x + 5, button->clip.y + 5}, notches);
            Frame();
        }
        FAIL() << operation << " never came into view";
    }
    void Type(const std::string& field, const std::string& text) {
        const engine::GUI::Element* label = Drawn(engine::GUI::ElementKind::Label, field);
        ASSERT_NE(label, nullptr) << field;
        // The first frame lets the click focus the field, and the text typed after it goes to that
        // field on the second.
        engine::GUI::Click({label->rect.x + 150, label->rect.y + 10});  // in the field right of it
        Frame();
        engine::GUI::Type(text);
        Frame();
    }
    bool Shows(const std::string& text) const { return TestApi::data.find(text) != std::string::npos; }
    // Frames until the console shows the text (or a few seconds passed, which fails the check).
    bool WaitFor(const std::string& text) {
        // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!Shows(text) && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::yield();
        }
        return Shows(text);
    }
    std::string Signature(const std::string& userId) {
        // Valid for an hour (3600 seconds) from now, far longer than a test runs.
        return m_Signer.Sign(ImServer::SignedFields(kAppId, userId), std::time(nullptr) + 3600);
    }

    engine::Host m_Host;
    ServiceSigner m_Signer{"console secret"};
    ImServer m_Server;
    engine::Ref<TestApi> m_Console;
    std::pair<int, int> m_Screen;
};

TEST_F(MessagingConsoleTest, TheFieldsStartEmptyAndTheButtonsFollowTheTable) {
    EXPECT_EQ(TestApi::userid, "");
    EXPECT_EQ(TestApi::touserid, "");
    EXPECT_EQ(TestApi::user_sig, "");
    EXPECT_EQ(TestApi::sdkappid, "");
    Open();
    ASSERT_EQ(TestApi::config().size(), 45u);
    std::vector<std::string> buttons;
    // The clean button is not an entry of the operations table, so it is left out before the two
    // are compared one by one.
    for (const engine::GUI::Element& element : engine::GUI::drawList())
        if (element.kind == engine::GUI::ElementKind::Button && element.text != "Clean Console") buttons.push_back(element.text);
    ASSERT_EQ(buttons.size(), 45u);
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i], TestApi::config()[i].second) << i;
    const engine::GUI::Element* first = Drawn(engine::GUI::ElementKind::Button, "Init");
    const engine::GUI::Element* second = Drawn(engine::GUI::ElementKind::Button, "Login");
    const engine::GUI::Element* third = Drawn(engine::GUI::ElementKind::Button, "GetLoginStatus");
    EXPECT_FLOAT_EQ(first->rect.x, 10);
    // The second column begins after the left margin of 10, one item's width and a gap of 10,
    // hence itemw + 20.
    EXPECT_FLOAT_EQ(second->rect.x, static_cast<float>(TestApi::itemw() + 20));
    // Buttons run two to a row, so the third opens the next row, 70 below the first.
    EXPECT_FLOAT_EQ(third->rect.y - first->rect.y, 70);
    EXPECT_FALSE(TestApi::Call("NoSuchOperation"));
}

TEST_F(MessagingConsoleTest, MissingInputsAreAnsweredWithHints) {
    Open();
    Press("Init");
    EXPECT_TRUE(Shows("input a sdkappid first"));
    Press("Login");
    EXPECT_TRUE(Shows("input a userid and user_sig first"));
    const engine::GUI::Element* clean = Drawn(engine::GUI::ElementKind::Button, "Clean Console");
    ASSERT_NE(clean, nullptr);
    // Clicked directly, without Press and its scrolling towards the button.
    engine::GUI::Click({clean->rect.x + 5, clean->rect.y + 5});
    Frame();
    EXPECT_EQ(TestApi::data, "");
}

TEST_F(MessagingConsoleTest, ALoginWithTheServicesSignatureReachesTheServerAndItsClock) {
    Open();
    Type("sdkappid", std::to_string(kAppId));
    Type("Login ID", "alice");
    Type("Receive ID", "bob");
    EXPECT_EQ(TestApi::sdkappid, std::to_string(kAppId));
    // The signature has to name the user typed above as the login ID.
    TestApi::user_sig = Signature("alice");  // pasted, not typed: it is long
    Press("Init");
    EXPECT_TRUE(Shows("Synchronize return: 0 Listeners add success"));
    Press("Login");
    ASSERT_TRUE(WaitFor("Asynchronous return: code: 0"));
    // Clears the login's answer, so the exact comparison below sees the output of one operation.
    TestApi::data.clear();
    Press("GetLoginUserID");
    EXPECT_EQ(TestApi::data, "alice Synchronize return: 0 ");
    TestApi::data.clear();
    Press("GetServerTime");
    // Reads the digits at the start of the text and ignores what follows them, so the time has to
    // come first in the output.
    const long long shown = std::stoll(TestApi::data);
    EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(std::time(nullptr)), 5.0);
    // Without this, text left by an earlier operation could satisfy the wait for the send's
    // answer.
    TestApi::data.clear();
    Press("MsgSendMessage");
    ASSERT_TRUE(WaitFor("Asynchronous return: code: 0"));
    EXPECT_TRUE(Shows("hello from the messaging console")) << TestApi::data;
}

TEST_F(MessagingConsoleTest, AWrongSignatureAndUnsupportedOperationsWriteTheirCodes) {
    Open();
    TestApi::sdkappid = std::to_string(kAppId);
    TestApi::userid = "alice";
    // Properly signed, but for another user than the one logging in, so the refusal comes from the
    // mismatch and not from a malformed signature.
    TestApi::user_sig = Signature("mallory");
    // Pressed before Init on purpose: the same operation gives a different code once the client is
    // initialised, as the loop below shows.
    Press("ConvSetDraft");
    EXPECT_TRUE(Shows("Synchronize return: " + std::to_string(vendor::kImNotInitialised)));
    Press("Init");
    Press("Login");
    ASSERT_TRUE(WaitFor("Asynchronous return: code: " + std::to_string(vendor::kImInvalidSignature)));
    for (const char* operation : {"ConvSetDraft", "GroupCreate", "FriendshipAddFriend", "MsgBatchSend"}) {
        TestApi::data.clear();
        Press(operation);
        const std::string code = std::to_string(vendor::kImUnsupportedOperation);
        // The exact match right after the press proves that the asynchronous answer has not been
        // written within the same frame.
        EXPECT_EQ(TestApi::data, "Synchronize return: " + code + " ") << operation << ": the answer comes later";
        ASSERT_TRUE(WaitFor("Asynchronous return: code: " + code + " desc:unsupported operation")) << operation;
    }
    TestApi::data.clear();
    Press("MsgGetMoreMsgList");
    EXPECT_EQ(TestApi::data, "") << "without a history page nothing is asked";
}

}  // namespace
}  // namespace dirudu

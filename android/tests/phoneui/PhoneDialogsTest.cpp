#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "android/AndroidNativeInterface.h"
#include "android/phoneui/CStringExtension.h"
#include "android/tests/AndroidTestSupport.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "phone/PhoneControl.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/app/PhoneScreen.h"

namespace dirudu {
namespace {

using Kind = phone::PhoneDialogInfo::Kind;

// The answers the actions got, with whether they came on the thread of the test (they must not).
struct Answers {
    std::mutex mutex;
    std::vector<std::string> got;
    bool onCallerThread = false;
    std::thread::id caller = std::this_thread::get_id();
    void Add(std::string answer) {
        std::lock_guard lock(mutex);
        onCallerThread = onCallerThread || std::this_thread::get_id() == caller;
        got.push_back(std::move(answer));
    }
    std::vector<std::string> Got() {
        std::lock_guard lock(mutex);
        return got;
    }
};

class PhoneDialogsTest : public testing::AndroidFixture {
protected:
    std::vector<phone::PhoneDialogInfo> Shown() {
        Phone().Sync();
        return Phone().Control().Dialogs();
    }
    std::string Which(DialogInterface which) { return std::to_string(static_cast<int>(which)); }
};

TEST_F(PhoneDialogsTest, AlertButtonsPassTheirIdentifiers) {
    Start();
    struct Case {
        std::string negative, neutral;
        int press;
        std::vector<std::string> buttons;  // positive, negative, neutral as shown
    };
    const std::vector<Case> cases = {
        {"", "", -1, {"OK", "", ""}},
        {"", "", -2, {"OK", "", ""}},  // no negative button: the press is refused and the alert stays
        {"No", "Later", -2, {"OK", "No", "Later"}},
        {"No", "Later", -3, {"OK", "No", "Later"}},
    };
    for (const Case& c : cases) {
        Answers answers;
        AndroidNativeInterface::ShowAlert("Delete?", "Files", "OK", c.negative, c.neutral,
                                          [&answers, this](DialogInterface which) { answers.Add(Which(which)); });
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Files");
        EXPECT_EQ(shown[0].message, "Delete?");
        EXPECT_EQ(std::vector<std::string>(shown[0].buttons.begin(), shown[0].buttons.end()), c.buttons);
        const bool exists = !shown[0].Button(c.press).empty();
        EXPECT_EQ(Phone().Control().PressDialogButton(c.press), exists);
        Phone().Sync();
        if (exists) {
            EXPECT_EQ(answers.Got(), std::vector<std::string>{std::to_string(c.press)});
            EXPECT_TRUE(Shown().empty());
        } else {
            EXPECT_TRUE(answers.Got().empty());
            ASSERT_TRUE(Phone().Control().PressDialogButton(-1));
            Phone().Sync();
        }
        EXPECT_FALSE(answers.onCallerThread) << "actions run on the phone's UI thread";
    }
    EXPECT_TRUE(PhoneLines("FATAL").empty());
    EXPECT_TRUE(PhoneLines("Exception").empty());
}

TEST_F(PhoneDialogsTest, AnInputAlertPassesTheFieldsTextAndAListPassesTheItem) {
    Start();
    Answers answers;
    AndroidNativeInterface::ShowAlertInput("Home", "", "Rename", "Save", "Cancel",
                                           [&](DialogInterface which, const std::string& text) {
                                               answers.Add(Which(which) + " " + text);
                                           });
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].field, std::optional<std::string>("Home"));
    EXPECT_EQ(shown[0].Button(-3), "") << "no neutral button";
    ASSERT_TRUE(Phone().Control().Apply(R"({"event":"dialog_text","text":"Work"})"));
    ASSERT_TRUE(Phone().Control().Apply(R"({"event":"dialog_button","which":-2})"));
    Phone().Sync();
    EXPECT_EQ(answers.Got(), std::vector<std::string>{"-2 Work"});

    AndroidNativeInterface::ShowAlertList("Sort by", {"Name", "Date", "Size"},
                                          [&](const std::string& item) { answers.Add(item); });
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Kind::List);
    EXPECT_FALSE(Phone().Control().PickDialogItem(3));
    EXPECT_FALSE(Phone().Control().Apply(R"({"event":"dialog_text","text":"x"})")) << "a list has no field";
    ASSERT_TRUE(Phone().Control().PickDialogItem(1));
    Phone().Sync();
    EXPECT_EQ(answers.Got().back(), "Date");
    EXPECT_FALSE(answers.onCallerThread);
}

TEST_F(PhoneDialogsTest, AFingerOnTheScreenPressesTheAlertsButton) {
    Start();
    Answers answers;
    AndroidNativeInterface::ShowAlert("Quit?", "", "Yes", "No", "", [&](DialogInterface which) { answers.Add(Which(which)); });
    ASSERT_EQ(Shown().size(), 1u);
    std::vector<std::uint8_t> before, after;
    Phone().Screen().Draw(180, 400, after);
    ASSERT_FALSE(after.empty());
    // The negative button sits in the middle of the button row.
    Phone().Screen().TouchAt(0.5f, 0.66f, true);
    Phone().Screen().TouchAt(0.5f, 0.66f, false);
    Phone().Sync();
    EXPECT_EQ(answers.Got(), std::vector<std::string>{"-2"});
    Phone().Screen().Draw(180, 400, before);
    EXPECT_NE(before, after) << "the alert is gone from the screen";
    EXPECT_FALSE(Phone().Screen().Buttons()) << "the finger did not reach the controller under the alert";
}

TEST_F(PhoneDialogsTest, OneProgressSpinnerAtATime) {
    Start();
    AndroidNativeInterface::HideProgressDialog();
    AndroidNativeInterface::ShowProgressDialog("Loading");
    AndroidNativeInterface::ShowProgressDialog("Saving", "Photos");
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << "the first spinner is not left behind";
    EXPECT_EQ(shown[0].kind, Kind::Progress);
    EXPECT_EQ(shown[0].message, "Saving");
    EXPECT_EQ(shown[0].title, "Photos");
    EXPECT_FALSE(Phone().Control().PressDialogButton(-1)) << "nothing but the app ends a spinner";

    AndroidNativeInterface::HideProgressDialog();
    EXPECT_TRUE(Shown().empty());
    AndroidNativeInterface::ShowProgressDialog("Again");
    AndroidNativeInterface::HideProgressDialog();
    EXPECT_TRUE(Shown().empty()) << "a hide right after a show hides it";
    EXPECT_TRUE(PhoneLines("Exception").empty());
}

TEST_F(PhoneDialogsTest, SharingShowsTheChooserAndAPictureGoesToTheGallery) {
    Start();
    AndroidNativeInterface::ShareText("See this", "A link", "Share with");
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Kind::Sheet);
    EXPECT_EQ(shown[0].title, "Share with");
    EXPECT_NE(shown[0].message.find("(text/plain)"), std::string::npos);
    EXPECT_NE(shown[0].message.find("See this"), std::string::npos);
    ASSERT_TRUE(Phone().Control().PressDialogButton(-2));

    auto picture = engine::Object::New<engine::Texture2D>(4, 3);
    picture->SetName("../snap shot");
    std::vector<engine::Color> pixels(12, engine::Color(1, 0, 0, 1));
    picture->SetPixels(pixels);
    AndroidNativeInterface::ShareImage("Look", "Snapshot", "Send picture", picture);
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].message.find("(image/*)"), std::string::npos);
    const auto at = shown[0].message.find("Picture: content://media/external/images/media/");
    ASSERT_NE(at, std::string::npos) << shown[0].message;
    const std::filesystem::path stored = m_PhoneOptions.dataFolder / "Pictures" / "___snap_shot.png";
    EXPECT_TRUE(std::filesystem::exists(stored)) << "the name cannot lead out of the folder";
    ASSERT_TRUE(Phone().Control().PressDialogButton(-2));

    AndroidNativeInterface::SendEmail("Hello", "Hi", "ann@example.com");
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "E-mail to ann@example.com");
    ASSERT_TRUE(Phone().Control().PressDialogButton(-1));

    AndroidNativeInterface::OpenGooglePlay("com.example.app");
    Phone().Sync();
    const auto launches = Phone().Control().Launches();
    ASSERT_GE(launches.size(), 4u);
    EXPECT_EQ(launches[0].action, "android.intent.action.CHOOSER");
    EXPECT_EQ(launches[2].action, "android.intent.action.SENDTO");
    EXPECT_EQ(launches[2].data, "mailto:ann@example.com");
    EXPECT_EQ(launches[3].action, "android.intent.action.VIEW");
    EXPECT_EQ(launches[3].data, "market://details?id=com.example.app");
}

TEST(GooglePlayUrlTest, ThePackageStaysOneValue) {
    EXPECT_EQ(AndroidNativeInterface::GooglePlayUrl("com.example.app", true), "market://details?id=com.example.app");
    EXPECT_EQ(AndroidNativeInterface::GooglePlayUrl("a.b&referrer=x", true), "market://details?id=a.b%26referrer%3Dx");
    EXPECT_EQ(AndroidNativeInterface::GooglePlayUrl("a.b", false), "https://play.google.com/store/apps/details?id=a.b");
}

TEST_F(PhoneDialogsTest, AStringToastLeavesTheFacadesToastAlone) {
    Start();
    AndroidNativeInterface::ShowToast("facade");
    CStringExtension::ShowAsToast("plain");
    AndroidNativeInterface::ShowToast("facade again");
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(PhoneLines("Toast: "), (std::vector<std::string>{"I/Toast: show (short, gravity 17 at 0,0): facade",
                                                             "I/Toast: show (short, gravity 81 at 0,0): plain",
                                                             "I/Toast: cancel: facade",
                                                             "I/Toast: show (short, gravity 17 at 0,0): facade again"}));
}

TEST_F(PhoneDialogsTest, OffAndroidNoDialog) {
    m_HostOptions.platform = engine::RuntimePlatform::LinuxEditor;
    Start();
    bool called = false;
    AndroidNativeInterface::ShowAlert("m", "t", "OK", "", "", [&](DialogInterface) { called = true; });
    AndroidNativeInterface::ShowProgressDialog("m");
    AndroidNativeInterface::ShareText("t", "s", "c");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Phone().Control().Launches().empty());
}

}  // namespace
}  // namespace dirudu

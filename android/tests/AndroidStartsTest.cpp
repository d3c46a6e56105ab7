/*
 * Drives app starts, foreground changes, kills, uninstalls, broadcasts and file logging through
 * AndroidNativeInterface and reads the effects back from the simulated phone. A start goes from
 * the caller's dictionary through the interface to a launch record on the phone, which LastLaunch
 * returns for comparison. Two types named LaunchExtras meet here: the unqualified name is the
 * phone's, and dirudu::LaunchExtras is the caller's. Work on the phone's threads needs Sync,
 * RunUntil or Settle before its result is read.
 */
#include <fstream>

#include "AndroidTestSupport.h"
#include "android/AndroidNativeInterface.h"
#include "engine/app/Application.h"
#include "phone/JavaException.h"
#include "phone/PhoneControl.h"
#include "phone/app/AppLog.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/RunningApps.h"

namespace dirudu {
namespace {

using engine::LogType;
using phone::LaunchExtras;  // the extras as the started app received them

class AndroidStartsTest : public testing::AndroidFixture {
protected:
    phone::LaunchRecord LastLaunch() {
        auto launches = Phone().Control().Launches();
        // A non-fatal check, because the fatal form returns void and does not compile in a
        // function with a result. The empty record returned below keeps back() from being called
        // on an empty list.
        EXPECT_FALSE(launches.empty());
        return launches.empty() ? phone::LaunchRecord{} : launches.back();
    }
};

// A start writes the launch flag into the caller's own dictionary as well as into what the app
// receives. Given the flag at 0 and room at 7, both sides end with the flag at 1 and room at 7. An
// entry with an empty key stays with the caller but is not passed to the app, while a key with a
// null value is passed on as null.
TEST_F(AndroidStartsTest, StartsCarryTheLaunchFlagAndTheExtrasWithKeys) {
    Start();
    struct Case {
        const char* name;
        std::optional<dirudu::LaunchExtras> given;
        dirudu::LaunchExtras callerAfter;  // the caller's dictionary after the start
        LaunchExtras received;
    };
    const std::vector<Case> cases = {
        {"no dictionary", std::nullopt, {}, {{"launch_mr_zvsdk", "1"}}},
        {"another flag value",
         dirudu::LaunchExtras{{"launch_mr_zvsdk", "0"}, {"room", "7"}},
         {{"launch_mr_zvsdk", "1"}, {"room", "7"}},
         {{"launch_mr_zvsdk", "1"}, {"room", "7"}}},
        {"an empty key",
         dirudu::LaunchExtras{{"", "lost"}, {"a", "b"}},
         {{"", "lost"}, {"a", "b"}, {"launch_mr_zvsdk", "1"}},
         {{"a", "b"}, {"launch_mr_zvsdk", "1"}}},
        {"a null value",
         dirudu::LaunchExtras{{"user", std::nullopt}},
         {{"user", std::nullopt}, {"launch_mr_zvsdk", "1"}},
         {{"launch_mr_zvsdk", "1"}, {"user", std::nullopt}}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, since the start changes the dictionary it is given. A null
        // pointer stands for no dictionary, and the app must still receive the flag.
        std::optional<dirudu::LaunchExtras> extras = c.given;
        AndroidNativeInterface::StartAppWithArgs("com.example.notes", 0, extras ? &*extras : nullptr, false);
        const phone::LaunchRecord launch = LastLaunch();
        EXPECT_EQ(launch.packageName, "com.example.notes") << c.name;
        EXPECT_EQ(launch.display, 0) << c.name;
        EXPECT_EQ(launch.extras, c.received) << c.name;
        if (extras) {
            EXPECT_EQ(*extras, c.callerAfter) << c.name;
        }
    }
    // The screen reflects the last case alone; entries of earlier starts, such as room, must be
    // gone.
    EXPECT_EQ(Phone().Apps().Screen(0),
              (std::vector<std::string>{"Notes", "launch_mr_zvsdk = 1", "user = null"}))
        << "the app shows what it was started with";
}

// Values are masked as ***, a null is written as null, and the empty key is logged although the
// app does not receive it. The launch flag comes last because the start adds it to the three
// entries of the caller.
TEST_F(AndroidStartsTest, TheStartLogNamesKeysButNoValues) {
    Start();
    dirudu::LaunchExtras extras{{"token", "s3cr3t-value"}, {"", "x"}, {"user", std::nullopt}};
    AndroidNativeInterface::StartAppWithArgs("com.example.notes", 0, &extras, false);
    AndroidNativeInterface::StartAppBySchemeWithArgs("mail://inbox", &extras, false);
    Settle(1);
    EXPECT_EQ(Log().Count(LogType::Log,
                          "StartAppWithArgs: packageName = com.example.notes"
                          "\nSetIntentStringExtra: key = token, value = ***"
                          "\nSetIntentStringExtra: key = , value = ***"
                          "\nSetIntentStringExtra: key = user, value = null"
                          "\nSetIntentStringExtra: key = launch_mr_zvsdk, value = ***"),
              1);
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "StartAppBySchemeWithArgs: scheme = mail://inbox\n"), 1);
    EXPECT_EQ(Log().CountContaining(LogType::Log, "s3cr3t"), 0);
    EXPECT_FALSE(Phone().Log().Contains("s3cr3t")) << "nor does the phone's own log";

    // The level is shared state that outlives the test; the fixture's TearDown puts it back to
    // Info so that later tests see their Info lines.
    ZVLogger::SetLogLevel(LogLevel::Warning);
    AndroidNativeInterface::StartAppWithArgs("com.example.notes", 0, nullptr, false);
    Settle(1);
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "StartAppWithArgs:"), 1) << "no Info log below the level";
}

// The ways to start differ in the launch flag: by scheme and at a display it is added, by launch
// intent it is not.
TEST_F(AndroidStartsTest, SchemeAndLaunchIntentStarts) {
    Start();
    dirudu::LaunchExtras extras{{"", "dropped"}, {"q", "1"}};
    AndroidNativeInterface::StartAppBySchemeWithArgs("mail://inbox?id=3", &extras, false);
    phone::LaunchRecord view = LastLaunch();
    EXPECT_EQ(view.action, "android.intent.action.VIEW");
    EXPECT_EQ(view.data, "mail://inbox?id=3");
    EXPECT_EQ(view.extras, (LaunchExtras{{"launch_mr_zvsdk", "1"}, {"q", "1"}})) << "an empty key is left out";

    AndroidNativeInterface::StartApp("com.example.chess", false);
    phone::LaunchRecord launch = LastLaunch();
    EXPECT_EQ(launch.packageName, "com.example.chess");
    EXPECT_TRUE(launch.extras.empty()) << "a start by launch intent carries no launch flag";

    phone::PackageRecord service;
    service.packageName = "com.example.service";
    // Without a launcher entry the phone has no launch intent for the package, and StartApp
    // depends on one.
    service.launcher = false;
    Phone().Control().InstallPackage(service);
    EXPECT_THROW(AndroidNativeInterface::StartApp("com.example.service", false), phone::JavaException)
        << "no launch intent: the start fails";
    AndroidNativeInterface::StartAppAtDisplay("com.example.maps", 0, false);
    EXPECT_EQ(LastLaunch().extras, (LaunchExtras{{"launch_mr_zvsdk", "1"}}));
}

// The failing start comes first because a quit already requested would hide whether it had asked
// for one too. The quit follows the start call, so an exception from that call skips it. One frame
// runs before each check to let a request take effect.
TEST_F(AndroidStartsTest, TheExitFlagQuitsOnlyAfterTheAndroidCallReturned) {
    Start();
    EXPECT_THROW(AndroidNativeInterface::StartAppWithArgs("no.such.package", 0, nullptr, true), phone::JavaException);
    Host().RunFrames(1);
    EXPECT_FALSE(engine::Application::isQuitting()) << "a failed start does not quit";

    AndroidNativeInterface::StartAppWithArgs("com.example.notes", 0, nullptr, true);
    EXPECT_EQ(LastLaunch().packageName, "com.example.notes");
    Host().RunFrames(1);
    EXPECT_TRUE(engine::Application::isQuitting());
}

// The exit flag is true in each start, so a quit requested regardless of the platform would show
// up. The package is looked up at the end to show that the uninstall did not happen either.
TEST_F(AndroidStartsTest, OffAndroidStartsDoNothing) {
    m_HostOptions.platform = engine::RuntimePlatform::LinuxEditor;
    Start();
    dirudu::LaunchExtras extras;
    AndroidNativeInterface::StartAppWithArgs("com.example.notes", 0, &extras, true);
    AndroidNativeInterface::StartAppBySchemeWithArgs("mail://inbox", nullptr, true);
    AndroidNativeInterface::StartApp("com.example.notes", true);
    AndroidNativeInterface::KillProcess("com.example.notes");
    AndroidNativeInterface::UninstallPackage("com.example.notes");
    Host().RunFrames(1);
    EXPECT_TRUE(Phone().Control().Launches().empty());
    EXPECT_TRUE(extras.Empty()) << "the dictionary is not touched";
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_TRUE(Phone().Packages().Find("com.example.notes"));
}

TEST_F(AndroidStartsTest, ForegroundUninstallBroadcastsAndTheManagersReceiver) {
    Start();
    AndroidNativeInterface::StartAppAtDisplay("com.example.notes", 0, false);
    AndroidNativeInterface::StartAppAtDisplay("com.example.chess", 0, false);
    AndroidNativeInterface::BringAppToForeground("com.example.notes");
    EXPECT_EQ(Phone().Apps().Foreground(0)->packageName, "com.example.notes");
    AndroidNativeInterface::KillProcess("com.example.chess");
    EXPECT_EQ(Phone().Apps().Running(), std::vector<std::string>{"com.example.notes"});

    AndroidNativeInterface::UninstallPackage("com.example.chess");
    // The uninstall may complete after the call returns, so frames are run until the registry no
    // longer has the package.
    ASSERT_TRUE(RunUntil([&] { return !Phone().Packages().Find("com.example.chess"); }));
    EXPECT_EQ(Log().Count(LogType::Error, "uninstalling:com.example.chess"), 1);

    AndroidNativeInterface::SendBroadcast("ai.zelvo.dirudu.space.CLICK_QUIT");
    EXPECT_EQ(Phone().Broadcast().Sent().back(), "ai.zelvo.dirudu.space.CLICK_QUIT");
    AndroidNativeInterface::RegisterIntents();
    // Sync lets the phone's threads deliver the broadcast before the log is read. Another action
    // is sent after unregistering, because the SCREEN_OFF line stays in the log and would still
    // match.
    Phone().Broadcast().Send("android.intent.action.SCREEN_OFF");
    ASSERT_TRUE(Phone().Sync());
    EXPECT_TRUE(Phone().Log().Contains("ApplicationManager: received android.intent.action.SCREEN_OFF"));
    AndroidNativeInterface::UnregisterIntents();
    Phone().Broadcast().Send("android.intent.action.SCREEN_ON");
    ASSERT_TRUE(Phone().Sync());
    EXPECT_FALSE(Phone().Log().Contains("received android.intent.action.SCREEN_ON"));
}

TEST_F(AndroidStartsTest, LogLinesGoThroughTheirLevelAndReachTheFileAtTheFlush) {
    Start();
    AndroidNativeInterface::InitializeXLog();
    struct Case {
        LogType type;
        const char* message;
        const char* level;
    };
    const Case cases[] = {{LogType::Log, "plain", "I"},         {LogType::Exception, "thrown", "E"},
                          {LogType::Error, "failed", "E"},      {LogType::Assert, "asserted", "E"},
                          {LogType::Warning, "careful", "W"}};
    for (const Case& c : cases) AndroidNativeInterface::XLogout(c.type, "Dirudu", std::string(c.message) + "\nat Frame()");
    const std::filesystem::path file = Phone().FileLog().File();
    EXPECT_FALSE(std::filesystem::exists(file)) << "buffered until the flush";
    AndroidNativeInterface::FinishXLog();
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : cases)
        EXPECT_NE(text.find(std::string("][") + c.level + "][Dirudu] " + c.message + "\nat Frame()\n"), std::string::npos)
            << c.message;
}

}  // namespace
}  // namespace dirudu

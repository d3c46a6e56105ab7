/*
 * Checks how AndroidNativeInterface reads packages from a simulated phone: the full listing, the
 * changes after it, single records and labels, and the install and remove broadcasts. A test calls
 * Start first, installs records through Phone().Control(), asks the interface and compares the
 * answer with what was installed. The listing and the change queries share one kept sequence
 * number, so the order of installs, listings and queries decides which names are expected. Log
 * lines and broadcasts are read after Settle or RunUntil has stepped frames.
 */
#include <thread>

#include "AndroidTestSupport.h"
#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "framework/android/ApplicationInfo.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu {
namespace {

using engine::LogType;

constexpr const char* kBeforeListing =
    "[AndroidNativeInterface] GetChangedPackageNames: GetInstalledApps should be invoked before you call "
    "GetChangedPackageNames";

// The defaults describe what IsNormal3rdNativeApp accepts: the installed flag alone and a launcher
// entry. The label is derived from the name, so com.example.kept is expected back as "Label of
// com.example.kept".
phone::PackageRecord Record(const std::string& name, std::int32_t flags = ApplicationInfo::FLAG_INSTALLED,
                            bool launcher = true) {
    phone::PackageRecord record;
    record.packageName = name;
    record.label = "Label of " + name;
    record.flags = flags;
    record.launcher = launcher;
    return record;
}

// The result points into the given vector, so it is valid only while that vector lives and is not
// changed; null means that no package has the name.
const PackageInfo* Find(const std::vector<PackageInfo>& packages, const std::string& name) {
    for (const PackageInfo& package : packages)
        if (package.packageName == name) return &package;
    return nullptr;
}

using AndroidPackagesTest = testing::AndroidFixture;

TEST_F(AndroidPackagesTest, TheListingMakesOneRecordPerPackageWithItsLabel) {
    Start();
    phone::PackageRecord devices = Record("com.example.glasses");
    devices.useZvSDK = true;
    devices.supportedDevices = {"Kestrel", "", "Plover"};
    devices.versionName = "2.4";
    devices.versionCode = 24;
    Phone().Control().InstallPackage(devices);
    // Declares a device but leaves useZvSDK unset, so the listing must report no devices for it.
    phone::PackageRecord declaresButNoSdk = Record("com.example.plain");
    declaresButNoSdk.supportedDevices = {"Kestrel"};
    Phone().Control().InstallPackage(declaresButNoSdk);

    const auto packages = AndroidNativeInterface::GetInstalledApps();
    ASSERT_TRUE(packages);
    // 29 is the two packages installed above plus the 27 the simulated phone has from the start; a
    // change to that initial set changes this number.
    ASSERT_EQ(packages->size(), 29u);
    EXPECT_EQ(packages->front().packageName, "ai.zelvo.dirudu.space") << "in the extension's order";
    for (const PackageInfo& package : *packages) {
        EXPECT_EQ(package.applicationName, AndroidNativeInterface::GetApplicationLabel(package.packageName, ""))
            << package.packageName;
        EXPECT_FALSE(package.rawPackageInfo.IsNull());
    }
    const PackageInfo* notes = Find(*packages, "com.example.notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->applicationName, "Notes");
    EXPECT_FALSE(notes->useZvSDK);
    ASSERT_TRUE(notes->appInfo);
    EXPECT_EQ(notes->appInfo->flags, ApplicationInfo::FLAG_HAS_CODE | ApplicationInfo::FLAG_INSTALLED);
    EXPECT_EQ(notes->firstInstallTime, 1735689600000 + 8 * 86400000LL);
    EXPECT_EQ(Find(*packages, "com.example.mrgallery")->supportedDevices, (std::vector<std::string>{"Kestrel", "Plover"}));

    const PackageInfo* glasses = Find(*packages, "com.example.glasses");
    EXPECT_TRUE(glasses->useZvSDK);
    EXPECT_EQ(glasses->supportedDevices, (std::vector<std::string>{"Kestrel", "", "Plover"})) << "empty pieces stay";
    EXPECT_EQ(glasses->versionName, "2.4");
    EXPECT_EQ(glasses->versionCode, 24);
    EXPECT_GT(glasses->lastUpdateTime, 0);
    EXPECT_TRUE(Find(*packages, "com.example.plain")->supportedDevices.empty()) << "asked only of glasses-SDK packages";
}

// The kept number through the test: the first listing keeps 0, com.example.early raises the
// phone's count to 1 and com.example.first to 2, and the second listing keeps 2. The two installs
// that follow lie after 2, so they are reported until the number moves on.
TEST_F(AndroidPackagesTest, ChangesAreAnsweredOnlyAfterAListingAlsoWhenItKeptNoNumber) {
    Start();
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(AndroidNativeInterface::GetChangedPackageNames(false));
    // The phone has changed nothing since it started: the listing gets no number to keep, yet
    // changes after it are reported from the phone's start on.
    ASSERT_TRUE(AndroidNativeInterface::GetInstalledApps());
    EXPECT_EQ(AndroidNativeInterface::SequenceNumber(), 0);
    EXPECT_FALSE(AndroidNativeInterface::GetChangedPackageNames(false)) << "nothing changed";
    Phone().Control().InstallPackage(Record("com.example.early"));
    EXPECT_EQ(AndroidNativeInterface::GetChangedPackageNames(false), std::vector<std::string>{"com.example.early"});
    Settle(1);
    EXPECT_EQ(Log().Count(LogType::Error, kBeforeListing), 2) << "once per call before the listing";

    Phone().Control().InstallPackage(Record("com.example.first"));
    ASSERT_TRUE(AndroidNativeInterface::GetInstalledApps());
    EXPECT_EQ(AndroidNativeInterface::SequenceNumber(), 2);
    EXPECT_FALSE(AndroidNativeInterface::GetChangedPackageNames(false)) << "nothing since the listing";

    Phone().Control().InstallPackage(Record("com.example.a"));
    Phone().Control().InstallPackage(Record("com.example.b"));
    const std::vector<std::string> both{"com.example.a", "com.example.b"};
    EXPECT_EQ(AndroidNativeInterface::GetChangedPackageNames(false), both);
    EXPECT_EQ(AndroidNativeInterface::GetChangedPackageNames(false), both) << "reported again until a listing";
    // Passing true hands out the names and also moves the kept number on, so the next call finds
    // nothing; passing false leaves the number where it was.
    EXPECT_EQ(AndroidNativeInterface::GetChangedPackageNames(true), both);
    EXPECT_FALSE(AndroidNativeInterface::GetChangedPackageNames(true)) << "nothing changed since";
    Settle(1);
    EXPECT_EQ(Log().Count(LogType::Error, kBeforeListing), 2);
}

// The phone's count here: com.example.first is 1 and the listing keeps it, the package that stays
// is 2, the other one is 3 and its removal is 4. The removed package still counts as changed but
// has no record to read, so it is logged and skipped while the kept number moves to 4.
TEST_F(AndroidPackagesTest, ChangedRecordsLeaveOutAPackageRemovedSince) {
    Start();
    Phone().Control().InstallPackage(Record("com.example.first"));
    ASSERT_TRUE(AndroidNativeInterface::GetInstalledApps());
    Phone().Control().InstallPackage(Record("com.example.kept"));
    Phone().Control().InstallPackage(Record("com.example.gone"));
    ASSERT_TRUE(Phone().Control().RemovePackage("com.example.gone"));
    const auto changed = AndroidNativeInterface::GetChangedApps();
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_EQ(changed->front().packageName, "com.example.kept");
    EXPECT_EQ(changed->front().applicationName, "Label of com.example.kept");
    EXPECT_EQ(AndroidNativeInterface::SequenceNumber(), 4) << "the number always advances";
    EXPECT_FALSE(AndroidNativeInterface::GetChangedApps());
    Settle(1);
    EXPECT_EQ(Log().Count(LogType::Log, "[AndroidNativeInterface] GetChangedApps: com.example.gone is not installed any more"),
              1);
}

// Apart from the first, each case breaks a condition of an ordinary application: an
// updated-system, system, persistent or test-only flag, no launcher entry, or the installed flag
// missing.
TEST_F(AndroidPackagesTest, OrdinaryUserApplications) {
    Start();
    struct Case {
        const char* name;
        std::int32_t flags;
        bool launcher;
        bool ordinary;
    };
    const Case cases[] = {
        {"com.example.user", ApplicationInfo::FLAG_INSTALLED, true, true},
        {"com.example.updated", ApplicationInfo::FLAG_INSTALLED | ApplicationInfo::FLAG_UPDATED_SYSTEM_APP, true, false},
        {"com.example.system", ApplicationInfo::FLAG_INSTALLED | ApplicationInfo::FLAG_SYSTEM, true, false},
        {"com.example.persistent", ApplicationInfo::FLAG_INSTALLED | ApplicationInfo::FLAG_PERSISTENT, true, false},
        {"com.example.testonly", ApplicationInfo::FLAG_INSTALLED | ApplicationInfo::FLAG_TEST_ONLY, true, false},
        {"com.example.headless", ApplicationInfo::FLAG_INSTALLED, false, false},
        {"com.example.uninstalled", ApplicationInfo::FLAG_HAS_CODE, true, false},
    };
    for (const Case& c : cases) {
        Phone().Control().InstallPackage(Record(c.name, c.flags, c.launcher));
        // Even the package without the installed flag must give a record, so that a false answer
        // below comes from the check itself and not from a failed lookup.
        const auto info = AndroidNativeInterface::GetAppInfo(c.name);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->IsNormal3rdNativeApp(), c.ordinary) << c.name;
    }
    // This record carries the name of the ordinary package above and nothing else, which shows
    // that the check uses the record's own data and does not look the package up by name.
    PackageInfo detached;
    detached.packageName = "com.example.user";
    EXPECT_FALSE(detached.IsNormal3rdNativeApp()) << "no application flags";
}

TEST_F(AndroidPackagesTest, LabelsAndSinglePackages) {
    Start();
    EXPECT_EQ(AndroidNativeInterface::GetApplicationLabel("ai.zelvo.dirudu.space", "ja"), "ディルドゥ スペース");
    EXPECT_EQ(AndroidNativeInterface::GetApplicationLabel("ai.zelvo.dirudu.space", "fr"), "Dirudu Space")
        << "the package manager's label when the utility has none";
    EXPECT_EQ(AndroidNativeInterface::GetApplicationLabel("no.such", "en"), std::nullopt);

    // Lets lines from the label lookups arrive before the baseline is taken; otherwise they could
    // be counted against the questions below.
    Settle(1);
    const std::size_t quiet = Log().Lines().size();
    EXPECT_TRUE(AndroidNativeInterface::isInstalledApp("com.example.notes"));
    EXPECT_FALSE(AndroidNativeInterface::isInstalledApp("no.such"));
    EXPECT_TRUE(AndroidNativeInterface::hasLaunchIntent("com.example.notes"));
    EXPECT_FALSE(AndroidNativeInterface::hasLaunchIntent("no.such"));
    Settle(1);
    EXPECT_EQ(Log().Lines().size(), quiet) << "the yes-or-no questions log nothing";
    EXPECT_FALSE(AndroidNativeInterface::GetAppInfo("no.such"));
    Settle(1);
    EXPECT_EQ(Log().Lines().size(), quiet + 1);
    EXPECT_EQ(Log().CountContaining(LogType::Log, "NameNotFoundException: no.such"), 1);
    EXPECT_EQ(AndroidNativeInterface::GetAppInfo()->packageName, "ai.zelvo.dirudu.space") << "the home's own";
}

TEST_F(AndroidPackagesTest, OffAndroidPackagesAnswerNothing) {
    // Set before Start, which builds the host from these options. The phone is still created and
    // has com.example.notes, so the refusals come from the platform and not from a missing
    // package.
    m_HostOptions.platform = engine::RuntimePlatform::LinuxEditor;
    Start();
    EXPECT_FALSE(AndroidNativeInterface::GetInstalledApps());
    EXPECT_FALSE(AndroidNativeInterface::GetAppInfo("com.example.notes"));
    EXPECT_FALSE(AndroidNativeInterface::isInstalledApp("com.example.notes"));
    EXPECT_FALSE(AndroidNativeInterface::GetChangedPackageNames(false));
    AndroidNativeInterfaceService service;
    EXPECT_FALSE(service.GetApplicationLabel("com.example.notes", "en")) << "the framework's default";
    EXPECT_TRUE(service.CurrentPackageManager().IsNull());
}

// The phone announces the install, one registered receiver serves both proxies, and their handlers
// wait in the main-thread queue until a frame runs. Each handler records its thread id, to be
// compared with the thread that steps the frames.
TEST_F(AndroidPackagesTest, BroadcastsReachEachProxysHandlersOnceOnTheMainThread) {
    Start();
    struct Heard {
        std::string name;
        std::string data;
        std::thread::id thread;
    };
    std::vector<Heard> first;
    std::vector<Heard> second;
    auto one = std::make_shared<AndroidIntentCallbackProxy>();
    auto two = std::make_shared<AndroidIntentCallbackProxy>();
    one->AddOnIntentCallback([&](const std::string& n, const std::string& d) {
        first.push_back({n, d, std::this_thread::get_id()});
    });
    const engine::EventToken removed = one->AddOnIntentCallback([&](const std::string&, const std::string&) {
        ADD_FAILURE() << "a removed handler ran";
    });
    ASSERT_TRUE(one->RemoveOnIntentCallback(removed));
    two->AddOnIntentCallback([&](const std::string& n, const std::string& d) {
        second.push_back({n, d, std::this_thread::get_id()});
    });
    AndroidNativeInterface::SetIntentCallback(one);
    AndroidNativeInterface::SetIntentCallback(two);

    Phone().Control().InstallPackage(Record("com.example.new"));
    // No frame has been stepped since the install, so an entry here would mean that the handler
    // bypassed the main-thread queue.
    EXPECT_TRUE(first.empty()) << "handlers wait for the main thread";
    ASSERT_TRUE(RunUntil([&] { return !first.empty() && !second.empty(); }));
    // Five more frames give a duplicate delivery time to show up before the sizes are checked for
    // exactly one.
    Settle();
    EXPECT_EQ(PhoneLines("registerReceiver ai.zelvo.dirudu.IntentReceiver").size(), 1u) << "registered once a run";
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].name, "android.intent.action.PACKAGE_ADDED");
    EXPECT_EQ(first[0].data, "package:com.example.new");
    EXPECT_EQ(first[0].thread, std::this_thread::get_id());
    EXPECT_EQ(second[0].thread, std::this_thread::get_id());
    EXPECT_EQ(Log().Count(LogType::Error, "Name:android.intent.action.PACKAGE_ADDED, data:package:com.example.new"), 2)
        << "each proxy logs the broadcast";

    AndroidNativeInterface::UnregisterIntentReivers();
    ASSERT_TRUE(Phone().Control().RemovePackage("com.example.new"));
    // A receiver still registered would hear of the removal, so frames are run before checking
    // that the list did not grow.
    Settle();
    EXPECT_EQ(first.size(), 1u) << "unregistered";
}

}  // namespace
}  // namespace dirudu

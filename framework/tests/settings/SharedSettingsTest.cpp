/*
 * Checks SharedSettings and its provider against the companion table of a simulated phone. Getters
 * answer from cached rows. A setter changes the cache and can raise the event within the call,
 * while the write to the table is completed over later frames; changes made on the phone also need
 * frames to arrive. The tests therefore wait with RunUntil for a row or an event, and use Settle
 * to show that nothing more follows. Rows and options that the first read should see must be set
 * before the settings are created.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "framework/settings/NativeSettingInfo.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SharedSettingsProvider.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"
#include "phone/content/CompanionSettings.h"

namespace dirudu {
namespace {

using engine::LogType;

// Records the announced changes in two vectors that grow together, so m_Params[i] belongs to the
// name in m_Changes[i].
class SharedSettingsTest : public testing::SettingsFixture {
protected:
    // Starts the phone and the host and creates the shared settings (which read the companion
    // table), recording the changes they announce.
    void StartShared() {
        Start();
        m_Settings = SharedSettings::Instance();
        ASSERT_TRUE(m_Settings);
        m_Settings->PropertyChanged.Subscribe([this](BaseSettings&, const SettingChangedEventArgs& e) {
            m_Changes.push_back(e.PropertyName);
            m_Params.push_back(e.param);
        });
    }
    // Dereferences the provider without a check, so it is used after StartShared has created the
    // settings.
    SharedSettingsProvider& Provider() { return *SharedSettings::Provider(); }
    // Reads the phone's table directly, past the cache, and is empty when there is no such row.
    // This is how the tests tell a finished write from a value that is merely cached.
    std::optional<std::string> Row(const std::string& name) { return Phone().Companion().Get(name); }

    engine::Ref<SharedSettings> m_Settings;
    std::vector<std::string> m_Changes;
    std::vector<std::any> m_Params;
};

TEST_F(SharedSettingsTest, TheCompanionIsTheUniversalAppUnlessTheMainlandOneIsInstalled) {
    Start();
    EXPECT_EQ(SharedSettings::GetExistDirudu2DApp(), "ai.zelvo.dirudu.universal");
    // The mainland package is looked for first; its absence is logged before the universal name is
    // returned.
    EXPECT_EQ(Log().Count(LogType::Warning, "GetExistDirudu2DApp: ai.zelvo.dirudu.mainland"), 1);
    EXPECT_EQ(SharedSettings::GetContentProviderURI("settings"), "content://ai.zelvo.dirudu.universal/settings");
    EXPECT_EQ(Log().Count(LogType::Warning, "Working dirudu2D: ai.zelvo.dirudu.universal"), 1);

    phone::PackageRecord mainland;
    mainland.packageName = "ai.zelvo.dirudu.mainland";
    mainland.label = "Dirudu";
    // Installed while everything is running: the next call already answers with it, so the earlier
    // result is not held on to.
    Phone().Control().InstallPackage(mainland);
    EXPECT_EQ(SharedSettings::GetExistDirudu2DApp(), "ai.zelvo.dirudu.mainland");
}

TEST_F(SharedSettingsTest, AnotherApplicationReadsItsOwnTableAndGetsDefaultsWithoutIt) {
    // The phone is built from these options, so the name must be set before StartShared.
    m_PhoneOptions.packageName = "ai.zelvo.dirudu.other";
    StartShared();
    EXPECT_EQ(SharedSettings::GetExistDirudu2DApp(), "ai.zelvo.dirudu.other");
    EXPECT_EQ(Log().Count(LogType::Warning, "[SharedSettings] Read: empty result set for content://ai.zelvo.dirudu.other/settings"), 1);
    EXPECT_EQ(SharedSettings::FollowMode(), 0);
    // Differs from the other flags, where a missing row reads as false; a row that holds anything
    // but "true" still gives false here.
    EXPECT_TRUE(SharedSettings::UseTracking0DofStable()) << "a missing row reads as stable";
    EXPECT_EQ(SharedSettings::Language(), "en");
    EXPECT_EQ(SharedSettings::Carrier(), "Dirudu");
    EXPECT_EQ(SharedSettings::SimCountryIso(), "DIRUDU");
    EXPECT_EQ(SharedSettings::OperatorCountry(), "0");
    EXPECT_EQ(SharedSettings::VersionName(), "0");
    EXPECT_EQ(SharedSettings::Domain(), SharedSettings::DefaultDomain);
    EXPECT_EQ(SharedSettings::Auth0UserId(), "");
    EXPECT_FALSE(SharedSettings::IsMainland());
    EXPECT_EQ(SharedSettings::AutoSleepTime(), 0.0f);
}

TEST_F(SharedSettingsTest, ReadsEveryCompanionRowWithSecretsRedactedInTheLog) {
    // SetUp puts its own Domain row here; without clearing it, the embedded phone's domain
    // expected below would not appear.
    m_PhoneOptions.companionSettings.clear();  // the embedded phone's rows as they stand
    StartShared();
    EXPECT_EQ(Provider().Rows().size(), 28u);
    EXPECT_EQ(SharedSettings::SimCountryIso(), "GB");
    EXPECT_EQ(SharedSettings::OperatorCountry(), "234");
    EXPECT_EQ(SharedSettings::VersionName(), "1.2.0");
    EXPECT_EQ(SharedSettings::Domain(), "http://127.0.0.1:8080");
    EXPECT_EQ(SharedSettings::PhoneModel(), "Simulated Phone");
    EXPECT_EQ(SharedSettings::Auth0UserId(), "zv-10001");
    EXPECT_EQ(SharedSettings::Auth0Email(), "demo@dirudu.example");
    EXPECT_EQ(SharedSettings::DeviceID(), "sim-0001");
    EXPECT_EQ(SharedSettings::PhoneOS(), "Android 13");
    EXPECT_TRUE(SharedSettings::UseTracking0DofStable());
    EXPECT_TRUE(m_Changes.empty()) << "the first read announces nothing";

    // An assertion, because the loop below would leave the line empty if there were no match. The
    // 28 is the row count checked above.
    ASSERT_EQ(Log().CountStartingWith(LogType::Log, "[SharedSettings] Read: (28)["), 1);
    std::string line;
    for (const auto& entry : Log().Lines())
        if (entry.Message.starts_with("[SharedSettings] Read: (28)[")) line = entry.Message;
    EXPECT_NE(line.find("(id = 1, FollowMode = 0) "), std::string::npos);
    EXPECT_NE(line.find("(id = 12, SimCountryIso = GB) "), std::string::npos);
    EXPECT_NE(line.find("userId = <redacted>"), std::string::npos);
    EXPECT_NE(line.find("email = <redacted>"), std::string::npos);
    EXPECT_NE(line.find("x_ZV_DeviceID = <redacted>"), std::string::npos);
    // The placeholder alone would not prove the point: the raw values must not turn up anywhere in
    // the line, under another row's name either.
    EXPECT_EQ(line.find("zv-10001"), std::string::npos);
    EXPECT_EQ(line.find("demo@dirudu.example"), std::string::npos);
    EXPECT_EQ(line.find("sim-0001"), std::string::npos);
    EXPECT_TRUE(line.ends_with("]"));
}

TEST(NativeSettingInfoTest, CredentialRowsAreHiddenInTheLog) {
    struct Case {
        const char* name;
        bool hidden;
    };
    for (const Case c : {Case{"YoutubeKey", true}, Case{"YoutubeChannelKey", true}, Case{"soundSecret", true},
                         Case{"Domain", false}}) {
        // The value is the same for each case, so the name alone decides whether it is hidden. The
        // Domain case makes sure that ordinary rows stay readable.
        const NativeSettingInfo row{7, c.name, "k3y-value"};
        EXPECT_EQ(row.ToLogString().find("k3y-value") == std::string::npos, c.hidden) << c.name;
    }
}

TEST_F(SharedSettingsTest, ACompanionChangeIsAnnouncedOnceWhenTheValueChanges) {
    StartShared();
    Phone().Control().SetCompanionSetting("Language", "ja");
    // The change is made on the phone's side and reaches the cache only after some frames.
    ASSERT_TRUE(RunUntil([&] { return !m_Changes.empty(); }));
    EXPECT_EQ(SharedSettings::Language(), "ja");
    EXPECT_EQ(m_Changes, std::vector<std::string>{"Language"});
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[SharedSettings] OnChange: uri = content://ai.zelvo.dirudu.universal/settings/"), 1);
    // A change reads back just the row concerned, one instead of the whole table.
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[SharedSettings] Read: (1)[(id = 3, Language = ja) ]"), 1);

    Phone().Control().SetCompanionSetting("Language", "ja");
    Settle(20);
    EXPECT_EQ(m_Changes.size(), 1u) << "the same value again announces nothing";

    // A new row of the companion is cached and announced.
    Phone().Control().SetCompanionSetting("Theme", "Light");
    ASSERT_TRUE(RunUntil([&] { return m_Changes.size() == 2; }));
    EXPECT_EQ(m_Changes.back(), "Theme");
    // The change is cached and announced, yet this accessor does not look at it.
    EXPECT_EQ(SharedSettings::Theme(), "") << "the theme row is not read";
}

TEST_F(SharedSettingsTest, BooleansAreTrueOnlyForTheExactTextTrue) {
    // Uses Start and not StartShared, so that the settings do not exist yet; the first accessor
    // below creates them and reads the changed rows.
    Start();
    // The rows change before the settings are created and read them.
    Phone().Control().SetCompanionSetting("LeftHand", "True");
    Phone().Control().SetCompanionSetting("Tracking0DofStable", "True");
    Phone().Control().SetCompanionSetting("isMainland", "true");
    Phone().Control().SetCompanionSetting("AutoSleepTime", "2.5");
    Phone().Control().SetCompanionSetting("FollowMode", "x1");
    EXPECT_FALSE(SharedSettings::LeftHand());
    // "True" with a capital counts as false, even for the flag that is true when its row is
    // missing.
    EXPECT_FALSE(SharedSettings::UseTracking0DofStable());
    EXPECT_TRUE(SharedSettings::IsMainland());
    EXPECT_FLOAT_EQ(SharedSettings::AutoSleepTime(), 2.5f);
    EXPECT_EQ(SharedSettings::FollowMode(), 0) << "an unparsable number gives the default";
}

TEST_F(SharedSettingsTest, FollowModeIsClampedWrittenByIdAndAnnounced) {
    StartShared();
    // Fetched up front because the write addresses the row by its id and the log line names it.
    const std::int32_t id = Provider().Find("FollowMode")->id;
    // 5 is above the highest mode and is cut to 2. The last argument travels to the handlers
    // unchanged as the event's param.
    SharedSettings::SetFollowMode(5, true, std::string("menu"));
    EXPECT_EQ(SharedSettings::FollowMode(), 2) << "the cache changes at once";
    // The explained value falls as the mode rises: mode 2 gives 0, mode 1 gives 3 and mode 0 gives
    // 6.
    EXPECT_EQ(SharedSettings::GetExplainedFollowMode(), 0);
    ASSERT_EQ(m_Changes, std::vector<std::string>{"FollowMode"});
    EXPECT_EQ(std::any_cast<std::string>(m_Params[0]), "menu");
    // Waits for both, since the row may already hold the value while the provider has yet to take
    // in the result. The log line and the dirty mark below are settled only after that.
    ASSERT_TRUE(RunUntil([&] { return Row("FollowMode") == "2" && !Provider().isWriting(); }));
    EXPECT_EQ(Log().Count(LogType::Log, "[SharedSettings] Write: id = " + std::to_string(id) + ", FollowMode = 2, result = 1"), 1);
    EXPECT_EQ(Provider().Find("FollowMode")->dirty, DirtyType::NONE);

    SharedSettings::SetFollowMode(2, true, {});
    Settle(20);
    EXPECT_EQ(m_Changes.size(), 1u) << "the current value writes and raises nothing";
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[SharedSettings] Write:"), 1);

    SharedSettings::SetFollowMode(1, false, {});
    EXPECT_EQ(SharedSettings::GetExplainedFollowMode(), 3);
    ASSERT_TRUE(RunUntil([&] { return Row("FollowMode") == "1" && !Provider().isWriting(); }));
    Settle(20);
    EXPECT_EQ(m_Changes.size(), 1u) << "written without an event, and its echo announces nothing";
    // Cut to 0 at the lower end, hence 6.
    SharedSettings::SetFollowMode(-4, false, {});
    EXPECT_EQ(SharedSettings::GetExplainedFollowMode(), 6);
}

TEST_F(SharedSettingsTest, TheLastOfTwoQuickChangesWins) {
    StartShared();
    // Both calls fall in the same frame. Each changes the cache and raises its event, so two
    // changes are recorded although the table ends with the second value.
    SharedSettings::SetFollowMode(1, true, {});
    SharedSettings::SetFollowMode(2, true, {});
    ASSERT_TRUE(RunUntil([&] { return Row("FollowMode") == "2" && !Provider().isWriting(); }));
    // Gives a late echo of the first value time to arrive; it must not push the newer one out of
    // the cache or the table.
    Settle(30);
    EXPECT_EQ(Row("FollowMode"), "2");
    EXPECT_EQ(SharedSettings::FollowMode(), 2);
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"FollowMode", "FollowMode"}));

    // A change while a write is on its way, made in a later frame.
    SharedSettings::SetFollowMode(0, false, {});
    // One frame between the two calls makes this a different case from the pair above, which
    // shared a frame.
    Host().Step(1.0f / 60.0f);
    SharedSettings::SetFollowMode(1, false, {});
    ASSERT_TRUE(RunUntil([&] { return Row("FollowMode") == "1" && !Provider().isWriting(); }));
    Settle(30);
    EXPECT_EQ(Row("FollowMode"), "1");
    EXPECT_EQ(SharedSettings::FollowMode(), 1);
}

TEST_F(SharedSettingsTest, RowsTheTableDoesNotHaveStayInTheCache) {
    StartShared();
    // With no row in the table there is no id to write to, so the entry is kept in the cache and
    // marked INSERT.
    Provider().SetString("NewSetting", "x");
    EXPECT_EQ(Provider().GetString("NewSetting", ""), "x");
    EXPECT_EQ(Provider().Find("NewSetting")->dirty, DirtyType::INSERT);
    // The result tells whether the value changed: true for the first 3, false for the same 3
    // again.
    EXPECT_TRUE(Provider().SetInt("NewCount", 3));
    EXPECT_FALSE(Provider().SetInt("NewCount", 3));
    EXPECT_EQ(Provider().GetInt("NewCount", 0), 3);
    Settle(20);
    EXPECT_FALSE(Row("NewSetting").has_value());
    EXPECT_FALSE(Row("NewCount").has_value());
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[SharedSettings] Write:"), 0);
}

TEST_F(SharedSettingsTest, TheLanguageOverrideWinsButSettingStillWrites) {
    StartShared();
    SharedSettings::SetLanguage("en");
    EXPECT_TRUE(m_Changes.empty());
    // _Language() returns a reference, so assigning to it sets the override.
    SharedSettings::_Language() = "de";
    EXPECT_EQ(SharedSettings::Language(), "de");
    // The new value goes to the cache, the event and the table as usual, while the getter keeps
    // returning the override.
    SharedSettings::SetLanguage("fr");
    EXPECT_EQ(m_Changes, std::vector<std::string>{"Language"});
    EXPECT_EQ(SharedSettings::Language(), "de");
    ASSERT_TRUE(RunUntil([&] { return Row("Language") == "fr" && !Provider().isWriting(); }));

    SharedSettings::_Carrier() = "VD";
    EXPECT_EQ(SharedSettings::Carrier(), "VD");
}

TEST_F(SharedSettingsTest, ForceReadTakesTheCompanionValuesSilently) {
    StartShared();
    // Setting a value straight through the provider raises no event; the list of changes is still
    // empty at the end.
    Provider().SetString("NewSetting", "x");
    // Stops the observing, so the new version can reach the cache only through the ForceRead
    // below.
    m_Settings->Release();
    SharedSettings::ForceRead();  // nothing changed
    phone::CompanionSettings& companion = Phone().Companion();
    companion.Set("VersionName", "2.0.0");
    SharedSettings::ForceRead();
    EXPECT_EQ(SharedSettings::VersionName(), "2.0.0");
    EXPECT_EQ(Log().Count(LogType::Log, "[SharedSettings] ForceRead"), 2);
    Settle(20);
    EXPECT_TRUE(m_Changes.empty()) << "forced reads and a released observer announce nothing";
}

}  // namespace
}  // namespace dirudu

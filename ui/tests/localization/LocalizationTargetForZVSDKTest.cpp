/*
 * Checks when a LocalizationTargetForZVSDK component copies four texts of the current language
 * into static strings of the SDK. Those statics outlive a test, so the fixture saves them while it
 * is built and writes them back when it goes. The test changes the language through
 * Localization::SetLanguage, switches the component off and on, and reads the outcome through
 * Tips().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTargetForZVSDK.h"
#include "ui/tests/localization/LocalizationTestSupport.h"

namespace dirudu {
namespace {

class LocalizationTargetForZVSDKTest : public testing::LocalizationFixture {
protected:
    LocalizationTargetForZVSDKTest() {
        // Uses the base fixture's file names, so in these tests "en" and "de" hold the SDK's keys
        // instead of "hello". Nothing has been loaded yet, so no cached table hides the new files.
        Table("en", "en", Texts("Disconnected", "Update", "Switching", "Unknown"));
        Table("de", "de", Texts("Getrennt", "Aktualisieren", "Umschalten", "Unbekannt"));
    }
    ~LocalizationTargetForZVSDKTest() override {
        NativeConstants::GlassesDisconnectErrorTip = m_Saved[0];
        NativeConstants::SdkVersionMismatchErrorTip = m_Saved[1];
        ZVTrackingModeChangedListener::TRACKING_MODE_SWITCH_TIP = m_Saved[2];
        NativeConstants::UnknowErrorTip = m_Saved[3];
    }
    static std::string Texts(const char* disconnect, const char* mismatch, const char* switching, const char* unknown) {
        return std::string(R"({"sdk_glasses_disconnect_error": ")") + disconnect +
               R"(", "sdk_glasses_version_mismatch_error": ")" + mismatch + R"(", "tip_tracking_switching_mode": ")" +
               switching + R"(", "sdk_glasses_unknow_error": ")" + unknown + R"("})";
    }
    // Joins the four statics in the argument order of Texts(), so one comparison covers them all
    // and a swapped pair shows up.
    static std::string Tips() {
        return NativeConstants::GlassesDisconnectErrorTip + "|" + NativeConstants::SdkVersionMismatchErrorTip + "|" +
               ZVTrackingModeChangedListener::TRACKING_MODE_SWITCH_TIP + "|" + NativeConstants::UnknowErrorTip;
    }

    // Initialised before the constructor body and thus before a target exists. The destructor
    // restores by index, so both lists must keep the same order.
    const std::string m_Saved[4] = {NativeConstants::GlassesDisconnectErrorTip, NativeConstants::SdkVersionMismatchErrorTip,
                                    ZVTrackingModeChangedListener::TRACKING_MODE_SWITCH_TIP, NativeConstants::UnknowErrorTip};
};

TEST_F(LocalizationTargetForZVSDKTest, TheSdksTipsFollowTheLanguageOncePerChangeWhileEnabled) {
    Localization::SetLanguage("en");
    engine::Ref<LocalizationTargetForZVSDK> target =
        engine::SceneObject::Create("Loading")->AddComponent<LocalizationTargetForZVSDK>();
    EXPECT_EQ(Tips(), "Disconnected|Update|Switching|Unknown");

    Localization::SetLanguage("de");
    EXPECT_EQ(Tips(), "Getrennt|Aktualisieren|Umschalten|Unbekannt");

    // Written over from elsewhere: enabling again without a language change leaves it.
    target->SetEnabled(false);
    // A marker that is in neither table: if enabling copied the texts again, it would turn back
    // into "Unbekannt".
    NativeConstants::UnknowErrorTip = "set elsewhere";
    target->SetEnabled(true);
    EXPECT_EQ(NativeConstants::UnknowErrorTip, "set elsewhere");

    target->SetEnabled(false);
    Localization::SetLanguage("en");
    EXPECT_EQ(NativeConstants::GlassesDisconnectErrorTip, "Getrennt") << "not registered while disabled";
    target->SetEnabled(true);
    EXPECT_EQ(Tips(), "Disconnected|Update|Switching|Unknown") << "it catches up when enabled again";
}

}  // namespace
}  // namespace dirudu

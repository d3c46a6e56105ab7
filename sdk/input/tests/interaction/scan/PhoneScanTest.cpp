/*
 * Follows a scan on the simulated phone from the controller's scan button to its result. The
 * phone's screen changes from the application's controller to the scanner, and a result or the
 * back button changes it back; the type of the provider bound to Displayer tells which one is up.
 * The phone handles its events on its own looper, so Settle has to follow each press or result
 * before anything is checked. A separate table test covers the rule that tells web addresses from
 * other texts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/os/Looper.h"
#include "sdk/core/tests/support/DisplayFixture.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/CustomisePhoneScreenProvider.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "sdk/input/interaction/scan/ScanPhoneScreenProvider.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"
#include "sdk/input/tests/interaction/scan/ScanTestSupport.h"
#include "sdk/input/tests/support/RunningPhone.h"

namespace dirudu {
namespace {

// The simulated phone showing the application's controller for a running virtual displayer,
// with a scan manager in the scene.
class PhoneScanTest : public testing::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        MainThreadDispatcher::Instance()->Initialize();
        // The switches are static and outlive a test. They are reset on both sides, because a test
        // ending with the scanner open would leave the popup menu disabled for the next one.
        CustomiseControllerExtendHandler::ResetSwitches();
        Home = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Home);
        Web = testing::WebSearchRecorder::Attach();
        // Controller and scan manager are in the scene before the displayer is made, and the
        // frames after that give the controller's provider time to be bound.
        engine::SceneObject::Create("Controller")->AddComponent<CustomiseVirtualController>();
        engine::SceneObject::Create("Scanner")->AddComponent<ScanManager>();
        Displayer = MakeDisplayer();
        Host->RunFrames(3);
        // The cast gives null both for another provider and for none at all, so this one check
        // covers the two cases.
        ASSERT_NE(dynamic_cast<CustomisePhoneScreenProvider*>(Displayer->BoundProvider()), nullptr);
    }
    void TearDown() override {
        testing::WebSearchRecorder::Detach();
        InteractionHome::Register(nullptr);
        CustomiseControllerExtendHandler::ResetSwitches();
        DisplayFixture::TearDown();
    }
    // The looper is emptied first and the frames run after it, so that the engine's side can take
    // up what the phone has just sent. In the opposite order the frames could pass before there
    // was anything to take.
    void Settle() {
        Phone->MainLooper().Sync();
        Host->RunFrames(2);
    }
    // Leaves the scanner as the bound screen, with the popup menu switched off for as long as it
    // is open.
    void OpenScanner() {
        ASSERT_TRUE(Phone->Control().PressControllerButton("OnClickScan"));
        Settle();
        ASSERT_NE(dynamic_cast<ScanPhoneScreenProvider*>(Displayer->BoundProvider()), nullptr);
        EXPECT_FALSE(CustomiseControllerExtendHandler::EnablePopupMenu());
    }
    bool ShowsController() const { return dynamic_cast<CustomisePhoneScreenProvider*>(Displayer->BoundProvider()); }

    // Declared first, so the phone is constructed before the other members and destroyed after
    // them, and it exists before SetUp makes the displayer.
    testing::RunningPhone Phone;
    std::shared_ptr<testing::RecordingInteractionHome> Home;
    std::shared_ptr<testing::WebSearchRecorder> Web;
    engine::Ref<ZVVirtualDisplayer> Displayer;
};

TEST_F(PhoneScanTest, AWebAddressOpensThroughTheWebModuleAndTheControllerComesBack) {
    OpenScanner();
    Phone->Control().ScanResult("HTTPS://example.com/page");
    Settle();
    EXPECT_EQ(Web->addresses, std::vector<std::string>{"HTTPS://example.com/page"});
    EXPECT_TRUE(Home->dialogs.empty());
    EXPECT_TRUE(ShowsController());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnablePopupMenu());
}

TEST_F(PhoneScanTest, OtherTextsGiveTheFailureNoticeAndBackReturnsToTheController) {
    for (const char* text : {"httpx://example.com", "plain text"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the size check below counts this round's notice alone.
        Home->dialogs.clear();
        OpenScanner();
        Phone->Control().ScanResult(text);
        Settle();
        ASSERT_EQ(Home->dialogs.size(), 1u);
        EXPECT_FLOAT_EQ(Home->dialogs[0].aliveTimeout, 2.5f);
        EXPECT_TRUE(ShowsController());
    }
    EXPECT_TRUE(Web->addresses.empty());
    OpenScanner();
    Phone->Control().ScanBack();
    Settle();
    EXPECT_TRUE(ShowsController());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnablePopupMenu());
    // The scans in the loop ended with a result and not with the back button, so the line is
    // logged just once.
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "onBackButtonClick ........................."), 1);
}

TEST_F(PhoneScanTest, WithoutAScanManagerInTheSceneThePhoneScanStillOpensTheAddress) {
    // Destroyed at once and not at the end of the frame, so no scan manager is left when the
    // phone's scanner opens.
    engine::Object::DestroyImmediate(ScanManager::Instance()->sceneObject());
    OpenScanner();
    Phone->Control().ScanResult("http://example.com");
    Settle();
    EXPECT_EQ(Web->addresses, std::vector<std::string>{"http://example.com"});
    EXPECT_TRUE(ShowsController());
}

TEST(ScanAddressTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    const struct {
        const char* text;
        bool web;
    } cases[] = {
        {"http://a", true},          {"HTTPS://Example.com/x?y=1", true}, {"hTtP://host:8080/p", true},
        {"https://user@host/", true}, {"http://[::1]:80/", true},          {"httpx://example.com", false},
        {"http:example.com", false},  {"http://", false},                  {"https://user@/", false},
        {"http://host:8a/", false},   {"javascript:alert(1)", false},      {"plain text", false},
        {"http://ex ample.com", false}, {"", false},                       {"ftp://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScanManager::IsWebAddress(c.text), c.web) << c.text;
}

}  // namespace
}  // namespace dirudu

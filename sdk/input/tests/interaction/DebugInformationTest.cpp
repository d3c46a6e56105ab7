#include <gtest/gtest.h>

#include "phone/Phone.h"
#include "phone/app/PhoneScreen.h"
#include "sdk/core/tests/support/DisplayFixture.h"
#include "sdk/input/interaction/CustomiseDebugDialogView.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"
#include "sdk/input/phone/ZVDebugDialog.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"
#include "sdk/input/tests/support/RunningPhone.h"

namespace dirudu {
namespace {

// The phone's controller view, a virtual displayer on the simulated glasses and the components
// that give the view its debug information once the display runs.
class DebugInformationTest : public testing::DisplayFixture {
protected:
    // What the view's debug dialog shows now (its version text), or nothing without a provider.
    std::optional<std::string> DebugVersion() {
        Phone->Screen().OpenDebugDialog();
        EXPECT_TRUE(Phone->Sync());
        auto page = Phone->Screen().DebugPage();
        Phone->Screen().TouchAt(0.5f, 0.5f, true);  // closes it
        Phone->Screen().TouchAt(0.5f, 0.5f, false);
        if (!page) return std::nullopt;
        return page->first;
    }

    testing::RunningPhone Phone;
};

TEST_F(DebugInformationTest, TheExtendedViewGetsItsDebugInformationOnceTheDisplayRuns) {
    engine::SceneObject::Create("Controller")->AddComponent<CustomiseVirtualController>();
    engine::SceneObject::Create("Debug")->AddComponent<CustomiseDebugDialogView>();
    Host->RunFrames(5);
    EXPECT_FALSE(DebugVersion().has_value()) << "waiting for a displayer";
    MakeDisplayer();
    Host->RunFrames(3);
    ASSERT_TRUE(ZVVirtualDisplayer::Inst()->IsDisplayRunning());
    const auto version = DebugVersion();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->substr(0, version->find('\n')), "ZVSDK version:1.5.12");
}

TEST_F(DebugInformationTest, TheSdkViewGetsTheSdksDebugInformation) {
    PhoneScreenProviders::RegisterDefault(
        [] { return ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>(); });
    engine::SceneObject::Create("Debug")->AddComponent<ZVDebugDialog>();
    Host->RunFrames(3);
    EXPECT_FALSE(DebugVersion().has_value());
    MakeDisplayer();
    Host->RunFrames(3);
    EXPECT_EQ(DebugVersion(), std::optional<std::string>("1.5.12"));
}

}  // namespace
}  // namespace dirudu

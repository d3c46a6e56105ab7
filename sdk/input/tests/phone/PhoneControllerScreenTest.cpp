/*
 * Puts a finger on the simulated phone's controller screen and checks the button and touch state
 * that reaches the virtual displayer. SetUp creates the phone and registers the default screen
 * provider before the test makes a displayer. Each touch is followed by one frame, after which the
 * shared state is read anew. TearDown ends the display side first, then the phone, and removes the
 * phone's data folder last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "phone/Phone.h"
#include "phone/app/PhoneScreen.h"
#include "sdk/core/tests/support/DisplayFixture.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

namespace dirudu {
namespace {

// The simulated phone's controller screen, the SDK's default provider and a virtual displayer
// on the simulated glasses: the way the phone's buttons reach the SDK.
class PhoneControllerScreenTest : public testing::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        std::random_device random;
        // The random suffix keeps test runs that happen side by side from sharing a data folder.
        m_Folder = std::filesystem::temp_directory_path() / ("sdk-input-screen-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        PhoneScreenProviders::RegisterDefault(
            [] { return ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>(); });
    }
    void TearDown() override {
        DisplayFixture::TearDown();
        m_Phone.reset();
        // The error code makes remove_all report a failure there instead of throwing, so a folder
        // that cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

TEST_F(PhoneControllerScreenTest, AFingerOnThePhonesScreenDrivesTheSharedButtonState) {
    MakeDisplayer();
    Host->RunFrames(1);
    ASSERT_EQ(ZVVirtualDisplayer::displayMode(), ZVVirtualDisplayer::DisplayMode::AndroidNative);

    // The touch area's top right quarter, then the app button, then lifted.
    const struct {
        float U, V;
        bool Down;
        std::array<bool, 3> Buttons;  // touch, app, home
        float X, Y;
    } steps[] = {
        {0.72f, 0.2275f, true, {true, false, false}, 0.5f, 0.5f},
        {0.2f, 0.9f, true, {false, true, false}, 0, 0},
        {0.8f, 0.9f, true, {false, false, true}, 0, 0},
        {0.8f, 0.9f, false, {false, false, false}, 0, 0},
    };
    for (const auto& step : steps) {
        m_Phone->Screen().TouchAt(step.U, step.V, step.Down);
        Host->RunFrames(1);
        auto shared = ZVVirtualDisplayer::SystemButtonState();
        EXPECT_EQ(shared->buttons, step.Buttons) << step.U << "," << step.V;
        EXPECT_NEAR(shared->touch.x, step.X, 1e-4f) << step.U << "," << step.V;
        EXPECT_NEAR(shared->touch.y, step.Y, 1e-4f) << step.U << "," << step.V;
    }
}

}  // namespace
}  // namespace dirudu

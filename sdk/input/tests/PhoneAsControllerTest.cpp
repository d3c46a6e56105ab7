/*
 * Plays a user's actions on a simulated phone and checks what the input reports for them. The
 * fixture brings up the glasses, the phone and the virtual displayer, while the test creates the
 * input itself and steps frames after each action to let it take effect. Trigger events and
 * recentres land in one list, so their order is checked along with their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phone/PhoneControl.h"
#include "phone/app/DeviceState.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/display/PhoneScreenProviders.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/RunningPhone.h"
#include "sdk/input/visuals/ControllerVisualFactory.h"

namespace dirudu {
namespace {

using Heard = std::vector<std::string>;

// Glasses whose controller is the phone, with the simulated phone running and the virtual displayer
// showing the SDK's controller view on it: what the user does on the phone's screen and with its
// orientation reaches the input through the phone screen provider and the native library.
class PhoneAsControllerTest : public testing::InputFixture {
protected:
    // The phone runs and its screen provider is registered before the virtual displayer is
    // created. The input is left to the test, which calls MakeInput.
    void SetUp() override {
        InputFixture::SetUp();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, with m_Phone
        // null and no listeners stored.
        ASSERT_TRUE(ResetGlasses("Plover"));
        m_Phone = std::make_unique<testing::RunningPhone>();
        ControllerVisualFactory::RegisterTemplates();
        PhoneScreenProviders::RegisterDefault(
            [] { return ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>(); });
        engine::SceneObject::Create("VirtualDisplayer")->AddComponent<ZVVirtualDisplayer>();
    }
    // The actions capture this fixture, while the states and the recentre event are reached
    // statically and can outlive it. They are therefore taken off before anything is torn down.
    void TearDown() override {
        for (auto& [type, action] : m_Listeners)
            ZVInput::States()[0].RemoveButtonListener(type, ControllerButton::TRIGGER, action);
        ZVInput::OnControllerRecentered -= m_OnRecentred;
        InputFixture::TearDown();
        m_Phone.reset();
    }

    // The first star opens the unique_ptr, the second is RunningPhone's own operator.
    phone::PhoneControl& Phone() { return (**m_Phone).Control(); }
    std::vector<std::string> Vibrations() { return (**m_Phone).Device().Vibrations(); }
    static phone::ControllerButtons Touch(float x, float y) {
        phone::ControllerButtons buttons;
        buttons.touch = true;
        buttons.x = x;
        buttons.y = y;
        return buttons;
    }
    // Adds one recording action per event type, so Events shows the exact sequence a press
    // produces.
    void ListenToTrigger() {
        const std::pair<ButtonEventType, const char*> events[] = {{ButtonEventType::Down, "down"},
                                                                  {ButtonEventType::Pressing, "pressing"},
                                                                  {ButtonEventType::Up, "up"},
                                                                  {ButtonEventType::Click, "click"}};
        for (const auto& [type, name] : events) {
            ControllerState::ButtonAction action([this, name = std::string(name)] { Events.push_back(name); });
            // Removal finds a listener by equality, so the action itself is kept here for TearDown
            // to hand back.
            m_Listeners.emplace_back(type, action);
            switch (type) {
                case ButtonEventType::Down: ZVInput::AddDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, action); break;
                case ButtonEventType::Pressing: ZVInput::AddPressingListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, action); break;
                case ButtonEventType::Up: ZVInput::AddUpListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, action); break;
                case ButtonEventType::Click: ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, action); break;
            }
        }
        ZVInput::OnControllerRecentered += m_OnRecentred;
    }

    Heard Events;

private:
    std::unique_ptr<testing::RunningPhone> m_Phone;
    std::vector<std::pair<ButtonEventType, ControllerState::ButtonAction>> m_Listeners;
    // Held as a member because the same handler is needed again to unsubscribe.
    ZVEvent<>::Handler m_OnRecentred{[this] { Events.push_back("recentred"); }};
};

// The tolerance absorbs float rounding: 0.6f - 0.5f is not exactly 0.1f.
void ExpectNear(const engine::Vector2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-5f);
    EXPECT_NEAR(actual.y, y, 1e-5f);
}

TEST_F(PhoneAsControllerTest, ThePhonesTouchPadButtonsAndOrientationDriveTheInput) {
    MakeInput();
    ListenToTrigger();
    // The first frame only starts the module; states are read from the second on.
    Frames(2);
    ASSERT_EQ(ZVVirtualDisplayer::displayMode(), ZVVirtualDisplayer::DisplayMode::AndroidNative);
    ASSERT_EQ(ZVInput::GetAvailableControllersCount(), 1);
    EXPECT_EQ(ZVInput::GetControllerType(), ControllerType::CONTROLLER_TYPE_PHONE);
    using Feature = ControllerAvailableFeature;
    for (Feature feature : {Feature::CONTROLLER_AVAILABLE_FEATURE_ROTATION, Feature::CONTROLLER_AVAILABLE_FEATURE_GYRO,
                            Feature::CONTROLLER_AVAILABLE_FEATURE_ACCEL, Feature::CONTROLLER_AVAILABLE_FEATURE_RECENTER})
        EXPECT_TRUE(ZVInput::GetControllerAvailableFeature(feature)) << static_cast<int>(feature);
    // Without a position the phone is a rotation-only controller, so Is6dof is false for it.
    EXPECT_FALSE(ZVInput::GetControllerAvailableFeature(Feature::CONTROLLER_AVAILABLE_FEATURE_POSITION));
    // The haptic flag is off, yet the pulse at the end of this test still reaches the phone.
    EXPECT_FALSE(ZVInput::GetControllerAvailableFeature(Feature::CONTROLLER_AVAILABLE_FEATURE_HAPTIC_VIBRATE));

    // A tap on the touch pad: down, a slide, and the release soon after is a click.
    Phone().TouchController(Touch(0.5f, -0.25f));
    Frames(1);
    EXPECT_TRUE(ZVInput::GetButtonDown(ControllerButton::TRIGGER));
    EXPECT_TRUE(ZVInput::IsTouching());
    ExpectNear(ZVInput::GetTouch(), 0.5f, -0.25f);
    // The previous touch was (0, 0), so the first contact gives no delta instead of a jump of
    // (0.5, -0.25).
    ExpectNear(ZVInput::GetDeltaTouch(), 0, 0);
    Phone().TouchController(Touch(0.6f, -0.2f));
    Frames(1);
    EXPECT_TRUE(ZVInput::GetButton(ControllerButton::TRIGGER));
    // From (0.5, -0.25) to (0.6, -0.2) is a move of (0.1, 0.05).
    ExpectNear(ZVInput::GetDeltaTouch(), 0.1f, 0.05f);
    Phone().TouchController({});
    Frames(1);
    EXPECT_TRUE(ZVInput::GetButtonUp(ControllerButton::TRIGGER));
    // The first frame gives down and pressing, the second pressing, the third up and click. The
    // release frame has no pressing because the held bit is already clear.
    EXPECT_EQ(Events, (Heard{"down", "pressing", "pressing", "up", "click"}));

    // The phone's orientation is the controller's.
    const engine::Quaternion turned = engine::Quaternion::Euler(-20, 35, 0);
    sim().SetControllerRotation(turned);
    Frames(1);
    EXPECT_TRUE(ZVInput::GetRotation() == turned);
    // A controller at rest measures 9.80665 upwards. The inverse rotation expresses that in the
    // controller's own axes.
    const engine::Vector3 up = engine::Quaternion::Inverse(turned) * engine::Vector3(0, 9.80665f, 0);
    EXPECT_NEAR(ZVInput::GetAccel().z, up.z, 1e-3f);

    // HOME held on the phone recentres once: the heading becomes straight ahead.
    Events.clear();
    phone::ControllerButtons home;
    home.home = true;
    Phone().TouchController(home);
    // Fifteen frames of 0.1 make 1.5 seconds of holding, long enough for the recentre and for a
    // repeat to show up if there were one.
    Frames(15, 0.1f);
    Phone().TouchController({});
    Frames(2);
    // A single entry shows that the long hold recentres once, and that HOME raises no trigger
    // events.
    EXPECT_EQ(Events, (Heard{"recentred"}));
    // Only the heading of 35 degrees is taken out; the pitch of -20 stays.
    EXPECT_TRUE(ZVInput::GetRotation() == engine::Quaternion::Euler(-20, 0, 0));

    // A pulse vibrates the phone itself.
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Medium);
    EXPECT_EQ(Vibrations(), std::vector<std::string>{"vibrate 300 ms"});
}

}  // namespace
}  // namespace dirudu

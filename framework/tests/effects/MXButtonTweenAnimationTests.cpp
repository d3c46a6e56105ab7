/*
 * Drives a tweened button with scripted pointer events and host time steps, then compares the
 * resulting positions, scales, sounds and hint keys with expected values. The fixture assembles
 * the button on an inactive object, fills in its fields and then activates it, so activation sees
 * a complete hierarchy. Tests call the item's events and step the host past the 0.2 s motions.
 * Sound requests arrive in a shared recorder through a registered callback; that registration and
 * the persistence store are static, so both are taken down after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/effects/MXButtonTweenAnimation.h"
#include "framework/effects/MXButtonTweenAnimationSnapShot.h"
#include "framework/input/PointableItem.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "framework/uikit/ILocalizedTextTarget.h"
#include "framework/uikit/SoundEffect.h"
#include "sdk/core/ZVDevice.h"
#include "tween/Tween.h"
#include "tween/TransformTweens.h"
#include "framework/tests/settings/GlassesDoubles.h"

namespace dirudu {
namespace {

// A pointable item driven by the test.
class ScriptedItem : public PointableItem {
public:
    // The flag is set before the event fires, so a handler that reads IsHovering during the event
    // already sees the new state. Out keeps the same order.
    void Hover() {
        IsHovering = true;
        OnHover.Invoke();
    }
    void Out() {
        IsHovering = false;
        OnOut.Invoke();
    }
    void Down() { OnDown.Invoke(); }
    void Up() { OnUp.Invoke(); }
};

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Turns every sound request into one line of text, so a test can compare a whole list of requests
// at once. std::to_string prints floats with six decimals, which is why the expected text reads
// 1.000000.
struct RecordingSounds {
    // The completion callback is left unnamed and dropped, so nothing that waits for a sound to
    // end is called back in these tests.
    void Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
              std::function<void()>) {
        played.push_back(audioPath + " " + std::to_string(volumeRate) + " " + std::to_string(delay) + " " +
                         std::to_string(pitch) + (isLoop ? " loop" : ""));
    }
    std::vector<std::string> played;
};

// A localised text that records the key it was pointed at.
class RecordingTextTarget : public engine::Behaviour, public ILocalizedTextTarget {
public:
    void UpdateKey(const std::string& key) override { m_Key = key; }
    const std::string& key() const { return m_Key; }

private:
    std::string m_Key;
};

using Glasses = testing::GlassesOfType;

// Compares axis by axis with a tolerance, because eased float values need not land exactly on
// their targets.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A button of scale 2 whose icon rests at local z 5 with scale 1; every motion takes 0.2 s.
class ButtonMotion : public testing::SettingsFixture {
protected:
    void SetUp() override {
        // The base class goes first because Start and m_Folder, used just below, are inherited
        // from it.
        SettingsFixture::SetUp();
        Start(false);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        m_Sounds = std::make_shared<RecordingSounds>();
        // The lambda holds its own shared pointer to the recorder, so the recorder lives as long
        // as the registration does, whatever happens to the fixture's member.
        SoundEffect::Register([sounds = m_Sounds](const std::string& path, float volume, float delay, float pitch,
                                                  bool loop, std::function<void()> callback) {
            sounds->Play(path, volume, delay, pitch, loop, std::move(callback));
        });
        m_Events = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        // Both registrations are static calls and would otherwise carry over into the next test,
        // so they are cleared before the base class tears down.
        SoundEffect::Register(nullptr);
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    // The type parameter lets the snapshot test build its own kind of button on the same
    // hierarchy.
    template <class Button = MXButtonTweenAnimation>
    Ref<Button> MakeButton(IconBgAnimationType backgroundType = IconBgAnimationType::None) {
        m_Object = SceneObject::Create("Button");
        // Kept inactive while components are added and fields filled in, so that the button does
        // not become active before it knows its icon and background.
        m_Object->SetActive(false);
        m_Object->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        m_Item = m_Object->AddComponent<ScriptedItem>();
        m_Icon = SceneObject::Create("Icon", m_Object->transform())->transform();
        // The x of 1 differs from the default, so a motion that overwrote x instead of moving z
        // alone would show up in the position checks.
        m_Icon->SetLocalPosition(Vector3(1.0f, 0.0f, 5.0f));
        m_Background = SceneObject::Create("IconBg", m_Object->transform());
        Ref<Button> button = m_Object->AddComponent<Button>();
        button->m_IconGo = m_Icon->sceneObject();
        button->m_IconBgAnimation.m_IconBg = m_Background;
        button->m_IconBgAnimation.m_IconBgAnimationType = backgroundType;
        m_Object->SetActive(true);
        return button;
    }
    // One step of 0.25 s is longer than a 0.2 s motion, so a motion started just before has
    // finished afterwards.
    void Settle() { Host().Step(0.25f); }

    // Reads the scale of the button's root, which the press changes; the hover motion is checked
    // on the icon's own local scale instead.
    Vector3 ItemScale() const { return m_Object->transform()->localScale(); }

    std::shared_ptr<RecordingSounds> m_Sounds;
    Ref<engine::EventSystem> m_Events;
    Ref<SceneObject> m_Object;
    Ref<ScriptedItem> m_Item;
    Ref<engine::Transform> m_Icon;
    Ref<SceneObject> m_Background;
};

TEST_F(ButtonMotion, HoverPressReleaseWhileHoveredAndLeave) {
    Ref<MXButtonTweenAnimation> button = MakeButton();
    m_Item->Hover();
    // The sound is requested inside the hover event, since no time step has run yet.
    EXPECT_EQ(m_Sounds->played, std::vector<std::string>{"Overall_hover.wav 1.000000 0.000000 1.000000"});
    Settle();
    ExpectVector(m_Icon->localPosition(), Vector3(1.0f, 0.0f, -15.0f));  // forward by 20
    ExpectVector(m_Icon->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    // The motion has to stay alive after its end, because leaving the button later plays the icon
    // back to rest.
    EXPECT_TRUE(button->hoverInTween().IsActive()) << "kept after completing";

    m_Item->Down();
    Host().Step(0.1f);
    // Half way through the press, eased out-quadratically over an out-quadratic tween.
    const float pressed = 1.0f - (1.0f - 0.75f) * (1.0f - 0.75f);
    // Half of 0.2 s gives 0.75 after the first easing and 0.9375 after the second, so the expected
    // scale is 2 − 0.4 × 0.9375 = 1.625. A single easing would give 1.7.
    EXPECT_NEAR(ItemScale().x, 2.0f + (1.6f - 2.0f) * pressed, 1e-3f);
    Host().Step(0.15f);
    ExpectVector(ItemScale(), Vector3(1.6f, 1.6f, 1.6f));  // × 0.8
    // Pressing also pulls the icon back to its resting depth, although the pointer is still over
    // the button; the release sends it forward again.
    EXPECT_NEAR(m_Icon->localPosition().z, 5.0f, 1e-4f);

    m_Item->Up();
    Settle();
    ExpectVector(ItemScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_NEAR(m_Icon->localPosition().z, -15.0f, 1e-4f) << "the icon stays forward";

    m_Item->Out();
    Settle();
    ExpectVector(m_Icon->localPosition(), Vector3(1.0f, 0.0f, 5.0f));
    ExpectVector(m_Icon->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(button->isHovering());
}

TEST_F(ButtonMotion, LeavingWhileHeldWaitsForTheReleaseToFallBack) {
    Ref<MXButtonTweenAnimation> button = MakeButton();
    m_Item->Hover();
    Settle();
    m_Item->Down();
    Settle();
    // The pointer leaves while the press is held. The button stays in its pressed state through a
    // full settle, and the icon keeps its enlarged scale.
    m_Item->Out();
    Settle();
    EXPECT_TRUE(button->isDowning());
    // The hover motion is not reversed while held.
    ExpectVector(m_Icon->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    m_Item->Up();
    // A check half way shows that the release is animated rather than a jump back to scale 2.
    Host().Step(0.1f);
    EXPECT_GT(ItemScale().x, 1.6f);
    EXPECT_LT(ItemScale().x, 2.0f);
    Settle();
    ExpectVector(ItemScale(), Vector3(2.0f, 2.0f, 2.0f));
    // With the pointer gone, the release ends with the icon at rest depth 5, not at −15 as after a
    // release while hovered.
    EXPECT_NEAR(m_Icon->localPosition().z, 5.0f, 1e-4f);
}

TEST_F(ButtonMotion, ReplacingTheHoverMotionRewindsItOnlyWhenNotHovered) {
    Ref<MXButtonTweenAnimation> button = MakeButton();
    // The handle is taken before the replacement, so the test can still ask the old motion whether
    // it is alive.
    tween::Tween old = button->hoverInTween();
    // Auto-kill is off so that the motion survives its end and can still be played backwards.
    tween::Tween quiet = tween::LocalMoveX(m_Icon, 9.0f, 0.2f).SetAutoKill(false);
    button->SetHoverTween(quiet);
    EXPECT_FALSE(old.IsActive()) << "the replaced motion is killed";
    Settle();
    // Had the new motion run forward, x would have reached 9.
    EXPECT_NEAR(m_Icon->localPosition().x, 1.0f, 1e-4f) << "played backwards at once: it stays at rest";

    m_Item->Hover();
    tween::Tween running = tween::LocalMoveY(m_Icon, 4.0f, 0.2f).SetAutoKill(false);
    // This replacement happens while hovered, so the motion carries on to y 4; leaving then plays
    // it back to 0.
    button->SetHoverTween(running);
    Settle();
    EXPECT_NEAR(m_Icon->localPosition().y, 4.0f, 1e-4f) << "left untouched while hovered";
    m_Item->Out();
    Settle();
    EXPECT_NEAR(m_Icon->localPosition().y, 0.0f, 1e-4f);
}

TEST_F(ButtonMotion, BackgroundEnableSnapAndTheItemsLife) {
    Ref<MXButtonTweenAnimation> button = MakeButton(IconBgAnimationType::Activation);
    // With the activation type the background is hidden at rest and follows hover and leave at
    // once, without a time step.
    EXPECT_FALSE(m_Background->activeSelf());
    m_Item->Hover();
    EXPECT_TRUE(m_Background->activeSelf());
    // Stops half way through the hover motion, so that the object is switched off with the icon
    // between its two ends.
    Host().Step(0.1f);
    m_Object->SetActive(false);
    m_Object->SetActive(true);
    ExpectVector(m_Icon->localPosition(), Vector3(1.0f, 0.0f, 5.0f));  // enabling snaps to rest
    m_Item->Out();
    EXPECT_FALSE(m_Background->activeSelf());

    // A press and release on the selected button must leave the event system without a selection.
    m_Events->SetSelectedGameObject(m_Object);
    m_Item->Down();
    m_Item->Up();
    EXPECT_FALSE(m_Events->currentSelectedGameObject());

    tween::Tween hover = button->hoverInTween();
    tween::Tween fallback = button->fallbackTween();
    engine::Object::Destroy(m_Object);
    // The two steps add up to 0.02 s, far less than a 0.2 s motion, so the handles go inactive
    // because the button was destroyed and not because a motion ran out.
    Host().Step(0.01f);
    Host().Step(0.01f);
    EXPECT_FALSE(hover.IsActive());
    EXPECT_FALSE(fallback.IsActive());
}

TEST_F(ButtonMotion, TheSnapshotHintNamesPloverUntilTheFirstDoubleClick) {
    // The device is supplied through a registered factory, which lets the test switch to another
    // type half way through.
    ZVDevice::RegisterDescriptor([] { return std::make_shared<Glasses>(ZVDeviceType::ZelvoPlover); });
    Ref<MXButtonTweenAnimationSnapShot> button = MakeButton<MXButtonTweenAnimationSnapShot>(IconBgAnimationType::Activation);
    // Configured after creation here, so the hint target is taken from the background now.
    m_Background->AddComponent<engine::Behaviour>();  // a component that is no text target comes first
    Ref<RecordingTextTarget> hint = m_Background->AddComponent<RecordingTextTarget>();
    button->m_IconBgAnimation.Init();
    ASSERT_EQ(button->m_IconBgAnimation.m_LocalTarget, hint);

    m_Item->Hover();
    EXPECT_EQ(hint->key(), "controller_snapshot_Plover");
    m_Item->Out();
    DataPersistence::Set("isFirstDoubleClick", true);
    m_Item->Hover();
    EXPECT_EQ(hint->key(), "controller_snapshot");

    // The flag is put back to false, so the plain key below has to come from the other device type
    // and not from a past double click.
    DataPersistence::Set("isFirstDoubleClick", false);
    ZVDevice::RegisterDescriptor([] { return std::make_shared<Glasses>(ZVDeviceType::ZelvoKestrel); });
    m_Item->Hover();
    EXPECT_EQ(hint->key(), "controller_snapshot");
}

}  // namespace
}  // namespace dirudu

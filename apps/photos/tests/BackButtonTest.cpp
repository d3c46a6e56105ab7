/*
 * Runs a real BackButton through the host's frames and checks where its tweens leave it. Button
 * and marker share one parent, so their local poses can be compared directly. The fixture runs a
 * frame first so that the resting pose is cached; the tests then switch modes, let the moves
 * finish and read pose and hover lift.
 */
#include <gtest/gtest.h>

#include "apps/photos/player/BackButton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Vector3;

// The back button under a screen, with its full-screen marker beside it.
class BackButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Ref<engine::SceneObject> page = engine::SceneObject::Create("Page");
        m_Marker = engine::SceneObject::Create("Mark_FullScreen");
        m_Marker->transform()->SetParent(page->transform(), false);
        m_Marker->transform()->SetLocalPosition(Vector3(300, 500, 0));
        m_Marker->transform()->SetLocalScale(Vector3(2, 2, 2));
        m_Marker->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("BackButton");
        object->transform()->SetParent(page->transform(), false);
        object->transform()->SetLocalPosition(Vector3(-400, 100, 0));
        m_Tweened = object->AddComponent<MXTweenButton>();
        m_Back = object->AddComponent<BackButton>();
        m_Back->mark_FullScreen = m_Marker->transform();
        m_Back->button = m_Tweened;
        // Marker and button are assigned before this frame because Start makes the hover tween,
        // and without a button it would make none.
        m_Host.RunFrames(1);
    }
    engine::Ref<engine::Transform> Button() const { return m_Back->transform(); }
    // Where the hover tween lifts the button to.
    float HoverZ() {
        // Jumps to the tween's end to read the lifted z, then back to its start, so that the
        // reading leaves the button where it stood.
        tween::Tween hover = m_Tweened->hoverInTween();
        hover.Goto(hover.Duration());
        const float z = Button()->localPosition().z;
        hover.Goto(0);
        return z;
    }

    engine::Host m_Host;
    engine::Ref<engine::SceneObject> m_Marker;
    engine::Ref<MXTweenButton> m_Tweened;
    engine::Ref<BackButton> m_Back;
};

TEST_F(BackButtonTest, FullScreenTakesTheMarkersPoseAndTheFartherLift) {
    EXPECT_FLOAT_EQ(HoverZ(), -130.0f);
    m_Back->EnterFullScreen();
    // The moves last 0.5 s, so these frames have to cover at least that much time for the exact
    // comparisons below.
    m_Host.RunFrames(40);
    EXPECT_EQ(Button()->localPosition(), Vector3(300, 500, 0));
    EXPECT_EQ(Button()->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(Button()->localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(HoverZ(), 340.0f);
}

TEST_F(BackButtonTest, LeavingAtOnceEndsWhereTheButtonWasMade) {
    m_Back->EnterFullScreen();
    // Leaves while the entering moves are meant to be running still; unless they are killed, two
    // sets of tweens would write the same transform.
    m_Host.RunFrames(3);
    m_Back->ExitFullScreen();
    m_Host.RunFrames(40);
    EXPECT_EQ(Button()->localPosition(), Vector3(-400, 100, 0));
    EXPECT_EQ(Button()->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(Button()->localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(HoverZ(), -130.0f);
}

}  // namespace
}  // namespace dirudu

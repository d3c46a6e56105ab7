/*
 * Calls a ZVButton's pointer handlers directly and checks the sprite it shows and the events it
 * reports. MakeButton builds the button with or without an image, and its TriggerEvent writes each
 * report into Heard as the event name followed by the object's name.
 */
#include "sdk/input/ZVButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace dirudu {
namespace {

class ZVButtonTest : public ::testing::Test {
protected:
    // Without an image m_Image stays null, so only tests that ask for one may read it.
    engine::Ref<ZVButton> MakeButton(bool withImage) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Button");
        if (withImage) m_Image = object->AddComponent<engine::Image>();
        engine::Ref<ZVButton> button = object->AddComponent<ZVButton>();
        // The two sprites are separate objects, so comparing them tells which one is shown.
        button->ImageNormal = engine::Sprite::Create(engine::Object::New<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        button->ImageHover = engine::Sprite::Create(engine::Object::New<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        button->TriggerEvent = [this](const std::string& what, const engine::Ref<engine::SceneObject>& target,
                                      const engine::RaycastResult&) { Heard.push_back(what + " " + target->name()); };
        // Runs after the sprites and TriggerEvent are set, so the button's first frame already
        // finds them.
        m_Host.RunFrames(1);
        return button;
    }

    engine::Host m_Host;
    engine::Ref<engine::Image> m_Image;
    std::vector<std::string> Heard;
};

TEST_F(ZVButtonTest, PressAndReleaseReportAndSwapThePicture) {
    engine::Ref<ZVButton> button = MakeButton(true);
    engine::Ref<engine::SceneObject> system = engine::SceneObject::Create("EventSystem");
    engine::PointerEventData data(system->AddComponent<engine::EventSystem>());
    button->OnPointerDown(data);
    EXPECT_EQ(m_Image->sprite(), button->ImageHover);
    button->OnPointerUp(data);
    EXPECT_EQ(m_Image->sprite(), button->ImageNormal);
    button->OnHover({});
    // A press is reported as Enter and a release as Exit, in the order of the calls.
    EXPECT_EQ(Heard, (std::vector<std::string>{"Enter Button", "Exit Button", "Hover Button"}));
}

// The same call reports a hover in the test above; the missing image is the only difference in the
// button.
TEST_F(ZVButtonTest, AHoverWithoutAnImageRaisesNothing) {
    engine::Ref<ZVButton> button = MakeButton(false);
    button->OnHover({});
    EXPECT_TRUE(Heard.empty());
}

}  // namespace
}  // namespace dirudu

/*
 * Wires a ZVPreviewer by hand to a root, a screen and a state icon, then checks that it starts
 * hidden, shows the picture it is given, colours the icon by the recording flag and follows
 * SwitchPerview.
 */
#include "sdk/capture/ZVPreviewer.h"

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"

namespace dirudu {
namespace {

TEST(ZVPreviewerTest, ThePanelStartsHiddenAndShowsThePictureWithTheRecordingState) {
    engine::Host host;
    auto object = engine::SceneObject::Create("Previewer");
    auto previewer = object->AddComponent<ZVPreviewer>();
    // The references are set before the first frame, because the panel hides Root when it starts.
    previewer->Root = engine::SceneObject::Create("Root", object->transform());
    previewer->PreviewScreen = engine::SceneObject::Create("Screen", previewer->Root->transform())->AddComponent<engine::RawImage>();
    previewer->StateIcon = engine::SceneObject::Create("State", previewer->Root->transform())->AddComponent<engine::Image>();
    host.RunFrames(1);
    EXPECT_FALSE(previewer->Root->activeSelf()) << "hidden when it starts";

    auto picture = engine::Object::New<engine::Texture2D>(4, 4);
    previewer->SetData(picture, true);
    EXPECT_EQ(previewer->PreviewScreen->texture(), picture);
    // True gives green and false gives red. The data is taken over even while the panel is hidden.
    EXPECT_EQ(previewer->StateIcon->color(), engine::Color(0, 1, 0, 1));
    previewer->SetData(picture, false);
    EXPECT_EQ(previewer->StateIcon->color(), engine::Color(1, 0, 0, 1));

    previewer->SwitchPerview(true);
    EXPECT_TRUE(previewer->Root->activeSelf());
    host.RunFrames(2);
    EXPECT_TRUE(previewer->Root->activeSelf()) << "only the APP button toggles it";
    previewer->SwitchPerview(false);
    EXPECT_FALSE(previewer->Root->activeSelf());
}

}  // namespace
}  // namespace dirudu

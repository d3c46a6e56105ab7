/*
 * Checks the full-screen mask that fades out to an opacity and back in, driven through static
 * calls that find the mask in the scene. The fixture builds one mask and advances time in fixed
 * frames; callbacks add a name to m_Done, which gives the order in which fades finish. The tests
 * cover chained fades, requests made during a running fade, stopping with Clear(), and a scene
 * whose mask is destroyed.
 */
#include "ui/mask/ScreenMask.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {
namespace {

using engine::Ref;

class ScreenMaskTest : public ::testing::Test {
protected:
    ScreenMaskTest() {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Mask");
        object->AddComponent<engine::RectTransform>();
        m_Image = object->AddComponent<engine::Image>();
        m_Mask = object->AddComponent<ScreenMask>();
        m_Mask->m_MaskImg = m_Image;
    }
    // Runs frames of 0.05 s for the given time.
    void Run(float seconds) {
        // The margin absorbs rounding in the summed t. Run(0.25f) takes five steps, and a sum that
        // lands just below 0.25 doesn't cause a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) m_Host.Step(0.05f);
    }
    float Alpha() const { return m_Image->color().a; }

    // Declared before the Refs, so it outlives them when the members are destroyed in reverse
    // order.
    engine::Host m_Host;
    Ref<engine::Image> m_Image;
    Ref<ScreenMask> m_Mask;
    std::vector<std::string> m_Done;
};

TEST_F(ScreenMaskTest, AFadeOutToAnOpacityIsTheStartOfTheNextFadeIn) {
    ScreenMask::FadeOut(0.0f, 0.5f, 0.6f, [&] {
        m_Done.push_back("out");
        // Requested from inside the callback of the fade that is just ending. It must start from
        // the opacity reached there, 0.6, and not from full cover.
        ScreenMask::FadeIn([&] { m_Done.push_back("in"); });
    });
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::FadeOut);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Run(0.25f);
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.6f);
    // Brings the total to 0.55 s, just past the 0.5 s fade-out, so the fade-in has barely begun.
    Run(0.3f);
    EXPECT_EQ(m_Done, std::vector<std::string>{"out"});
    EXPECT_FLOAT_EQ(m_Mask->fadeOutColor.a, 0.6f);
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::FadeIn);
    EXPECT_LE(Alpha(), 0.6f + 1e-5f);
    EXPECT_GT(Alpha(), 0.45f) << "the fade-in starts from the fade-out's opacity";
    // The fade-in has now run for about 0.65 s, short of its 0.7 s. The 0.15 s that follow take it
    // past the end.
    Run(0.6f);
    EXPECT_EQ(m_Done.size(), 1u) << "0.7 s by default";
    Run(0.15f);
    EXPECT_EQ(m_Done, (std::vector<std::string>{"out", "in"}));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::None);
}

// Only one request waits at a time. The fade-in takes the place of the waiting fade-out, whose
// fade is skipped but whose callback is still called, after "out" and before "in".
TEST_F(ScreenMaskTest, AFadeAskedForDuringAnotherFollowsItAndTheLatestReplacesAWaitingOne) {
    ScreenMask::FadeOut(0.0f, 0.5f, [&] { m_Done.push_back("out"); });
    Run(0.1f);
    ScreenMask::FadeOut(0.0f, 0.5f, 0.3f, [&] { m_Done.push_back("replaced"); });
    ScreenMask::FadeIn(0.0f, 0.5f, [&] { m_Done.push_back("in"); });
    // At 0.55 s the first fade-out is over and the fade-in is running. Had the replaced fade-out
    // run, fadeOutColor.a would be 0.3.
    Run(0.45f);
    EXPECT_EQ(m_Done, std::vector<std::string>{"out"});
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::FadeIn);
    EXPECT_FLOAT_EQ(m_Mask->fadeOutColor.a, 1.0f) << "the replaced fade-out never ran";
    Run(0.55f);
    EXPECT_EQ(m_Done, (std::vector<std::string>{"out", "replaced", "in"}));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenMaskTest, ClearStopsTheFadeWhereItIsAndAllowsTheNextAtOnce) {
    ScreenMask::FadeOut(0.0f, 1.0f, [&] { m_Done.push_back("out"); });
    // Waits behind the fade-out. Clear() must drop it together with the running fade, and neither
    // callback may be called.
    ScreenMask::FadeIn([&] { m_Done.push_back("waiting"); });
    Run(0.3f);
    ScreenMask::Clear();
    const float stopped = Alpha();
    EXPECT_GT(stopped, 0.0f);
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::None);
    // Longer than what was left of both fades, so anything still pending would have moved the
    // opacity or called back by now.
    Run(1.5f);
    EXPECT_FLOAT_EQ(Alpha(), stopped);
    EXPECT_TRUE(m_Done.empty());

    ScreenMask::FadeOut(0.0f, 0.2f, [&] { m_Done.push_back("next"); });
    // Checked before a frame runs: after Clear() the new fade starts within the call instead of
    // waiting.
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::FadeOut);
    Run(0.25f);
    EXPECT_EQ(m_Done, std::vector<std::string>{"next"});
}

TEST_F(ScreenMaskTest, TheSceneIsSearchedWhenTheMaskInUseGoesAndWithoutOneFadesDoNothing) {
    Ref<engine::SceneObject> second = engine::SceneObject::Create("Second");
    second->AddComponent<engine::Image>();
    second->AddComponent<ScreenMask>();
    // Takes away the mask that was created last, so the next static call has to look for another
    // one in the scene.
    engine::Object::DestroyImmediate(second);
    ScreenMask::FadeOut(0.0f, 0.2f, [&] { m_Done.push_back("first"); });
    EXPECT_EQ(m_Mask->currentMaskState(), MaskState::FadeOut) << "the remaining mask is found";
    Run(0.25f);
    EXPECT_EQ(m_Done, std::vector<std::string>{"first"});

    engine::Object::DestroyImmediate(m_Mask->sceneObject());
    EXPECT_FALSE(ScreenMask::CheckInstance());
    // Without a mask the request is dropped together with its callback, so m_Done still holds one
    // entry at the end.
    ScreenMask::FadeOut([&] { m_Done.push_back("none"); });
    ScreenMask::Clear();
    Run(1.0f);
    EXPECT_EQ(m_Done.size(), 1u);
}

}  // namespace
}  // namespace dirudu

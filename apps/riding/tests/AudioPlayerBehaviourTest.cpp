/*
 * Sends a pointer enter and then a click to a button built in code, and checks by file name which
 * effect is playing after each. Each case makes its own object, runs a frame so that the behaviour
 * can set up its event trigger, and calls the handlers directly, so no raycast or canvas is
 * needed. The sound-effect manager is shared by all the cases, so each one silences it and
 * destroys its button before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/riding/behaviours/AudioPlayerBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/tests/audio/AudioTestSupport.h"

namespace dirudu {
namespace {

using engine::Ref;

// The sound-effect manager over a folder holding one effect, "click.wav".
class AudioPlayerBehaviourTest : public testing::AudioFixture {
protected:
    void SetUp() override {
        Effect("click.wav");
        Start();
    }
    // The effects playing now, by file name.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& player : Effects()->audioPlayers())
            if (player->CurrentState() == AudioPlayer::State::Playing) names.push_back(player->CurrentAudioName());
        return names;
    }
};

TEST_F(AudioPlayerBehaviourTest, AButtonWithAClickSoundPlaysItOnAClickAndNothingOnAHover) {
    const struct {
        const char* clickAudio;
        // True adds an EventTrigger before the behaviour, which must then use the one it finds:
        // the count of 1 below holds either way.
        bool ownTrigger;
        std::vector<std::string> heard;
    } cases[] = {
        {"click.wav", false, {"click.wav"}},
        {"click.wav", true, {"click.wav"}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clickAudio) + (c.ownTrigger ? ", its own trigger" : ""));
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Button");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        if (c.ownTrigger) object->AddComponent<engine::EventTrigger>();
        object->AddComponent<AudioPlayerBehaviour>()->clickAudio = c.clickAudio;
        m_Host->Step(0.01f);
        ASSERT_EQ(object->GetComponents<engine::EventTrigger>().size(), 1u);
        // The case that hears nothing still expects both entries, so the silence cannot come from
        // a missing click entry.
        EXPECT_EQ(object->GetComponent<engine::EventTrigger>()->triggers().size(), 2u) << "enter and click";
        engine::PointerEventData laser{Ref<engine::EventSystem>()};
        engine::ExecuteEvents::Execute(object, laser, engine::ExecuteEvents::pointerEnterHandler);
        m_Host->Step(0.01f);
        EXPECT_TRUE(Playing().empty()) << "hovering plays nothing";
        engine::ExecuteEvents::Execute(object, laser, engine::ExecuteEvents::pointerClickHandler);
        m_Host->Step(0.01f);
        EXPECT_EQ(Playing(), c.heard);
        // An effect still sounding here would be found by the next case's check that hovering
        // plays nothing.
        Effects()->Stop();
        // Past the damping of an effect started again at once.
        Run(0.2f);
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace dirudu

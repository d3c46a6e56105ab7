/*
 * Checks the frame rate ring with steps of known length, then the two-digit text that the display
 * makes from the counter's figures. Each step adds its whole rate to the ring, from which highest,
 * lowest and average are taken.
 */
#include "sdk/core/profiler/FPSCounter.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "sdk/core/profiler/FPSDisplay.h"

namespace dirudu {
namespace {

TEST(FPSCounterTest, TheRingAveragesItsFramesCountingEmptySlotsAsZero) {
    engine::Host host;
    engine::Ref<FPSCounter> counter = engine::SceneObject::Create("Counter")->AddComponent<FPSCounter>();
    counter->frameRange = 3;
    // Steps a binary fraction long, so that their rates are whole.
    host.Step(0.125f);
    // The ring is {8, 0, 0} now: the empty slots make the lowest 0 and the average 8 / 3, cut to
    // 2.
    EXPECT_EQ(counter->HighestFPS(), 8);
    EXPECT_EQ(counter->LowestFPS(), 0);
    EXPECT_EQ(counter->AverageFPS(), 2);
    host.Step(0.0625f);
    host.Step(0.03125f);
    EXPECT_EQ(counter->fpsBuffer(), (std::vector<int>{8, 16, 32}));
    // 8 + 16 + 32 is 56, and 56 / 3 is cut to 18.
    EXPECT_EQ(counter->AverageFPS(), 18);
    EXPECT_EQ(counter->LowestFPS(), 8);

    host.Step(0.0f);
    EXPECT_EQ(counter->fpsBuffer(), (std::vector<int>{8, 16, 32})) << "a frame without time counts for nothing";
    // 1 / 0.5 gives 2, which replaces the oldest entry, the 8 in slot 0.
    host.Step(0.5f);
    EXPECT_EQ(counter->fpsBuffer(), (std::vector<int>{2, 16, 32}));

    // A range below 1 is raised to 1 and the ring is rebuilt at that size, dropping the old rates.
    counter->frameRange = 0;
    host.Step(0.125f);
    EXPECT_EQ(counter->frameRange, 1);
    EXPECT_EQ(counter->fpsBuffer(), (std::vector<int>{8}));
}

TEST(FPSCounterTest, TheDisplayShowsTwoDigits) {
    const std::vector<std::pair<int, std::string>> cases{{7, "07"}, {0, "00"}, {99, "99"}, {120, "99"}, {-5, "00"}};
    for (const auto& [fps, text] : cases) EXPECT_EQ(FPSDisplay::TextOf(fps), text) << fps;

    engine::Host host;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Counter");
    // Inactive while it is wired up, so that neither component runs before its range and label are
    // set.
    object->SetActive(false);
    object->AddComponent<FPSCounter>()->frameRange = 1;
    engine::Ref<FPSDisplay> display = object->AddComponent<FPSDisplay>();
    display->highestFPSLabel = engine::SceneObject::Create("High")->AddComponent<engine::Text>();
    object->SetActive(true);
    host.Step(0.125f);
    // With two equal frames the label is right whichever component updates first.
    host.Step(0.125f);
    EXPECT_EQ(display->highestFPSLabel->text(), "08");
}

}  // namespace
}  // namespace dirudu

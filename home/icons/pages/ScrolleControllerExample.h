#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class ScrolleViewController;
class TestGroupItem;

// The page view test scene's driver: fills the pages with GroupCount randomised test blocks,
// ten per frame, and turns the pages with the arrow keys (→ next, ← previous). Main thread.
class ScrolleControllerExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "PageViewTestScene";

    int GroupCount = 100;
    // Template path of a block.
    std::string GroupItemPrefab;
    engine::Ref<ScrolleViewController> scrolleViewController;

    // The blocks made, in their order, once the fill has run.
    const std::vector<engine::Ref<TestGroupItem>>& Blocks() const { return m_Blocks; }
    bool isFilled() const { return m_Filled; }

    // The scene's objects: the page view from its template and this driver.
    static engine::Ref<ScrolleControllerExample> BuildScene();

    void Start() override;
    void Update() override;

private:
    engine::Routine Fill();

    std::vector<engine::Ref<TestGroupItem>> m_Blocks;
    bool m_Filled = false;
};

}  // namespace dirudu

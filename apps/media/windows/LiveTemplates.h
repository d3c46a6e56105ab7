#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class LiveProgramMainView;

// The view templates of live television: "Prefab/LivingWindowRoot", "Prefab/LivingProgramWindow",
// "Prefab/LivePreviewRoot", "Prefab/LivePreview", "Prefab/ProgramItem", "Prefab/QueryResultItem", "Prefab/CollectView" and
// "Prefab/CollectViewItem"; and the main view's tab buttons and live-TV cards.
class LiveTemplates {
public:
    // Registers the templates the running host does not know yet.
    static void Register();
    // The main view's canvas: bars, tab buttons, fading panels and the live-TV tab's cards.
    static void BuildMainViewCanvas(const engine::Ref<LiveProgramMainView>& view);
    // The card's size in canvas units, and the live-TV tab's first card's centre.
    static constexpr float kCardWidth = 340.0f;
    static constexpr float kCardHeight = 420.0f;
    static constexpr int kMainViewCards = 4;
};

}  // namespace dirudu

#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One terrain icon of a route: shown with its picture, hidden otherwise.
class TerrainItem : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_TerrainImage;

    void Show(const engine::Ref<engine::Texture>& texture);
    void Close();

    // The ride panels' terrain row: every item closed, then a single tag shown on its own item and
    // several on the row in order, skipping tags whose picture is missing.
    static void ShowRow(const std::vector<engine::Ref<TerrainItem>>& row, const engine::Ref<TerrainItem>& onlyOne,
                        const std::vector<std::string>& tags);
    // A route card's terrain slots: the i-th shows the i-th tag's picture, hidden without one.
    static void ShowCard(const std::vector<engine::Ref<TerrainItem>>& slots, const std::vector<std::string>& tags);
};

}  // namespace dirudu

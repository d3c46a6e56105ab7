/*
 * Puts terrain pictures, loaded by tag from the terrain folder, on icon items and hides the items
 * left without one. ShowRow closes the gaps that missing pictures leave, while ShowCard keeps each
 * tag at its own slot.
 */
#include "apps/riding/routes/TerrainItem.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "foundation/textures/ResourcesLoad.h"

namespace dirudu {

void TerrainItem::Show(const engine::Ref<engine::Texture>& texture) {
    // Without an image component the item isn't activated, so no empty icon appears.
    if (!m_TerrainImage) return;
    m_TerrainImage->SetTexture(texture);
    sceneObject()->SetActive(true);
}

void TerrainItem::Close() { sceneObject()->SetActive(false); }

void TerrainItem::ShowRow(const std::vector<engine::Ref<TerrainItem>>& row, const engine::Ref<TerrainItem>& onlyOne,
                          const std::vector<std::string>& tags) {
    for (const engine::Ref<TerrainItem>& item : row)
        if (item) item->Close();
    if (onlyOne) onlyOne->Close();
    const auto picture = [](const std::string& tag) {
        return ResourcesLoad::Instance().LoadAsset<engine::Texture2D>(ResourcesLoad::TerrainLoadFolder + tag);
    };
    // A single tag never falls back to the row, even when its own item or picture is missing.
    if (tags.size() == 1) {
        if (engine::Ref<engine::Texture2D> texture = picture(tags[0]); texture && onlyOne) onlyOne->Show(texture);
        return;
    }
    // Counts filled items apart from tags: with the second of three pictures missing, the first
    // goes to row[0] and the third to row[1]. It never exceeds j, so row[used] stays in range.
    std::size_t used = 0;
    for (std::size_t j = 0; j < row.size() && j < tags.size(); ++j)
        if (engine::Ref<engine::Texture2D> texture = picture(tags[j]); texture && row[used]) row[used++]->Show(texture);
}

void TerrainItem::ShowCard(const std::vector<engine::Ref<TerrainItem>>& slots, const std::vector<std::string>& tags) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Slots past the last tag get a null texture and are closed like those whose picture
        // failed to load.
        engine::Ref<engine::Texture2D> texture =
            i < tags.size() ? ResourcesLoad::Instance().LoadAsset<engine::Texture2D>(ResourcesLoad::TerrainLoadFolder + tags[i])
                            : engine::Ref<engine::Texture2D>();
        if (texture)
            slots[i]->Show(texture);
        else
            slots[i]->Close();
    }
}

}  // namespace dirudu

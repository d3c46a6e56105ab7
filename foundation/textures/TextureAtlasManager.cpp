/*
 * Sorts textures into atlases by group and atlas format, and answers where a URI ended up. Adding
 * first looks for an atlas that already holds the URI, then tries the existing atlases of the
 * right format, and only then opens a new one. That first lookup keeps a URI in at most one atlas
 * of its group. The lists own the atlases, and callers get plain pointers into them.
 */
#include "foundation/textures/TextureAtlasManager.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/math/RectInt.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/TextureAtlasUtility.h"

namespace dirudu {

TextureAtlasManager::AtlasList& TextureAtlasManager::Group(const std::string& group) { return m_AtlasCache[group]; }

TextureAtlas* TextureAtlasManager::GetTextureAtlas(const std::string& group, const std::string& uri) {
    AtlasList* list = nullptr;
    return GetTextureAtlas(group, uri, list);
}

TextureAtlas* TextureAtlasManager::GetTextureAtlas(const std::string& group, const std::string& uri,
                                                   AtlasList*& list) {
    // Set before the search, so a caller gets the list on a miss too and can append to it.
    list = &Group(group);
    engine::RectInt rect;
    for (const std::unique_ptr<TextureAtlas>& atlas : *list)
        if (atlas->GetRect(uri, rect)) return atlas.get();
    return nullptr;
}

std::optional<Texture2DPart> TextureAtlasManager::GetTexture(const std::string& group, const std::string& uri) {
    TextureAtlas* atlas = GetTextureAtlas(group, uri);
    if (!atlas) return std::nullopt;
    engine::Rect rect;
    // The result needs no check: the atlas was found by the same name. This overload gives texture
    // coordinates instead of pixels.
    atlas->GetRect(uri, rect);
    return Texture2DPart(atlas->Texture(), rect);
}

TextureAtlas* TextureAtlasManager::AddInTextureAtlas(const std::string& group, const std::string& uri,
                                                     const engine::Ref<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    AtlasList* list = nullptr;
    // The texture passed in is ignored here, even if it differs from the one packed under this
    // URI.
    if (TextureAtlas* holding = GetTextureAtlas(group, uri, list)) return holding;

    const engine::TextureFormat format = TextureAtlasUtility::GetAtlasFormat(texture->format());
    for (const std::unique_ptr<TextureAtlas>& atlas : *list) {
        if (!atlas->Texture() || atlas->Texture()->format() != format) continue;
        if (atlas->Add(uri, texture)) return atlas.get();
    }

    auto atlas = std::make_unique<TextureAtlas>(ATLAS_SIZE, ATLAS_SIZE, format);
    // The atlas joins the list only after it took the texture; on failure the unique_ptr destroys
    // it on return.
    if (!atlas->Add(uri, texture)) {
        // An empty atlas would be no answer: the texture is in none.
        engine::Debug::LogError("[TextureAtlasManager] AddInTextureAtlas: " + uri + " (" +
                                std::to_string(texture->width()) + " x " + std::to_string(texture->height()) +
                                ") cannot be packed into a new atlas of group " + group);
        return nullptr;
    }
    // The size is read before the append, so the first atlas of group "ui" is named "atlas_ui_2".
    atlas->Texture()->SetName("atlas_" + group + "_" + std::to_string(list->size() + 2));
    list->push_back(std::move(atlas));
    return list->back().get();
}

std::optional<Texture2DPart> TextureAtlasManager::AddTexture(const std::string& group, const std::string& uri,
                                                             const engine::Ref<engine::Texture2D>& texture) {
    if (!AddInTextureAtlas(group, uri, texture)) return std::nullopt;
    return GetTexture(group, uri);
}

void TextureAtlasManager::RemoveTextureAtlas(const std::string& group, const std::string& uri) {
    AtlasList* list = nullptr;
    TextureAtlas* holding = GetTextureAtlas(group, uri, list);
    if (!holding) return;
    // Erasing the unique_ptr runs the atlas destructor, so pointers to this atlas become invalid
    // and parts handed out from it refer to a destroyed texture.
    list->erase(std::find_if(list->begin(), list->end(),
                             [holding](const std::unique_ptr<TextureAtlas>& atlas) { return atlas.get() == holding; }));
}

}  // namespace dirudu

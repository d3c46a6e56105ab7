#include "apps/photos/gallery3d/PhotoEntityManager.h"

#include "engine/render/Texture2D.h"

namespace dirudu::gallery {

namespace {

bool Holds(const TextureAtlas& atlas, const std::string& name)
{
    engine::RectInt rect;
    return atlas.GetRect(name, rect);
}

}  // namespace

std::map<std::string, PhotoEntityManager::AtlasList>& PhotoEntityManager::AtlasCache()
{
    static std::map<std::string, AtlasList> s_AtlasCache;
    return s_AtlasCache;
}

PhotoEntityManager::AtlasList& PhotoEntityManager::Group(const std::string& group) { return AtlasCache()[group]; }

TextureAtlas* PhotoEntityManager::GetTextureAtlas(const std::string& group, const std::string& photoPath)
{
    for (const std::unique_ptr<TextureAtlas>& atlas : Group(group))
        if (Holds(*atlas, photoPath)) return atlas.get();
    return nullptr;
}

TextureAtlas* PhotoEntityManager::AddTexture(const std::string& group, const std::string& photoPath,
                                             const engine::Ref<engine::Texture2D>& texture)
{
    AtlasList& list = Group(group);
    TextureAtlas* holding = nullptr;
    for (const std::unique_ptr<TextureAtlas>& atlas : list)
        if (Holds(*atlas, photoPath)) holding = atlas.get();
    if (holding) return holding;
    if (!texture) return nullptr;
    for (const std::unique_ptr<TextureAtlas>& atlas : list)
        if (atlas->Texture() && atlas->Texture()->format() == texture->format() && atlas->Add(photoPath, texture))
            return atlas.get();
    auto atlas = std::make_unique<TextureAtlas>(ATLAS_SIZE, ATLAS_SIZE, texture->format());
    if (atlas->Texture()) atlas->Texture()->SetName(ATLAS_NAME_PREFIX + group);
    TextureAtlas* added = atlas.get();
    list.push_back(std::move(atlas));
    return added->Add(photoPath, texture) ? added : nullptr;
}

void PhotoEntityManager::ReleaseAtlases() { AtlasCache().clear(); }

std::size_t PhotoEntityManager::AtlasCount(const std::string& group)
{
    const auto found = AtlasCache().find(group);
    return found == AtlasCache().end() ? 0 : found->second.size();
}

engine::Rect PhotoEntityManager::ThumbnailUvRect(const engine::RectInt& rect, int atlasWidth, int atlasHeight)
{
    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(atlasHeight);
    return engine::Rect(static_cast<float>(rect.x + 1) / w, static_cast<float>(rect.y + 1) / h,
                        static_cast<float>(rect.width - 2) / w, static_cast<float>(rect.height - 2) / h);
}

}  // namespace dirudu::gallery

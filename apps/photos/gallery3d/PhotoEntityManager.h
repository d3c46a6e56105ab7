#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "foundation/textures/TextureAtlas.h"

namespace engine {
class Texture2D;
}

namespace dirudu::gallery {

// The 3D gallery's photo entities and their thumbnail atlases: per album, a list of 1024 x 1024
// atlases whose rectangles are named by the photo's path. Main thread.
class PhotoEntityManager {
public:
    static constexpr int ATLAS_SIZE = 1024;
    static constexpr int THUMBNAIL_SIZE = 256;
    static constexpr const char* ATLAS_NAME_PREFIX = "photo_atlas_";

    using AtlasList = std::vector<std::unique_ptr<TextureAtlas>>;

    // The first atlas of the album holding the path, or none.
    static TextureAtlas* GetTextureAtlas(const std::string& group, const std::string& photoPath);
    // The atlas holding the path already (the last such), else the first of the texture's format
    // that takes it, else a new one; none only when not even a new atlas takes it.
    static TextureAtlas* AddTexture(const std::string& group, const std::string& photoPath,
                                    const engine::Ref<engine::Texture2D>& texture);
    // Destroys every album's atlases; the gallery does this when it closes, so their textures do
    // not outlive it.
    static void ReleaseAtlases();
    static std::size_t AtlasCount(const std::string& group);

    // The uv rectangle one pixel inside a packed rectangle, so neighbours do not bleed in.
    static engine::Rect ThumbnailUvRect(const engine::RectInt& rect, int atlasWidth, int atlasHeight);

private:
    static AtlasList& Group(const std::string& group);
    static std::map<std::string, AtlasList>& AtlasCache();
};

}  // namespace dirudu::gallery

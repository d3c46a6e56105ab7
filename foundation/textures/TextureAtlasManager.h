#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/DefaultValuePattern.h"
#include "foundation/textures/Texture2DPart.h"
#include "foundation/textures/TextureAtlas.h"

namespace dirudu {

// Lists of 2048 x 2048 atlases by group name. A texture goes into the first atlas of its group
// whose format is the texture's atlas format and that takes it; a new atlas is opened when none
// does. Groups and their atlases live for the rest of the run. Main thread.
class TextureAtlasManager : public DefaultValuePattern<TextureAtlasManager> {
public:
    static constexpr int ATLAS_SIZE = 2048;
    using AtlasList = std::vector<std::unique_ptr<TextureAtlas>>;

    // The first atlas of the group holding the URI, or none; the group's list is made on first use.
    TextureAtlas* GetTextureAtlas(const std::string& group, const std::string& uri);
    TextureAtlas* GetTextureAtlas(const std::string& group, const std::string& uri, AtlasList*& list);
    // The URI's atlas texture and coordinate rectangle, or none.
    std::optional<Texture2DPart> GetTexture(const std::string& group, const std::string& uri);
    // The atlas holding the URI (unchanged when it held it already), or the one that took the
    // texture. A new atlas is named "atlas_" + group + "_" + (the list's count after appending + 1).
    // None for a missing texture, and none (logged as an error) for a texture that fits no atlas,
    // not even an empty one.
    TextureAtlas* AddInTextureAtlas(const std::string& group, const std::string& uri,
                                    const engine::Ref<engine::Texture2D>& texture);
    // Packs the texture (as AddInTextureAtlas) and gives its part; none when it was not packed.
    std::optional<Texture2DPart> AddTexture(const std::string& group, const std::string& uri,
                                            const engine::Ref<engine::Texture2D>& texture);
    // Takes the atlas holding the URI out of the group and destroys its texture, with every
    // other texture packed into it.
    void RemoveTextureAtlas(const std::string& group, const std::string& uri);

private:
    AtlasList& Group(const std::string& group);

    std::map<std::string, AtlasList> m_AtlasCache;
};

}  // namespace dirudu

#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/render/TextureFormat.h"

namespace dirudu {

// Packs named textures into one atlas texture with a skyline packer: each texture sits on the
// lowest segment of the skyline whose free area takes it, at that area's left end, without
// padding. Space is never given back. The atlas owns its texture and destroys it when it goes.
// Main thread.
class TextureAtlas {
public:
    struct RectInfo {
        engine::RectInt rect;
        bool ltMarked = false;
        bool rtMarked = false;
    };

    // Columns xLeft up to xRight whose lowest free row is y; fillArea is the free rectangle
    // worked out for the segment before each placement.
    struct SkylineInfo {
        int xLeft = 0;
        int xRight = 0;
        int y = 0;
        engine::RectInt fillArea;

        bool operator<(const SkylineInfo& other) const { return xLeft < other.xLeft; }
    };

    // A texture without mipmaps, bilinear and clamped; one segment from 0 to width - 1 at 0.
    TextureAtlas(int width, int height, engine::TextureFormat format);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    const engine::Ref<engine::Texture2D>& Texture() const { return m_Texture; }

    // Packs the texture under the name; false (nothing recorded) when there is no room, no
    // texture, or the engine refused the copy. A name packed before gets the new place; its old pixels stay.
    bool Add(const std::string& name, const engine::Ref<engine::Texture2D>& src);
    // The pixel rectangle; an unknown name gives an all-zero rectangle and false.
    bool GetRect(const std::string& name, engine::RectInt& rect) const;
    // The rectangle in texture coordinates; an unknown name gives (0, 0, 1, 1) and false.
    bool GetRect(const std::string& name, engine::Rect& rect) const;
    // Rebuilds the skyline from the recorded rectangles, merging neighbours of equal height.
    void UpdateSkylinesFromRectInfos();

    const std::vector<SkylineInfo>& SkylineInfos() const { return m_SkylineInfos; }
    std::size_t Count() const { return m_RectInfos.size(); }

private:
    void ComputeFillAreas();
    void UpdateSkyline(const engine::RectInt& rect);
    void Record(const std::string& name, const engine::RectInt& rect);

    engine::Ref<engine::Texture2D> m_Texture;
    int m_Width = 0;
    int m_Height = 0;
    // In the order names were first recorded.
    std::vector<std::pair<std::string, RectInfo>> m_RectInfos;
    std::unordered_map<std::string, std::size_t> m_RectIndex;
    std::vector<SkylineInfo> m_SkylineInfos;
};

}  // namespace dirudu

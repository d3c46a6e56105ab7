/*
 * Finds room for textures in one atlas by keeping a skyline, a list of segments sorted by xLeft
 * that gives the first free row above each stretch of columns. Add recomputes the free rectangle
 * of every segment, picks the lowest one that fits, copies the pixels there, then records the
 * rectangle and raises the skyline over it. The lookups read the recorded rectangles, and the
 * rebuild replays them into a fresh skyline.
 */
#include "foundation/textures/TextureAtlas.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/TextureAtlasUtility.h"

namespace dirudu {

TextureAtlas::TextureAtlas(int width, int height, engine::TextureFormat format) : m_Width(width), m_Height(height) {
    m_Texture = engine::Object::New<engine::Texture2D>(width, height, format, false);
    if (m_Texture) {
        m_Texture->SetFilterMode(engine::FilterMode::Bilinear);
        m_Texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    m_SkylineInfos.push_back(SkylineInfo{0, width - 1, 0, {}});
}

TextureAtlas::~TextureAtlas() { engine::Object::Destroy(m_Texture); }

// The rectangle of a segment rests on its y, reaches up to the atlas top and is widened both ways
// across neighbours that are no higher. A higher neighbour ends the walk, since the rectangle
// would cut into it. The walks take list neighbours for column neighbours, so the list must be
// sorted by xLeft.
void TextureAtlas::ComputeFillAreas() {
    const int count = static_cast<int>(m_SkylineInfos.size());
    for (int i = 0; i < count; ++i) {
        const SkylineInfo& segment = m_SkylineInfos[static_cast<std::size_t>(i)];
        int x = segment.xLeft;
        int width = segment.xRight - segment.xLeft;
        const int height = m_Height - segment.y;
        for (int j = i + 1; j < count; ++j) {
            const SkylineInfo& right = m_SkylineInfos[static_cast<std::size_t>(j)];
            if (right.y > segment.y) break;
            width = right.xRight - segment.xLeft;
        }
        for (int k = i - 1; k >= 0; --k) {
            const SkylineInfo& left = m_SkylineInfos[static_cast<std::size_t>(k)];
            if (left.y > segment.y) break;
            // x + width is the right edge, which stays fixed while the left edge moves: x 30 and
            // width 69 with a left neighbour starting at 0 give width 99.
            width = (x + width) - left.xLeft;
            x = left.xLeft;
        }
        m_SkylineInfos[static_cast<std::size_t>(i)].fillArea = engine::RectInt(x, segment.y, width, height);
    }
}

bool TextureAtlas::Add(const std::string& name, const engine::Ref<engine::Texture2D>& src) {
    if (!src || !m_Texture) return false;
    const int w = src->width();
    const int h = src->height();

    ComputeFillAreas();
    const SkylineInfo* chosen = nullptr;
    for (const SkylineInfo& segment : m_SkylineInfos) {
        if (segment.fillArea.width < w || segment.fillArea.height < h) continue;
        // Strictly lower only, so among equal heights the leftmost segment wins.
        if (!chosen || segment.y < chosen->y) chosen = &segment;
    }
    if (!chosen) return false;
    const engine::RectInt rect(chosen->fillArea.x, chosen->fillArea.y, w, h);

    // A copy the engine refused (it logs why) records nothing: the place would show no picture.
    const bool copied = TextureAtlasUtility::IsNotCompressionFormat(m_Texture->format())
                            ? engine::Graphics::CopyTexture(src, 0, 0, 0, 0, w, h, m_Texture, 0, 0, rect.x, rect.y)
                            : TextureAtlasUtility::CopyTexture(src, m_Texture, rect.x, rect.y);
    if (!copied) return false;

    Record(name, rect);
    UpdateSkyline(rect);
    return true;
}

void TextureAtlas::Record(const std::string& name, const engine::RectInt& rect) {
    auto found = m_RectIndex.find(name);
    if (found != m_RectIndex.end()) {
        // Replacing in place keeps the position stored in m_RectIndex valid and sets both marks
        // back to false.
        m_RectInfos[found->second].second = RectInfo{rect};
        return;
    }
    m_RectIndex.emplace(name, m_RectInfos.size());
    m_RectInfos.emplace_back(name, RectInfo{rect});
}

// Cuts the rectangle's columns out of the old segments, then adds one segment at its top edge. In
// an atlas 100 wide, a 30 x 20 texture at (0, 0) turns {0, 99, y 0} into {0, 30, y 20} and {30,
// 99, y 0}. A rectangle strictly inside one segment would match none of the cases; Add places at a
// segment's left edge, so it does not produce one.
void TextureAtlas::UpdateSkyline(const engine::RectInt& rect) {
    const int x0 = rect.x;
    const int x1 = rect.x + rect.width;
    const int y1 = rect.y + rect.height;
    // erase returns the element after the removed one, so the decrement at the top of the loop
    // goes on to the one before it.
    for (auto it = m_SkylineInfos.end(); it != m_SkylineInfos.begin();) {
        --it;
        const int a = it->xLeft;
        const int b = it->xRight;
        if (x0 <= a && b <= x1)
            it = m_SkylineInfos.erase(it);
        else if (a <= x0 && x0 <= b && x1 > b)
            it->xRight = x0;
        else if (x0 <= a && a <= x1 && x1 < b)
            it->xLeft = x1;
    }
    m_SkylineInfos.push_back(SkylineInfo{x0, x1, y1, {}});
    std::stable_sort(m_SkylineInfos.begin(), m_SkylineInfos.end());
}

bool TextureAtlas::GetRect(const std::string& name, engine::RectInt& rect) const {
    auto found = m_RectIndex.find(name);
    if (found == m_RectIndex.end()) {
        rect = engine::RectInt();
        return false;
    }
    rect = m_RectInfos[found->second].second.rect;
    return true;
}

bool TextureAtlas::GetRect(const std::string& name, engine::Rect& rect) const {
    engine::RectInt pixels;
    if (!GetRect(name, pixels)) {
        rect = engine::Rect(0, 0, 1, 1);
        return false;
    }
    const float width = static_cast<float>(m_Width);
    const float height = static_cast<float>(m_Height);
    // Relative to the atlas size: 512 pixels of a 2048 atlas become 0.25.
    rect = engine::Rect(static_cast<float>(pixels.x) / width, static_cast<float>(pixels.y) / height,
                        static_cast<float>(pixels.width) / width, static_cast<float>(pixels.height) / height);
    return true;
}

void TextureAtlas::UpdateSkylinesFromRectInfos() {
    m_SkylineInfos.clear();
    m_SkylineInfos.push_back(SkylineInfo{0, m_Width - 1, 0, {}});
    for (const auto& [name, info] : m_RectInfos) UpdateSkyline(info.rect);
    std::stable_sort(m_SkylineInfos.begin(), m_SkylineInfos.end());
    // Going backwards, an erase does not shift the indexes still to visit, and a run of equal
    // heights folds into its first segment: 0-10, 10-20 and 20-30 at one y end as 0-30. The fill
    // areas are not updated here, as Add recomputes them.
    for (std::size_t i = m_SkylineInfos.size(); i-- > 1;) {
        if (m_SkylineInfos[i].y != m_SkylineInfos[i - 1].y) continue;
        m_SkylineInfos[i - 1].xRight = m_SkylineInfos[i].xRight;
        m_SkylineInfos.erase(m_SkylineInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace dirudu

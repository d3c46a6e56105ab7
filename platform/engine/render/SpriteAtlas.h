#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite;
class Texture2D;

// Named sprites cut from one picture, as a single asset. A ".spriteatlas" file carries its own
// picture, so that a bundle's loader, which only gets the entry's bytes, can make it:
//
//   {"pixelsPerUnit": 100, "sprites": [{"name": "bird_01", "rect": [x, y, width, height],
//                                       "pivot": [0.5, 0.5]}, ...]}
//   one NUL byte
//   the PNG or JPEG picture
//
// Rectangles are in pixels from the picture's lower-left corner; the pivot (optional, centre by
// default) is normalised in the rectangle. A file whose description is not that, whose picture
// does not decode, or with a rectangle outside the picture or a name given twice is refused
// (logged, null). The atlas owns its texture and sprites and destroys them with itself.
class SpriteAtlas : public Object {
public:
    struct Entry {
        std::string name;
        engine::Rect rect;
        Vector2 pivot = Vector2(0.5f, 0.5f);
    };

    SpriteAtlas(Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites);

    int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
    // The sprite of that name, or null.
    Ref<Sprite> GetSprite(std::string_view name) const;
    const std::vector<Ref<Sprite>>& sprites() const { return m_Sprites; }
    const Ref<Texture2D>& texture() const { return m_Texture; }

    // The file's bytes for these sprites of an encoded picture.
    static std::vector<std::uint8_t> Encode(const std::vector<Entry>& entries, const std::vector<std::uint8_t>& picture,
                                            float pixelsPerUnit = 100.0f);

    static std::vector<std::string> ResourceExtensions() { return {".spriteatlas"}; }
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

protected:
    void OnObjectDestroyed() override;

private:
    Ref<Texture2D> m_Texture;
    std::vector<Ref<Sprite>> m_Sprites;
};

}  // namespace engine

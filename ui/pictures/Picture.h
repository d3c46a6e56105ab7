#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps an image in its picture's colour of the current theme. The picture's sprite is given once
// (it is white and does not change with the theme); a view may swap it for another of the table's
// sprites (a level) and the colour still follows the theme.
class Picture : public engine::Behaviour {
public:
    // The largest size a glyph is drawn at, in pixels.
    static constexpr int MAX_PIXELS = 256;

    std::string m_Name;
    engine::Ref<engine::Image> m_Image;

    // Gives the image the named picture, drawn at the image's size, and its theme colour; a panel
    // is nine-sliced. Answers the component that keeps the colour (empty for no image).
    static engine::Ref<Picture> Show(const engine::Ref<engine::Image>& image, const std::string& name);
    // The table's sprites of names at the pixel size an image asks.
    static std::vector<engine::Ref<engine::Sprite>> Sprites(const engine::Ref<engine::Image>& image,
                                                           const std::vector<std::string>& names);
    // The pixel size a picture is drawn at for an image (its rectangle's larger side, doubled).
    static int PixelSizeFor(const engine::Ref<engine::Image>& image);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A glyph seen larger on screen than it was drawn for is drawn again at the larger size.
    void LateUpdate() override;
    void ApplyColor();

    // The pixel size the image's glyph is drawn at (0 for a panel or no picture).
    int pixelSize() const { return m_Pixels; }

private:
    void Unsubscribe();

    int m_Pixels = 0;
    engine::Ref<engine::Sprite> m_Sprite;

    std::uint64_t m_Token = 0;
    bool m_Subscribed = false;
};

}  // namespace dirudu

#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

class ImageData;

// Gives its UI image the theme's picture, colour, material and image type; with keepSelfSprite
// the image keeps its own picture. A phone-controller button on the object shows the picture too.
class ARThemeImage : public ARThemeUIBase {
public:
    engine::Ref<engine::Image> m_Image;
    bool keepSelfSprite = false;

    void UpdateUI() override;

protected:
    void ApplyImage(const ImageData* data);
};

}  // namespace dirudu

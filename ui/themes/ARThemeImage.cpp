/*
 * Copies the theme's ImageData onto the object's image, and its sprite onto a ZVButton if there is
 * one.
 */
#include "ui/themes/ARThemeImage.h"

#include "engine/ui/Image.h"
#include "sdk/input/ZVButton.h"
#include "ui/themes/ImageData.h"

namespace dirudu {

void ARThemeImage::UpdateUI() { ApplyImage(GetFlexibleObject<ImageData>()); }

void ARThemeImage::ApplyImage(const ImageData* data) {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (data == nullptr || !m_Image) return;
    if (!keepSelfSprite) m_Image->SetSprite(data->sourceImage);
    m_Image->SetColor(data->color);
    m_Image->SetMaterial(data->material);
    m_Image->SetType(data->type);
    // Must follow SetSprite, as the native size is taken from the sprite.
    if (data->setNativeSize) m_Image->SetNativeSize();
    if (const engine::Ref<ZVButton> button = GetComponent<ZVButton>()) {
        button->ImageNormal = data->sourceImage;
        button->ImageHover = data->sourceImage;
    }
}

}  // namespace dirudu

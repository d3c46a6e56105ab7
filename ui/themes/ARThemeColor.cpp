/*
 * Finds the component to tint once, keeps it in Render, and on each update writes the theme's
 * colour to it in the way its type needs.
 */
#include "ui/themes/ARThemeColor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/themes/ColorData.h"

namespace dirudu {

void ARThemeColor::UpdateUI() {
    // A Render that is already set is used as it is; the search is repeated on later updates only
    // while nothing has been found.
    if (!Render) {
        if (auto image = GetComponent<engine::Image>()) Render = image;
        else if (auto raw = GetComponent<engine::RawImage>()) Render = raw;
        else if (auto sprite = GetComponent<engine::SpriteRenderer>()) Render = sprite;
        else if (auto mesh = GetComponent<engine::MeshRenderer>()) Render = mesh;
    }
    const ColorData* data = GetFlexibleObject<ColorData>();
    if (data == nullptr || !Render) return;
    if (auto image = Render.As<engine::Image>()) {
        image->SetColor(data->color);
        const engine::Ref<engine::Material> material = image->material();
        // The default material is shared between graphics, so tinting it would colour others too.
        if (material && material != engine::Graphic::defaultGraphicMaterial()) material->SetColor(data->color);
    } else if (auto raw = Render.As<engine::RawImage>()) {
        raw->SetColor(data->color);
    } else if (auto sprite = Render.As<engine::SpriteRenderer>()) {
        sprite->SetColor(data->color);
    } else if (auto mesh = Render.As<engine::MeshRenderer>()) {
        if (const engine::Ref<engine::Material> material = mesh->material()) material->SetColor(data->color);
    }
}

}  // namespace dirudu

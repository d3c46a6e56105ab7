/*
 * Builds tweens that drive a material or sprite renderer through a getter and a setter. Each
 * function refuses an empty target, then gives the shared float or colour builder the two
 * closures, the end value, the duration, the target and a label. The closures hold their own copy
 * of the reference and test it on every call, because a target present at creation may be gone by
 * a later frame; reads then yield a default value and writes do nothing.
 */
#include "tween/MaterialTweens.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tween/ValueCore.h"

namespace tween {

using engine::Color;
using engine::Material;
using engine::Ref;
using engine::SpriteRenderer;

Tween ColorTo(const Ref<Material>& material, const Color& to, float duration) {
    if (!material) return detail::MissingTarget("ColorTo(Material)");
    return detail::MakeColor(
        [material] { return material ? material->color() : Color(); },
        [material](const Color& c) {
            if (material) material->SetColor(c);
        },
        to, duration, material, "ColorTo(Material)");
}

Tween ColorTo(const Ref<Material>& material, std::string_view property, const Color& to, float duration) {
    if (!material) return detail::MissingTarget("ColorTo(Material)");
    // The closures outlive this call but the characters behind the string_view may not, so they
    // capture an owned copy of the name.
    std::string name(property);
    return detail::MakeColor(
        [material, name] { return material ? material->GetColor(name) : Color(); },
        [material, name](const Color& c) {
            if (material) material->SetColor(name, c);
        },
        to, duration, material, "ColorTo(Material)");
}

Tween Fade(const Ref<Material>& material, float alphaTo, float duration) {
    if (!material) return detail::MissingTarget("Fade(Material)");
    return detail::MakeFloat(
        [material] { return material ? material->color().a : 0.0f; },
        [material](float v) {
            if (!material) return;
            // The colour is read afresh at each step and only its alpha replaced, so changes made
            // to red, green and blue while the fade runs are kept.
            Color c = material->color();
            c.a = v;
            material->SetColor(c);
        },
        alphaTo, duration, false, material, "Fade(Material)");
}

Tween FloatTo(const Ref<Material>& material, std::string_view property, float to, float duration) {
    if (!material) return detail::MissingTarget("FloatTo(Material)");
    // Copied for the same reason as in the named ColorTo.
    std::string name(property);
    return detail::MakeFloat(
        [material, name] { return material ? material->GetFloat(name) : 0.0f; },
        [material, name](float v) {
            if (material) material->SetFloat(name, v);
        },
        to, duration, false, material, "FloatTo(Material)");
}

Tween ColorTo(const Ref<SpriteRenderer>& sprite, const Color& to, float duration) {
    if (!sprite) return detail::MissingTarget("ColorTo(SpriteRenderer)");
    return detail::MakeColor(
        [sprite] { return sprite ? sprite->color() : Color(); },
        [sprite](const Color& c) {
            if (sprite) sprite->SetColor(c);
        },
        to, duration, sprite, "ColorTo(SpriteRenderer)");
}

Tween Fade(const Ref<SpriteRenderer>& sprite, float alphaTo, float duration) {
    if (!sprite) return detail::MissingTarget("Fade(SpriteRenderer)");
    return detail::MakeFloat(
        [sprite] { return sprite ? sprite->color().a : 0.0f; },
        [sprite](float v) {
            if (!sprite) return;
            // As with the material, only alpha is overwritten, so a fade leaves the sprite's
            // current tint alone.
            Color c = sprite->color();
            c.a = v;
            sprite->SetColor(c);
        },
        alphaTo, duration, false, sprite, "Fade(SpriteRenderer)");
}

}  // namespace tween

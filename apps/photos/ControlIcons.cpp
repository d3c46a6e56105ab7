/*
 * Draws the control icons from plain geometry instead of picture files. IconCovers decides whether
 * a point of the square from -1 to 1, with y upwards, belongs to an icon, by combining triangles,
 * boxes and distances. IconSprite asks it nine times for each pixel and turns the hits into colour
 * and alpha. Nothing is cached, so each call builds a new texture and sprite.
 */
#include "apps/photos/ControlIcons.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

namespace {

constexpr int kIconSize = 64;

// Each side value tells on which side of an edge the point lies. The point is outside only when
// the signs are mixed, so corners may be given in either direction and edges count as inside. For
// Play, the point (0, 0) gives 0.35, 0.275 and 0.275, so it is covered.
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const float d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool InBox(float x, float y, float left, float bottom, float right, float top) {
    return x >= left && x <= right && y >= bottom && y <= top;
}

}  // namespace

bool IconCovers(ControlIcon icon, float x, float y) {
    using Icon = ControlIcon;
    const auto speaker = [&] { return InBox(x, y, -0.7f, -0.25f, -0.4f, 0.25f) || InTriangle(x, y, -0.45f, 0, -0.05f, 0.6f, -0.05f, -0.6f); };
    // Two circles and a triangle pointing down, all moved down by 0.1.
    const auto heart = [&] {
        const float hx = x, hy = y + 0.1f;
        return std::hypot(hx + 0.3f, hy - 0.2f) < 0.35f || std::hypot(hx - 0.3f, hy - 0.2f) < 0.35f ||
               InTriangle(hx, hy, -0.62f, 0.08f, 0.62f, 0.08f, 0, -0.65f);
    };
    switch (icon) {
        case Icon::Play: return InTriangle(x, y, -0.35f, 0.5f, -0.35f, -0.5f, 0.55f, 0);
        case Icon::Pause: return InBox(x, y, -0.45f, -0.5f, -0.15f, 0.5f) || InBox(x, y, 0.15f, -0.5f, 0.45f, 0.5f);
        case Icon::VolumeDown: return speaker() || InBox(x, y, 0.15f, -0.07f, 0.7f, 0.07f);
        case Icon::VolumeUp:
            return speaker() || InBox(x, y, 0.15f, -0.07f, 0.7f, 0.07f) || InBox(x, y, 0.355f, -0.28f, 0.495f, 0.28f);
        case Icon::Volume: {
            const float r = std::hypot(x + 0.05f, y);
            return speaker() || (x > 0.05f && ((r > 0.3f && r < 0.4f) || (r > 0.55f && r < 0.65f)));
        }
        // Taking absolute values folds the four quarters into one, so a single corner bracket
        // appears in all four.
        case Icon::FullScreen: {
            const float ax = std::fabs(x), ay = std::fabs(y);
            return (ax > 0.4f && ax < 0.65f && ay > 0.25f && ay < 0.65f) || (ay > 0.4f && ay < 0.65f && ax > 0.25f && ax < 0.65f);
        }
        case Icon::Back:
            return InTriangle(x, y, -0.6f, 0, 0.0f, 0.55f, 0.0f, -0.55f) || InBox(x, y, -0.1f, -0.15f, 0.6f, 0.15f);
        // The outline is the heart minus a smaller one. The shift of 0.1 is repeated here by hand,
        // so moving the heart means changing both.
        case Icon::Like: return heart() && !(std::hypot(x + 0.3f, y + 0.1f - 0.2f) < 0.22f || std::hypot(x - 0.3f, y + 0.1f - 0.2f) < 0.22f ||
                                             InTriangle(x, y + 0.1f, -0.4f, 0.12f, 0.4f, 0.12f, 0, -0.42f));
        case Icon::Liked: return heart();
        case Icon::Left: return InTriangle(x, y, 0.3f, 0.6f, 0.3f, -0.6f, -0.4f, 0);
        case Icon::Right: return InTriangle(x, y, -0.3f, 0.6f, -0.3f, -0.6f, 0.4f, 0);
        case Icon::Delete:
            return InBox(x, y, -0.6f, 0.4f, 0.6f, 0.5f) || InBox(x, y, -0.15f, 0.5f, 0.15f, 0.62f) ||
                   (InBox(x, y, -0.45f, -0.65f, 0.45f, 0.32f) && !(InBox(x, y, -0.3f, -0.5f, -0.12f, 0.2f) || InBox(x, y, 0.12f, -0.5f, 0.3f, 0.2f)));
        // The ring stays open for angles from -pi to -2.6, about 31 degrees, and the arrowhead
        // sits at that gap.
        case Icon::Rotate: {
            const float r = std::hypot(x, y), angle = std::atan2(y, x);
            return (r > 0.38f && r < 0.55f && angle > -2.6f) || InTriangle(x, y, -0.75f, -0.25f, -0.2f, -0.25f, -0.48f, -0.65f);
        }
        case Icon::Wall: {
            // Three by three tiles.
            const auto inTile = [](float v) { return std::fabs(v + 0.42f) < 0.16f || std::fabs(v) < 0.16f || std::fabs(v - 0.42f) < 0.16f; };
            return inTile(x) && inTile(y);
        }
        case Icon::Spark: {
            // Adding 7 pi keeps the angle positive, since fmod would return negative remainders
            // that all pass the test. It is 28 whole steps of pi / 4, so the eight rays do not
            // move.
            const float angle = std::atan2(y, x), r = std::hypot(x, y);
            return r > 0.55f && r < 0.9f && std::fmod(angle + 7.0f * 3.14159265f, 3.14159265f / 4.0f) < 0.18f;
        }
    }
    return false;
}

engine::Ref<engine::Sprite> IconSprite(ControlIcon icon, bool highlighted, const engine::Color& colour) {
    using engine::Color;
    using engine::Vector2;
    std::vector<Color> pixels(static_cast<std::size_t>(kIconSize) * kIconSize);
    constexpr int kSamples = 3;
    for (int py = 0; py < kIconSize; ++py) {
        for (int px = 0; px < kIconSize; ++px) {
            int covered = 0, disc = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of each third of a pixel, so x runs from about
                    // -0.995 to 0.995 and never reaches the border.
                    const float x = ((px + (sx + 0.5f) / kSamples) / kIconSize) * 2.0f - 1.0f;
                    const float y = ((py + (sy + 0.5f) / kSamples) / kIconSize) * 2.0f - 1.0f;
                    covered += IconCovers(icon, x, y) ? 1 : 0;
                    disc += std::hypot(x, y) < 0.98f ? 1 : 0;
                }
            const float shape = static_cast<float>(covered) / (kSamples * kSamples);
            // The highlight is a white disc with an alpha of 0.35, softened at its rim by the same
            // nine samples.
            const float ground = highlighted ? 0.35f * static_cast<float>(disc) / (kSamples * kSamples) : 0.0f;
            // The shape over the ground.
            const float alpha = shape * colour.a + ground * (1.0f - shape * colour.a);
            // The mix is the shape's share of the final alpha. The test avoids dividing by zero,
            // and an empty pixel becomes white with no alpha.
            const float mix = alpha > 0 ? shape * colour.a / alpha : 0.0f;
            pixels[static_cast<std::size_t>(py) * kIconSize + px] =
                Color(colour.r * mix + (1 - mix), colour.g * mix + (1 - mix), colour.b * mix + (1 - mix), alpha);
        }
    }
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(kIconSize, kIconSize);
    texture->SetPixels(pixels);
    // Changed pixels take effect only once they are applied, so this has to follow SetPixels.
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, kIconSize, kIconSize), Vector2(0.5f, 0.5f));
}


}  // namespace dirudu

/*
 * Builds small pieces of interface in code: a world-space canvas, coloured panels, labels, buttons
 * and a drawn icon. Panel and Label both start from Placed, which makes a sized and positioned
 * child object, and TextButton stacks a Label on a Panel. Callers pass the parent transform and
 * get back the component they are likely to adjust, or the whole object for a canvas.
 */
#include "sdk/core/notices/NoticeViews.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace dirudu::notices {

namespace {

// Makes the child object with its rectangle set, ready for the one visible component the caller
// adds.
engine::Ref<engine::SceneObject> Placed(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                        const engine::Vector2& position, const engine::Vector2& size) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

}  // namespace

engine::Ref<engine::SceneObject> WorldCanvas(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                             const engine::Vector2& size) {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create(name, parent);
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // Scales layout units down to a thousandth: a canvas 400 units wide measures 0.4 in its
    // parent's space.
    canvas->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    return canvas;
}

engine::Ref<engine::Image> Panel(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Vector2& position, const engine::Vector2& size,
                                 const engine::Color& colour) {
    engine::Ref<engine::Image> image = Placed(name, parent, position, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

engine::Ref<engine::Text> Label(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                                const std::string& text) {
    engine::Ref<engine::Text> label = Placed(name, parent, position, size)->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color(0.95f, 0.95f, 0.97f, 1));
    label->SetText(text);
    return label;
}

engine::Ref<engine::Button> TextButton(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size,
                                       const std::string& text) {
    engine::Ref<engine::Image> background = Panel(name, parent, position, size, engine::Color(0.2f, 0.45f, 0.9f, 1));
    // The button sits on the same object as its background image, so moving or hiding that object
    // affects both.
    engine::Ref<engine::Button> button = background->sceneObject()->AddComponent<engine::Button>();
    // The caption is a child of the background with no offset and the same size, which centres the
    // text on the button.
    Label("Text", background->transform(), engine::Vector2(0, 0), size, 20, text);
    return button;
}

engine::Ref<engine::Sprite> RoundIcon(const engine::Color& colour) {
    constexpr int size = 64;
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(size, size);
    // Starts fully transparent, so the pixels skipped outside the circle stay invisible.
    std::vector<engine::Color> pixels(size * size, engine::Color(0, 0, 0, 0));
    // Pixel indices run from 0 to 63, so the middle lies between two pixels, at 31.5.
    const float centre = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            // Keeps a disc of radius 32. Corner pixel (0, 0) is about 44.5 away and is skipped;
            // edge pixel (0, 31) is about 31.5 away and is coloured.
            if (std::sqrt(dx * dx + dy * dy) > size / 2.0f) continue;
            // The mark: a bar over a dot, in the middle column.
            const bool mark = std::fabs(dx) < 4.0f && ((y > 26 && y < 52) || (y > 12 && y < 20));
            // Pixels are stored row by row: (28, 13) is entry 13 * 64 + 28 = 860. The mark covers
            // columns 28 to 35, with the dot in rows 13 to 19 and the bar in rows 27 to 51.
            pixels[y * size + x] = mark ? engine::Color(1, 1, 1, 1) : colour;
        }
    }
    // The array must hold exactly one colour for each of the 64 * 64 pixels.
    texture->SetPixels(pixels);
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, size, size));
}

}  // namespace dirudu::notices

/*
 * Reuses the object's button, or adds one, and lets each click advance the index and redraw. The
 * same drawing step runs once at start, so the first picture appears without a click.
 */
#include "ui/layout/ImageSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

void ImageSwitcher::Awake() {
    btn = GetComponent<engine::Button>();
    if (!btn) btn = sceneObject()->AddComponent<engine::Button>();
    btn->onClick().AddListener([this] { NextImage(); });
}

void ImageSwitcher::Start() { ShowImage(); }

void ImageSwitcher::ShowImage() {
    // An index outside the list leaves the current picture and width untouched.
    if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= sprites.size()) return;
    const engine::Ref<engine::Sprite>& sprite = sprites[static_cast<std::size_t>(curIndex)];
    engine::Ref<engine::Image> image = btn ? btn->image() : nullptr;
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->SetSprite(sprite);
    const engine::Ref<engine::RectTransform> own = GetComponent<engine::RectTransform>();
    const engine::Ref<engine::Transform> parent = transform()->parent();
    const engine::Ref<engine::RectTransform> parentRect = parent ? parent.As<engine::RectTransform>() : nullptr;
    if (!sprite || !own || !parentRect || sprite->rect().height <= 0.0f) return;
    // Only the width is set here: a parent sizeDelta height of 200 and a 300 x 100 sprite give 200
    // * 300 / 100 = 600.
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                   parentRect->sizeDelta().y * sprite->rect().width / sprite->rect().height);
}

void ImageSwitcher::NextImage() {
    if (sprites.empty()) return;
    // Wraps to the first picture: with three sprites, index 2 becomes 3 % 3 = 0.
    curIndex = (curIndex + 1) % static_cast<int>(sprites.size());
    ShowImage();
}

}  // namespace dirudu

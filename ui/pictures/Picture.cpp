/*
 * Ties an image to a named entry of PictureTable and keeps its tint and sharpness right
 * afterwards. Show sets the sprite and remembers the name, from which ApplyColor looks up the tint
 * on enabling and at each theme change. LateUpdate swaps in a larger glyph as the image grows on
 * screen. m_Sprite holds the sprite this component last set, so a different one on the image means
 * a view has swapped it.
 */
#include "ui/pictures/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/pictures/PictureTable.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

// A 48 by 20 rectangle gives 96; no image or no rectangle gives 64.
int Picture::PixelSizeFor(const engine::Ref<engine::Image>& image) {
    const engine::Ref<engine::RectTransform> rect = image ? image->rectTransform() : nullptr;
    if (!rect) return 64;
    const engine::Vector2 size = rect->sizeDelta();
    return static_cast<int>(std::ceil(std::max(size.x, size.y) * 2.0f));
}

std::vector<engine::Ref<engine::Sprite>> Picture::Sprites(const engine::Ref<engine::Image>& image,
                                                         const std::vector<std::string>& names) {
    std::vector<engine::Ref<engine::Sprite>> sprites;
    const int pixels = PixelSizeFor(image);
    for (const std::string& name : names) sprites.push_back(PictureTable::SpriteOf(name, pixels));
    return sprites;
}

engine::Ref<Picture> Picture::Show(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (!image) return {};
    const PictureEntry* entry = PictureTable::Find(name);
    const bool panel = entry != nullptr && entry->glyph == PictureTable::PANEL_GLYPH;
    const int pixels = PixelSizeFor(image);
    const engine::Ref<engine::Sprite> sprite = PictureTable::SpriteOf(name, pixels);
    image->SetSprite(sprite);
    if (panel) {
        image->SetType(engine::Image::Type::Sliced);
    } else {
        image->SetPreserveAspect(true);
    }
    // An image shown a second time keeps its component and subscription and only takes the new
    // name.
    engine::Ref<Picture> picture = image->sceneObject()->GetComponent<Picture>();
    if (!picture) picture = image->sceneObject()->AddComponent<Picture>();
    picture->m_Name = name;
    picture->m_Image = image;
    // Glyphs are drawn again when seen larger; panels slice and drawings are drawn large once.
    picture->m_Pixels = entry != nullptr && PictureTable::SourceOf(*entry) == PictureTable::Source::IconFont ? pixels : 0;
    picture->m_Sprite = sprite;
    // A reused component need not be enabled again, so the new name's colour is applied here.
    picture->ApplyColor();
    return picture;
}

void Picture::LateUpdate() {
    // Zero pixels turns redrawing off, and a glyph already at MAX_PIXELS can't grow. A sprite
    // swapped in by a view is left alone, since m_Name no longer describes it.
    if (m_Pixels <= 0 || m_Pixels >= MAX_PIXELS || !m_Image || m_Image->sprite() != m_Sprite) return;
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    const engine::Ref<engine::RectTransform> rect = m_Image->rectTransform();
    if (!camera || !rect) return;
    const engine::Ref<engine::Transform> head = camera->transform();
    const engine::Vector3 scale = rect->lossyScale();
    const engine::Vector2 size = rect->rect().Size();
    const float metres = std::max(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y));
    const float depth = engine::Vector3::Dot(rect->position() - head->position(), head->forward());
    const float shown = metres * engine::ScreenPixelsPerMetre(camera.Get(), depth);
    const int wanted = std::min(MAX_PIXELS, static_cast<int>(std::ceil(engine::PixelsPerUnitStep(shown))));
    // Sizes only go up: a glyph drawn at 96 is redrawn when 200 is wanted but kept when 80 is.
    if (wanted <= m_Pixels) return;
    const engine::Ref<engine::Sprite> sprite = PictureTable::SpriteOf(m_Name, wanted);
    // m_Pixels is still unchanged here, so a later frame tries again.
    if (!sprite) return;
    m_Pixels = wanted;
    // Without this the check at the top would take the new sprite for a view's swap and stop
    // redrawing.
    m_Sprite = sprite;
    m_Image->SetSprite(sprite);
}

void Picture::ApplyColor() {
    // An unknown name keeps the image's own colour, so its placeholder stays as visible as it was.
    if (m_Image && PictureTable::Find(m_Name) != nullptr) m_Image->SetColor(PictureTable::CurrentColorOf(m_Name));
}

void Picture::OnEnable() {
    // Theme changes are not heard while disabled, so the colour is caught up before subscribing.
    ApplyColor();
    if (m_Subscribed) return;
    const engine::Ref<Picture> self(this);
    m_Token = ThemeManager::Instance().OnThemeChanged.Subscribe([self] {
        if (self) self.Get()->ApplyColor();
    });
    m_Subscribed = true;
}

void Picture::OnDisable() { Unsubscribe(); }

void Picture::OnDestroy() { Unsubscribe(); }

void Picture::Unsubscribe() {
    // Disabling and destroying both lead here; the flag makes the second call do nothing.
    if (!m_Subscribed) return;
    ThemeManager::Instance().OnThemeChanged.Unsubscribe(m_Token);
    m_Subscribed = false;
}

}  // namespace dirudu

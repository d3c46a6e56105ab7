#include "ui/pictures/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/pictures/PictureTable.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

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
    image->SetSprite(PictureTable::SpriteOf(name, PixelSizeFor(image)));
    if (panel) {
        image->SetType(engine::Image::Type::Sliced);
    } else {
        image->SetPreserveAspect(true);
    }
    engine::Ref<Picture> picture = image->sceneObject()->GetComponent<Picture>();
    if (!picture) picture = image->sceneObject()->AddComponent<Picture>();
    picture->m_Name = name;
    picture->m_Image = image;
    picture->ApplyColor();
    return picture;
}

void Picture::ApplyColor() {
    // An unknown name keeps the image's own colour, so its placeholder stays as visible as it was.
    if (m_Image && PictureTable::Find(m_Name) != nullptr) m_Image->SetColor(PictureTable::CurrentColorOf(m_Name));
}

void Picture::OnEnable() {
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
    if (!m_Subscribed) return;
    ThemeManager::Instance().OnThemeChanged.Unsubscribe(m_Token);
    m_Subscribed = false;
}

}  // namespace dirudu

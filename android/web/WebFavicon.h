#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "phone/JavaObject.h"

namespace dirudu {

// A page icon (WebApplication2D::Favicon): an Android bitmap from the web service, or a ready sprite.
// Main thread.
class WebFavicon {
public:
    static constexpr int ICON_SIZE = 150;

    explicit WebFavicon(phone::JavaObject bitmap) : m_jFavicon(std::move(bitmap)) {}
    explicit WebFavicon(engine::Ref<engine::Sprite> sprite) : m_IconSprite(std::move(sprite)) {}

    // A bitmap is converted into iconSprite: decoded into its texture when that has the bitmap's size,
    // else into a new 150 x 150 sprite (the old one destroyed). A sprite is handed over as it is. False,
    // with iconSprite left alone, for an empty icon.
    bool Update(engine::Ref<engine::Sprite>& iconSprite);
    // The conversion of a bitmap into iconSprite, shared by every page icon of the home.
    static void Decode(engine::Ref<engine::Sprite>& iconSprite, const phone::JavaObject& bitmap);

private:

    phone::JavaObject m_jFavicon;
    engine::Ref<engine::Sprite> m_IconSprite;
};

}  // namespace dirudu
